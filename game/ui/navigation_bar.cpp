// SPDX-License-Identifier: GPL-3.0-or-later
/** @file navigation_bar.cpp The navigation bar as one table. */
#include "game/ui/navigation_bar.h"

#include "game/ui/hotspots.h"
#include "game/ui/picture_slots.h"
#include "game/ui/screen_numbers.h"
#include "game/ui/tutorial_progress.h"

// clang-format off
const NavigationButton navigationButtons[NAVIGATION_BUTTONS + 1] = {
    {SCREEN_NONE,       {0, 0},   0},                      // none
    {SCREEN_NEXT_MONTH, {44, 0},  TUTORIAL_TO_NEXT_MONTH}, // next month (and the warning of a due fight)
    {SCREEN_OVERVIEW,   {47, 48}, 0},                      // overview
    {SCREEN_FINANCES,   {49, 0},  TUTORIAL_TO_FINANCES},   // finances
    {SCREEN_RANKINGS,   {50, 0},  TUTORIAL_TO_RANKINGS},   // rankings
    {SCREEN_SEARCH,     {51, 0},  0},                      // boxer search
    {SCREEN_OPTIONS,    {52, 0},  0},                      // options
};
// clang-format on
static_assert(sizeof navigationButtons / sizeof navigationButtons[0] == NAVIGATION_BUTTONS + 1);

namespace {

// The lit faces sit in a row under the career background of the menu picture; the buttons
// themselves are painted on the background at the same spacing.
constexpr int FACE_SIZE = 76, FACE_STEP = 75, FACE_SOURCE_Y = 600;
constexpr int BAR_X = 25, BAR_Y = 19;
// The title strips stand in a column beside the background.
constexpr int STRIP_SOURCE_X = 800, STRIP_WIDTH = 199, STRIP_HEIGHT = 33;
constexpr int STRIP_X = 522, STRIP_Y = 25;

} // namespace

void DefineNavigationBar() {
    for (int k = 0; k < NAVIGATION_BUTTONS; ++k) {
        DefineHotspot(1 + k, FACE_STEP * k, FACE_SOURCE_Y, FACE_SIZE, FACE_SIZE,
                      BAR_X + FACE_STEP * k, BAR_Y, 1, HOTSPOT_DRAW_OPAQUE, PICTURE_SLOT_MENU);
    }
}

void DrawNavigationStrip(int button) {
    if (button < 1 || button > NAVIGATION_BUTTONS) return;
    DrawSprite(PICTURE_SLOT_MENU, STRIP_SOURCE_X, STRIP_HEIGHT * (button - 1), STRIP_WIDTH,
               STRIP_HEIGHT, STRIP_X, STRIP_Y, PICTURE_OPAQUE);
}

void AdvanceTutorialByNavigation(int button) {
    if (button < 1 || button > NAVIGATION_BUTTONS) return;
    const uint16_t trigger = navigationButtons[button].tutorialTrigger;
    if (trigger != 0) MoveTutorialOn(static_cast<TutorialTrigger>(trigger));
}
