// SPDX-License-Identifier: GPL-3.0-or-later
/** @file screen_numbers.h The game's thirteen screens by number, and which of them are career
 *  screens. */
#pragma once
#include <cstdint>

enum ScreenNumber : int16_t {
    SCREEN_NONE = 0,
    SCREEN_TITLE = 1,
    SCREEN_NEW_MANAGER = 2,
    SCREEN_OVERVIEW = 3,
    SCREEN_LAUNCHER = 4,
    SCREEN_FINANCES = 5,
    SCREEN_RANKINGS = 6,
    SCREEN_SEARCH = 7,
    SCREEN_CORNER = 8,
    SCREEN_FIGHT = 9,
    SCREEN_RESULT = 10,
    SCREEN_NEXT_MONTH = 11,
    SCREEN_OPTIONS = 12,
    SCREEN_REPLAY = 13,
};
constexpr int SCREEN_COUNT = 13;

// A career screen carries the navigation bar (hotspots 1..6), opens the options over itself
// on ESC and shows the whole status bar; the title, the new manager, the launcher and the
// three screens of a fight night do none of that. Every screen of the game is listed, built
// or not, so a new screen brings nothing to add here.
constexpr bool careerScreens[SCREEN_COUNT + 1] = {
    false, // 0 none
    false, // 1 title
    false, // 2 new manager
    true,  // 3 boxer overview
    false, // 4 launcher
    true,  // 5 finances
    true,  // 6 rankings
    true,  // 7 boxer search
    false, // 8 corner
    false, // 9 fight
    false, // 10 result
    true,  // 11 next month
    true,  // 12 options
    false, // 13 fight replay
};
static_assert(sizeof careerScreens / sizeof careerScreens[0] == SCREEN_COUNT + 1);

constexpr bool IsCareerScreen(int screen) {
    return screen >= 1 && screen <= SCREEN_COUNT && careerScreens[screen];
}
