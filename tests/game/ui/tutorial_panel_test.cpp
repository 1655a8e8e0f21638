// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tutorial_panel_test.cpp The tour's panel as the player sees it, drawn by the
 *  software renderer headless: every step's text stays inside its panel on its side, a popup
 *  or a notice hides it, step 7's shows on the rankings only, F1 takes it away and brings the
 *  first back, and the welcome is spoken as the overview opens at step 0. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/font.h"
#include "engine/window.h"
#include "game/screens/screens.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/ui/tutorial_progress.h"
#include "game/world/world.h"

namespace {

constexpr int PANEL_W = 250, PANEL_H = 260, PANEL_Y = 235;
constexpr int LEFT_X = 70, RIGHT_X = 470;

class TutorialPanel : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(false, false));
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->OpenGameWindow(800, 600, 32, true, "tutorial"));
        window->SetFrameRateLimit(-1);
        font = std::make_unique<KBitmapFont>("data/gfx/tinyfont.png", smallGlyphs);
        font->SetLineGap(10); // as the game makes its small font
        shellObjects.smallFont = font.get();
        ASSERT_TRUE(LoadPicture(PICTURE_SLOT_TUTORIAL, "data/gfx/tutorial.jpg", 0));
        world.message = 0;
        shell = ShellState{};
        shell.tutorialOn = 1;
    }
    void TearDown() override {
        FreePictures();
        shellObjects.smallFont = nullptr;
        font.reset();
        window.reset();
        world.message = 0;
        shell = ShellState{};
    }

    std::vector<uint32_t> Drawn() {
        window->SetBackgroundColor(0, 0, 0, 1);
        window->SetView(0, 0, 0, 1, true);
        DrawTutorialOverlay();
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(window->ReadFrame(&pixels));
        return pixels;
    }
    // Pixels that are not black inside the rectangle (x, y, w, h), and outside it.
    static int Lit(const std::vector<uint32_t>& frame, int x, int y, int w, int h, bool inside) {
        int count = 0;
        for (int py = 0; py < 600; ++py)
            for (int px = 0; px < 800; ++px) {
                const bool in = px >= x && px < x + w && py >= y && py < y + h;
                if (in == inside && (frame[size_t(py) * 800 + px] & 0xffffff) != 0) ++count;
            }
        return count;
    }
    // Gold text (the way out; the steps' texts are near white) below the title of the panel
    // at x, left of the gold arrow in its corner.
    static int GoldText(const std::vector<uint32_t>& frame, int x) {
        int count = 0;
        for (int py = PANEL_Y + 50; py < PANEL_Y + PANEL_H - 8; ++py)
            for (int px = x + 12; px < x + PANEL_W - 40; ++px) {
                const uint32_t p = frame[size_t(py) * 800 + px];
                const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                if (r > 180 && g > 140 && b < 130) ++count;
            }
        return count;
    }

    std::unique_ptr<KDisplayWindow> window;
    std::unique_ptr<KBitmapFont> font;
};

TEST_F(TutorialPanel, EveryStepsTextStaysInsideItsPanelOnItsSide) {
    const int screens[] = {3, 3, 5, 5, 6, 6, 6, 6, 11, 11};
    for (int step = 0; step < TUTORIAL_STEP_COUNT; ++step) {
        SCOPED_TRACE(step);
        shell.tutorialStep = static_cast<int16_t>(step);
        shell.screen = static_cast<int16_t>(screens[step]);
        const std::vector<uint32_t> frame = Drawn();
        if (step == 6) {
            EXPECT_EQ(Lit(frame, 0, 0, 800, 600, true), 0) << "no panel while booking";
            continue;
        }
        const int x = step == 4 || step == 5 ? LEFT_X : RIGHT_X;
        EXPECT_GT(Lit(frame, x, PANEL_Y, PANEL_W, PANEL_H, true), PANEL_W * PANEL_H / 2);
        EXPECT_EQ(Lit(frame, x, PANEL_Y, PANEL_W, PANEL_H, false), 0) << "text ran out of it";
    }
}

