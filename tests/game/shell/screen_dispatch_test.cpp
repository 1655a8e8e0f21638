// SPDX-License-Identifier: GPL-3.0-or-later
/** @file screen_dispatch_test.cpp The screens by number and the order of every frame's input:
 *  an overlay's closing press acts on nothing behind it, the "over" sound plays once per
 *  new hotspot, screens this build lacks are refused, and the global keys. */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/fight/fight_state.h"
#include "game/saves/prefs.h"
#include "game/shell/main_loop.h"
#include "game/shell/screen_table.h"
#include "game/shell/startup.h"
#include "game/ui/hotspots.h"
#include "game/ui/navigation_bar.h"
#include "game/ui/notice_page.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/messages.h"
#include "game/world/world.h"

namespace {

// Turns of a wait loop the last wait took; each turn the player lets go of what he held.
int waitTurns = 0;
bool releaseOnWait = true;
void PlayerLetsGo() {
    ++waitTurns;
    if (!releaseOnWait) return;
    SetMouseButton(1, false);
    for (int code : {KEY_F1, KEY_F4, KEY_F11, KEY_ESCAPE, KEY_SPACE}) SetKeyState(code, false);
}

class ShellDispatch : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The options screen reads the save slots: from a folder of the test's own.
        home = std::filesystem::temp_directory_path() /
               ("korvanta-dispatch-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        window.reset(CreateDisplayWindow(false, false));
        ASSERT_TRUE(window->OpenGameWindow(800, 600, 32, true, "dispatch"));
        window->SetFrameRateLimit(-1);
        shellObjects.window = window.get();
        SetMessagePump(PlayerLetsGo);
        releaseOnWait = true;
        waitTurns = 0;
        shell = ShellState{};
        world.message = 0;
        world.careerOver = 0;
        prefs = Prefs{};
    }
    void TearDown() override {
        SetMouseButton(1, false);
        FreeSounds(); // the title's music stream goes before its window
        FreePictures();
        shellObjects.window = nullptr;
        window.reset();
        unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(home);
    }

    // The player presses at (x, y); the frame samples the press as its draw routine would.
    static void PressAt(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        shell.buttonDown = 1;
    }
    static void OnLauncher() {
        shell.screen = SCREEN_LAUNCHER;
        EnterScreen();
    }

    std::unique_ptr<KDisplayWindow> window;
    std::filesystem::path home;
};

constexpr int RENDERER_BOX_X = 37, RENDERER_BOX_Y = 201; // the launcher's "use DirectX" box
constexpr int START_X = 199, START_Y = 282;              // and its start button

TEST_F(ShellDispatch, OnlyTheScreensOfThisBuildAreInTheTable) {
    for (int screen :
         {SCREEN_TITLE, SCREEN_NEW_MANAGER, SCREEN_OVERVIEW, SCREEN_LAUNCHER, SCREEN_OPTIONS})
        EXPECT_NE(RoutinesOfScreen(screen), nullptr) << screen;
    for (int screen : {0, -1, SCREEN_COUNT + 1, 100})
        EXPECT_EQ(RoutinesOfScreen(screen), nullptr) << screen;
    for (int screen = 1; screen <= SCREEN_COUNT; ++screen) {
        const ScreenRoutines* r = RoutinesOfScreen(screen);
        if (r != nullptr) {
            EXPECT_NE(r->enter, nullptr);
            EXPECT_NE(r->draw, nullptr);
            EXPECT_NE(r->input, nullptr);
        }
    }
}

TEST_F(ShellDispatch, AMoveToANumberThatIsNoScreenIsRefusedAndChangesNothing) {
    OnLauncher();
    DefineHotspot(9, 1, 2, 3, 4, 5, 6, 1, 1, 0);
    shell.hovered = 3;
    int refusals = SoundRequests(SOUND_EFFECT_CANCEL);
    for (int screen : {int{SCREEN_NONE}, SCREEN_COUNT + 1, -2}) {
        EXPECT_FALSE(GoToScreen(screen));
        EXPECT_EQ(shell.screen, SCREEN_LAUNCHER);
    }
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), refusals + 3);
    EXPECT_EQ(shell.hovered, 3);
    EXPECT_EQ(hotspots.records[9].group, 1); // not entered: the table is as it was
    EXPECT_EQ(hotspots.count, 6);
}

