// SPDX-License-Identifier: GPL-3.0-or-later
/** @file navigation_bar.h The six buttons along the top of every career screen: where each
 *  leads, its hint, the tutorial step it moves on, and where it is drawn from. */
#pragma once
#include <cstdint>

#include "game/career/tutorial_steps.h"

constexpr int NAVIGATION_BUTTONS = 6; // hotspots 1..6 of a career screen

struct NavigationButton {
    int16_t target;           // the screen it leads to
    int16_t hint[2];          // the interface texts of its hint, 0 for none
    uint16_t tutorialTrigger; // what the move means to the tutorial, 0 nothing
};
// Buttons 1..6; row 0 stands for no button.
extern const NavigationButton navigationButtons[NAVIGATION_BUTTONS + 1];

// Defines hotspots 1..6 with their lit faces from the menu picture. A career screen's enter
// routine calls it.
void DefineNavigationBar();
// The title strip of button 1..6, drawn while it is hovered.
void DrawNavigationStrip(int button);
// Moving by button 1..6: the tutorial goes on to its next step when it waited for this move.
void AdvanceTutorialByNavigation(int button);
