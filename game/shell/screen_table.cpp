// SPDX-License-Identifier: GPL-3.0-or-later
/** @file screen_table.cpp The screens by number and the shell's three routines of every
 *  frame: enter, draw with the overlays, and input in its fixed order. */
#include "game/shell/screen_table.h"

#include "engine/input.h"
#include "game/screens/screens.h"
#include "game/shell/main_loop.h"
#include "game/ui/hotspots.h"
#include "game/ui/navigation_bar.h"
#include "game/ui/notice_page.h"
#include "game/ui/overlays.h"
#include "game/ui/screen_request.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/ui/tutorial_progress.h"
#include "game/world/messages.h"
#include "game/world/world.h"

namespace {

// Screens that later parts of the game bring are null until they land; a move to one of
// them is refused.
constexpr ScreenRoutines screenTable[SCREEN_COUNT + 1] = {
    {nullptr, nullptr, nullptr},                                          // 0 none
    {EnterTitleScreen, DrawTitleScreen, TitleScreenInput},                // 1 title
    {EnterNewManagerScreen, DrawNewManagerScreen, NewManagerScreenInput}, // 2 new manager
    {EnterOverviewScreen, DrawOverviewScreen, OverviewScreenInput},       // 3 boxer overview
    {EnterLauncherScreen, DrawLauncherScreen, LauncherScreenInput},       // 4 launcher
    {EnterFinancesScreen, DrawFinancesScreen, FinancesScreenInput},       // 5 finances
    {EnterRankingsScreen, DrawRankingsScreen, RankingsScreenInput},       // 6 rankings
    {EnterMarketScreen, DrawMarketScreen, MarketScreenInput},             // 7 boxer search
    {EnterCornerScreen, DrawCornerScreen, CornerScreenInput},             // 8 corner
    {EnterFightScreen, DrawFightScreen, FightScreenInput},                // 9 fight
    {EnterResultScreen, DrawResultScreen, ResultScreenInput},             // 10 result
    {EnterNextMonthScreen, DrawNextMonthScreen, NextMonthScreenInput},    // 11 next month
    {EnterOptionsScreen, DrawOptionsScreen, OptionsScreenInput},          // 12 options
    {EnterReplayScreen, DrawReplayScreen, ReplayScreenInput},             // 13 fight replay
};
static_assert(sizeof screenTable / sizeof screenTable[0] == SCREEN_COUNT + 1);

bool RunsInRoutine(const ScreenRoutines* routines) {
    return routines != nullptr && routines->enter != nullptr && routines->draw != nullptr &&
           routines->input != nullptr;
}

// The common navigation; true when the input routine ends here.
bool CommonNavigation() {
    if (!IsCareerScreen(shell.screen) || !shell.buttonDown) return false;
    if (shell.hovered < 1 || shell.hovered > NAVIGATION_BUTTONS) return false;
    const int button = shell.hovered;
    const int target = navigationButtons[button].target;
    if (RoutinesOfScreen(target) == nullptr) {
        // A screen this build does not have: refused, nothing changes.
        PlaySound(SOUND_EFFECT_CANCEL);
        WaitButtonRelease();
        return true;
    }
    PlaySound(SOUND_EFFECT_CLICK);
    WaitButtonRelease();
    bool fromOptions = shell.screen == SCREEN_OPTIONS;
    // The options screen keeps the screen it returns to: were it to remember itself, ESC
    // could never leave it again.
    if (!fromOptions) shell.previousScreen = shell.screen;
    shell.screen = static_cast<int16_t>(target);
    AdvanceTutorialByNavigation(button);
    if (target == SCREEN_OPTIONS) {
        shell.optionsOpen = 1;
        EnterScreen();
        return true;
    }
    // Leaving the options by a button closes them: ESC on the next screen opens them anew.
    if (fromOptions) shell.optionsOpen = 0;
    EnterScreen();
    return false;
}

} // namespace

const ScreenRoutines* RoutinesOfScreen(int screen) {
    if (screen < 1 || screen > SCREEN_COUNT) return nullptr;
    const ScreenRoutines* routines = &screenTable[screen];
    return RunsInRoutine(routines) ? routines : nullptr;
}

bool EnterScreen() {
    shell.hovered = 0;
    shell.previouslyHovered = -1;
    DisableAllHotspots();
    if (const ScreenRoutines* routines = RoutinesOfScreen(shell.screen)) routines->enter();
    TutorialScreenEntered(shell.screen);
    return true;
}

void DrawScreen() {
    if (const ScreenRoutines* routines = RoutinesOfScreen(shell.screen)) routines->draw();
    if (shell.noticePage >= 1 && shell.noticePage <= NOTICE_PAGE_COUNT) {
        DrawNoticePage();
        return;
    }
    if (world.message > 0) DrawMessagePopup();
    if (world.managerPanelOpen) DrawManagerPanel();
    DrawTutorialOverlay();
}

namespace {

void RouteInput() {
    // A press that closes an overlay acts on nothing behind it.
    if (shell.buttonDown && shell.noticePage != 0) {
        WaitButtonRelease();
        shell.noticePage = 0;
        shell.buttonDown = 0;
        return;
    }
    if (shell.buttonDown && world.message > 0) {
        bool careerOver = DismissMessage();
        WaitButtonRelease();
        shell.buttonDown = 0;
        if (careerOver) {
            GenerateWorldOnScreen();
            shell.screen = SCREEN_TITLE;
            EnterScreen();
        }
        return;
    }
    if (shell.buttonDown && world.managerPanelOpen) {
        world.managerPanelOpen = 0;
        WaitButtonRelease();
        shell.buttonDown = 0;
        return;
    }

    shell.buttonDown = LeftButtonDown() ? 1 : 0;
    shell.previouslyHovered = shell.hovered;
    shell.hovered = static_cast<int16_t>(FindHoveredHotspot(MouseX(), MouseY()));
    if (shell.hovered != 0 && shell.hovered != shell.previouslyHovered)
        PlaySound(SOUND_EFFECT_OVER);

    if (OpenManagerPanelByClick(shell.screen)) return;
    if (CommonNavigation()) return;
    // The screen just entered by the navigation runs its input in the same frame.
    if (const ScreenRoutines* routines = RoutinesOfScreen(shell.screen)) routines->input();
}

} // namespace

void HandleInput() {
    RouteInput();
    ApplyScreenRequest();
}

void ApplyScreenRequest() {
    const ScreenRequest request = TakeScreenRequest();
    if (request.newWorld) GenerateWorldOnScreen(); // the frame shows black meanwhile
    if (request.screen != SCREEN_NONE) GoToScreen(request.screen);
}

bool GoToScreen(int screen) {
    if (RoutinesOfScreen(screen) == nullptr) {
        PlaySound(SOUND_EFFECT_CANCEL);
        return false;
    }
    shell.screen = static_cast<int16_t>(screen);
    EnterScreen();
    return true;
}