TEST_F(ShellDispatch, EnteringAScreenStartsFromADisabledTableAndNoHover) {
    for (int n = 0; n < HOTSPOT_COUNT; ++n) DefineHotspot(n, 0, 0, 10, 10, 0, 0, 2, 1, 0);
    shell.hovered = 7;
    shell.previouslyHovered = 7;
    EXPECT_TRUE(GoToScreen(SCREEN_LAUNCHER));
    EXPECT_EQ(shell.hovered, 0);
    EXPECT_EQ(shell.previouslyHovered, -1);
    EXPECT_EQ(hotspots.count, 6);
    for (int n : {1, 3, 5}) EXPECT_EQ(hotspots.records[n].group, 1) << n;
    for (int n : {2, 4}) EXPECT_EQ(hotspots.records[n].group, HOTSPOT_DISABLED) << n;
    for (int n = 6; n < HOTSPOT_COUNT; ++n) EXPECT_EQ(hotspots.records[n].group, HOTSPOT_DISABLED);
}

TEST_F(ShellDispatch, ThePressThatClosesANoticeClicksNothingBehindIt) {
    OnLauncher();
    shell.noticePage = 4;
    int clicks = SoundRequests(SOUND_EFFECT_CLICK);
    PressAt(RENDERER_BOX_X, RENDERER_BOX_Y);
    HandleInput();
    EXPECT_EQ(shell.noticePage, 0);
    EXPECT_EQ(prefs.useSoftwareRenderer, 1); // the box under the notice kept its tick
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks);
    EXPECT_FALSE(LeftButtonDown()); // the wait lasted until the release
    EXPECT_GE(waitTurns, 1);
    // The next press is the box's again.
    PressAt(RENDERER_BOX_X, RENDERER_BOX_Y);
    HandleInput();
    EXPECT_EQ(prefs.useSoftwareRenderer, 0);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks + 1);
}

TEST_F(ShellDispatch, ThePressThatDismissesAMessageClicksNothingBehindIt) {
    OnLauncher();
    RaiseMessage(12);
    PressAt(START_X, START_Y);
    HandleInput();
    EXPECT_EQ(world.message, 0);
    EXPECT_EQ(shell.launcherDone, 0); // the start button under the popup was not pressed
    EXPECT_EQ(shell.screen, SCREEN_LAUNCHER);
    // A notice and a message together: the notice goes first, the message stays for the
    // next press.
    RaiseMessage(19);
    shell.noticePage = 1;
    PressAt(START_X, START_Y);
    HandleInput();
    EXPECT_EQ(shell.noticePage, 0);
    EXPECT_EQ(world.message, 19);
    PressAt(START_X, START_Y);
    HandleInput();
    EXPECT_EQ(world.message, 0);
    EXPECT_EQ(shell.launcherDone, 0);
}

TEST_F(ShellDispatch, DismissingTheCareerEndingMessageMakesANewWorldAndShowsTheTitle) {
    shell.screen = SCREEN_OPTIONS;
    shell.previousScreen = SCREEN_TITLE;
    EnterScreen();
    world.boxers[0].age = -7; // no generated boxer is that young
    world.money = -1234;
    RaiseMessage(13);
    world.careerOver = 1;
    PressAt(450, 375);
    HandleInput();
    EXPECT_EQ(world.message, 0);
    EXPECT_EQ(world.careerOver, 0);
    EXPECT_EQ(shell.screen, SCREEN_TITLE);
    EXPECT_EQ(shell.gameInProgress, 0);
    EXPECT_GE(world.boxers[0].age, 16);
    EXPECT_NE(world.money, -1234);
}

TEST_F(ShellDispatch, ThePressThatClosesTheManagerPanelClicksNothingBehindIt) {
    OnLauncher();
    world.managerPanelOpen = 1;
    PressAt(START_X, START_Y);
    HandleInput();
    EXPECT_EQ(world.managerPanelOpen, 0);
    EXPECT_EQ(shell.launcherDone, 0);
    PressAt(START_X, START_Y);
    HandleInput();
    EXPECT_EQ(shell.launcherDone, 1);
    EXPECT_EQ(shell.quit, 0);
}

TEST_F(ShellDispatch, OverPlaysOnceForEachNewlyHoveredHotspot) {
    OnLauncher();
    int overs = SoundRequests(SOUND_EFFECT_OVER);
    auto hoverAt = [](int x, int y) {
        SetMousePosition(x, y);
        shell.buttonDown = 0;
        HandleInput();
    };
    hoverAt(RENDERER_BOX_X, RENDERER_BOX_Y);
    EXPECT_EQ(shell.hovered, 1);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_OVER), overs + 1);
    hoverAt(RENDERER_BOX_X + 1, RENDERER_BOX_Y); // the same hotspot, frame after frame
    hoverAt(RENDERER_BOX_X, RENDERER_BOX_Y + 1);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_OVER), overs + 1);
    hoverAt(START_X, START_Y);
    EXPECT_EQ(shell.hovered, 5);
    EXPECT_EQ(shell.previouslyHovered, 1);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_OVER), overs + 2);
    hoverAt(5, 5); // off every hotspot: silence
    EXPECT_EQ(shell.hovered, 0);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_OVER), overs + 2);
    hoverAt(START_X, START_Y);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_OVER), overs + 3);
    // Re-entering the screen forgets the hover, so the same hotspot sounds again.
    EnterScreen();
    hoverAt(START_X, START_Y);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_OVER), overs + 4);
}

