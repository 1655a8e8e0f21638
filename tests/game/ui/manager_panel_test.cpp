// SPDX-License-Identifier: GPL-3.0-or-later
/** @file manager_panel_test.cpp The manager's panel opens with a press on his name field of a
 *  career screen, and only there. */
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/input.h"
#include "game/ui/overlays.h"
#include "game/ui/screen_numbers.h"
#include "game/ui/shell_state.h"
#include "game/world/world.h"

namespace {

void LetGo() {
    SetMouseButton(1, false);
}

// A press at (x, y) on `screen`; whether it opened the panel.
bool PressOn(int screen, int x, int y) {
    world.managerPanelOpen = 0;
    SetMousePosition(x, y);
    SetMouseButton(1, true);
    shell.buttonDown = 1;
    const bool opened = OpenManagerPanelByClick(screen);
    SetMouseButton(1, false);
    return opened;
}

} // namespace

TEST(ManagerPanel, OpensFromTheNameFieldOfACareerScreen) {
    SetMessagePump(&LetGo);
    InitInput();
    EXPECT_TRUE(PressOn(SCREEN_OVERVIEW, 490, 64)); // the field's corners count
    EXPECT_EQ(world.managerPanelOpen, 1);
    EXPECT_EQ(shell.buttonDown, 0); // the press is spent: the next one closes the panel
    EXPECT_TRUE(PressOn(SCREEN_RANKINGS, 760, 85));
    EXPECT_FALSE(PressOn(SCREEN_OVERVIEW, 489, 70)); // beside the field
    EXPECT_FALSE(PressOn(SCREEN_OVERVIEW, 600, 86));
    EXPECT_EQ(world.managerPanelOpen, 0);
    EXPECT_FALSE(PressOn(SCREEN_OPTIONS, 600, 75)); // the options give the field no hint
    EXPECT_FALSE(PressOn(SCREEN_TITLE, 600, 75));
    EXPECT_FALSE(PressOn(SCREEN_FIGHT, 600, 75));
    // Hovering is no press.
    world.managerPanelOpen = 0;
    shell.buttonDown = 0;
    SetMousePosition(600, 75);
    EXPECT_FALSE(OpenManagerPanelByClick(SCREEN_OVERVIEW));
    SetMessagePump(nullptr);
}