TEST_F(TutorialPanel, TheStepThatCanBeStuckSaysHowToLeave) {
    shell.screen = SCREEN_RANKINGS;
    shell.tutorialStep = 5;
    EXPECT_GT(GoldText(Drawn(), LEFT_X), 100) << "the line on leaving sits under step 5's text";
    shell.tutorialStep = 4;
    EXPECT_LT(GoldText(Drawn(), LEFT_X), 20) << "and under no other";
}

TEST_F(TutorialPanel, APopupOrANoticeHidesThePanelUntilItIsGone) {
    shell.screen = SCREEN_OVERVIEW;
    EXPECT_EQ(ShownTutorialPanel(), 0);
    world.message = 6;
    EXPECT_EQ(ShownTutorialPanel(), -1);
    EXPECT_EQ(Lit(Drawn(), 0, 0, 800, 600, true), 0);
    world.message = 0;
    shell.noticePage = 3;
    EXPECT_EQ(ShownTutorialPanel(), -1);
    shell.noticePage = 0;
    EXPECT_EQ(ShownTutorialPanel(), 0) << "back once dismissed";
}

TEST_F(TutorialPanel, FightSetShowsOnTheRankingsOnlyUntilTheNextMonthButton) {
    shell.tutorialStep = 7;
    shell.screen = SCREEN_RANKINGS;
    EXPECT_EQ(ShownTutorialPanel(), 7);
    for (int screen : {SCREEN_OVERVIEW, SCREEN_FINANCES, SCREEN_SEARCH, SCREEN_OPTIONS}) {
        shell.screen = static_cast<int16_t>(screen);
        EXPECT_EQ(ShownTutorialPanel(), -1) << screen;
    }
    EXPECT_FALSE(MoveTutorialOn(TUTORIAL_TO_RANKINGS));
    EXPECT_TRUE(MoveTutorialOn(TUTORIAL_TO_NEXT_MONTH));
    shell.screen = SCREEN_NEXT_MONTH;
    EXPECT_EQ(ShownTutorialPanel(), 8);
}

TEST_F(TutorialPanel, F1MidTourTakesThePanelAwayAndAgainBringsTheWelcomeBack) {
    shell.screen = SCREEN_OVERVIEW;
    shell.tutorialStep = 1;
    const int welcomes = TutorialClipRequests(TUTORIAL_WELCOME_CLIP);
    SwitchTutorial();
    EXPECT_EQ(shell.tutorialOn, 0);
    EXPECT_EQ(ShownTutorialPanel(), -1);
    SwitchTutorial();
    EXPECT_EQ(shell.tutorialOn, 1);
    EXPECT_EQ(ShownTutorialPanel(), 0);
    EXPECT_EQ(TutorialClipRequests(TUTORIAL_WELCOME_CLIP), welcomes + 1);
    // Entering the overview at step 0 speaks it too; at any other step or screen it does not.
    TutorialScreenEntered(SCREEN_OVERVIEW);
    EXPECT_EQ(TutorialClipRequests(TUTORIAL_WELCOME_CLIP), welcomes + 2);
    TutorialScreenEntered(SCREEN_RANKINGS);
    shell.tutorialStep = 1;
    TutorialScreenEntered(SCREEN_OVERVIEW);
    EXPECT_EQ(TutorialClipRequests(TUTORIAL_WELCOME_CLIP), welcomes + 2);
}

TEST_F(TutorialPanel, SwitchedOffTheTourStopsItsOwnVoiceButNotTheTitleTheme) {
    shell.screen = SCREEN_OVERVIEW;
    const int spoken = TutorialClipRequests(2);
    EXPECT_TRUE(MoveTutorialOn(TUTORIAL_TRAINING_TAB));
    EXPECT_EQ(TutorialClipRequests(2), spoken + 1);
    ASSERT_TRUE(MusicIs("data/snd/tutorial02.ogg"));
    SwitchTutorial();
    EXPECT_FALSE(MusicIs("data/snd/tutorial02.ogg")) << "quitting the tour silences it";
    SwitchTutorial();
    ASSERT_TRUE(PlayMusic("data/snd/theme.ogg", false));
    SwitchTutorial();
    EXPECT_TRUE(MusicIs("data/snd/theme.ogg")) << "the theme is not the tour's to stop";
    StopMusic();
}

} // namespace