TEST_F(ShellDispatch, TheOptionsButtonOnTheOptionsKeepsTheirWayBack) {
    shell.screen = SCREEN_OPTIONS;
    shell.previousScreen = SCREEN_TITLE;
    shell.optionsOpen = 1;
    // The options button on the options screen: still the options, and ESC still leads back
    // to where they were opened from.
    EnterScreen();
    DefineHotspot(6, 375, 600, 76, 76, 400, 19, 1, 1, 6);
    PressAt(430, 50);
    HandleInput();
    EXPECT_EQ(shell.screen, SCREEN_OPTIONS);
    EXPECT_EQ(shell.optionsOpen, 1);
    EXPECT_EQ(shell.previousScreen, SCREEN_TITLE);
    ToggleOptions();
    EXPECT_EQ(shell.screen, SCREEN_TITLE);
    EXPECT_EQ(shell.optionsOpen, 0);
}

TEST_F(ShellDispatch, EscapeTogglesTheOptionsOnlyOnTheCareerScreens) {
    for (int screen : {SCREEN_OVERVIEW, SCREEN_FINANCES, SCREEN_RANKINGS, SCREEN_SEARCH,
                       SCREEN_NEXT_MONTH, SCREEN_OPTIONS})
        EXPECT_TRUE(EscapeTogglesOptions(screen)) << screen;
    for (int screen :
         {SCREEN_TITLE, SCREEN_NEW_MANAGER, SCREEN_CORNER, SCREEN_FIGHT, SCREEN_RESULT})
        EXPECT_FALSE(EscapeTogglesOptions(screen)) << screen;
    // ESC held on the title: waited for by nobody, nothing changes.
    shell.screen = SCREEN_TITLE;
    SetKeyState(KEY_ESCAPE, true);
    HandleGlobalKeys();
    EXPECT_EQ(shell.screen, SCREEN_TITLE);
    EXPECT_EQ(shell.optionsOpen, 0);
    SetKeyState(KEY_ESCAPE, false);
}

TEST_F(ShellDispatch, EscapeOpensTheOptionsOverACareerScreenAndClearsTheOverlays) {
    shell.screen = SCREEN_OVERVIEW;
    EnterScreen();
    RaiseMessage(19);
    shell.noticePage = 2;
    world.managerPanelOpen = 1;
    SetKeyState(KEY_ESCAPE, true);
    HandleGlobalKeys();
    EXPECT_FALSE(IsKeyDown(KEY_ESCAPE)); // acted once the key was let go
    EXPECT_EQ(shell.screen, SCREEN_OPTIONS);
    EXPECT_EQ(shell.previousScreen, SCREEN_OVERVIEW);
    EXPECT_EQ(shell.optionsOpen, 1);
    EXPECT_EQ(world.message, 0);
    EXPECT_EQ(shell.noticePage, 0);
    EXPECT_EQ(world.managerPanelOpen, 0);
    // ESC again: back to the overview.
    ToggleOptions();
    EXPECT_EQ(shell.screen, SCREEN_OVERVIEW);
    EXPECT_EQ(shell.optionsOpen, 0);
}

TEST_F(ShellDispatch, EscapeCannotSlipPastTheMessageThatEndsTheCareer) {
    shell.screen = SCREEN_OPTIONS;
    shell.previousScreen = SCREEN_TITLE;
    RaiseMessage(13);
    world.careerOver = 1;
    ToggleOptions();
    EXPECT_EQ(shell.screen, SCREEN_OPTIONS);
    EXPECT_EQ(world.message, 13);
    EXPECT_EQ(world.careerOver, 1);
}

TEST_F(ShellDispatch, TheGlobalKeysReloadSwitchAndHurt) {
    OnLauncher();
    hotspots.records[1].group = HOTSPOT_DISABLED; // as a screen might have left it
    shell.hovered = 5;
    SetKeyState(KEY_F4, true);
    HandleGlobalKeys();
    EXPECT_EQ(shell.screen, SCREEN_LAUNCHER);
    EXPECT_EQ(hotspots.records[1].group, 1); // defined anew
    EXPECT_EQ(shell.hovered, 0);
    EXPECT_FALSE(IsKeyDown(KEY_F4));

    shell.tutorialOn = 0;
    shell.tutorialStep = 5;
    SetKeyState(KEY_F1, true);
    HandleGlobalKeys();
    EXPECT_EQ(shell.tutorialOn, 1);
    EXPECT_EQ(shell.tutorialStep, 0);
    SetKeyState(KEY_F1, true);
    HandleGlobalKeys();
    EXPECT_EQ(shell.tutorialOn, 0);

    // F11 is not waited for: each frame it is held flips again.
    ASSERT_FALSE(window->FullScreen());
    SetKeyState(KEY_F11, true);
    HandleGlobalKeys();
    EXPECT_EQ(prefs.windowed, 0);
    EXPECT_TRUE(IsKeyDown(KEY_F11));
    HandleGlobalKeys();
    EXPECT_EQ(prefs.windowed, window->FullScreen() ? 0 : 1);
    SetKeyState(KEY_F11, false);

    for (int16_t& injury : fight.fighters[PLAYER_SIDE].injuries) injury = 3;
    fight.fighters[OPPONENT_SIDE].injuries[0] = 0;
    SetKeyState(KEY_SPACE, true);
    HandleGlobalKeys();
    for (int16_t injury : fight.fighters[PLAYER_SIDE].injuries) EXPECT_EQ(injury, 13);
    EXPECT_EQ(fight.fighters[OPPONENT_SIDE].injuries[0], 0);
}

TEST_F(ShellDispatch, AWaitForTheReleaseEndsWhenTheWindowCloses) {
    releaseOnWait = false; // the button stays held
    SetMouseButton(1, true);
    window->SetQuitRequested(true);
    WaitButtonRelease();
    EXPECT_TRUE(LeftButtonDown());
    window->SetQuitRequested(false);
    // With the button up there is nothing to wait for.
    SetMouseButton(1, false);
    waitTurns = 0;
    WaitButtonRelease();
    EXPECT_EQ(waitTurns, 0);
}

TEST_F(ShellDispatch, TheEventHookKeepsTypedCharactersAndTurnsTheBoxer) {
    KEvent typed;
    typed.type = EVENT_CHARACTER;
    typed.character = 0xe9;              // é
    EXPECT_FALSE(ShellEventHook(typed)); // consumed
    EXPECT_EQ(shell.typedCharacter, 0xe9);
    typed.character = '\r';
    ShellEventHook(typed);
    EXPECT_EQ(shell.typedCharacter, 0);

    KEvent move;
    move.type = EVENT_MOUSE_MOVE;
    move.mouseX = 200;
    move.mouseY = 300;
    shell.modelAngle = 0;
    SetMouseButton(1, false);
    EXPECT_TRUE(ShellEventHook(move)); // passed on
    EXPECT_EQ(shell.eventX, 200);
    EXPECT_EQ(shell.eventY, 300);
    EXPECT_EQ(shell.modelAngle, 0); // no drag without the button
    SetMouseButton(1, true);
    ShellEventHook(move);
    EXPECT_EQ(shell.modelAngle, 50);
    shell.hovered = 4; // over a button: a press for the button, not a drag
    move.mouseX = 100;
    ShellEventHook(move);
    EXPECT_EQ(shell.modelAngle, 50);
    shell.hovered = 0;
    move.mouseX = 303; // just outside the boxer's square
    ShellEventHook(move);
    EXPECT_EQ(shell.modelAngle, 50);
    move.mouseX = 302;
    move.mouseY = 109; // its corner, inclusive
    ShellEventHook(move);
    EXPECT_EQ(shell.modelAngle, 152);
    SetMouseButton(1, false);
}

TEST(NoticePages, TheNinePagesShareTheThirtyTextsInOrder) {
    int next = 1;
    for (int page = 1; page <= NOTICE_PAGE_COUNT; ++page) {
        NoticePageLines lines = LinesOfNoticePage(page);
        EXPECT_EQ(lines.firstText, next) << page;
        EXPECT_GE(lines.lineCount, 3);
        EXPECT_LE(lines.lineCount, NOTICE_MAX_LINES);
        next = lines.firstText + lines.lineCount;
    }
    EXPECT_EQ(next, 31);
    EXPECT_EQ(LinesOfNoticePage(4).lineCount, 4);
    EXPECT_EQ(LinesOfNoticePage(8).lineCount, 4);
    for (int page : {0, -1, 10}) EXPECT_EQ(LinesOfNoticePage(page).lineCount, 0);
}

} // namespace
