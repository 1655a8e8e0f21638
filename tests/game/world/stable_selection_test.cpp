// SPDX-License-Identifier: GPL-3.0-or-later
// The selected slot and the selected boxer always name the same man.
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/world/stable.h"
#include "game/world/world.h"

namespace {

void Stable(std::initializer_list<int> boxers) {
    for (int16_t& s : world.manager.stable) s = -1;
    int slot = 0;
    for (int b : boxers) world.manager.stable[slot++] = static_cast<int16_t>(b);
}

} // namespace

TEST(StableSelection, EveryWayOfSelectingSetsSlotAndBoxerTogether) {
    Stable({10, 11, 12});
    SelectStableSlot(2);
    EXPECT_EQ(world.selectedSlot, 2);
    EXPECT_EQ(world.selectedBoxer, 12);
    SelectStableSlot(4); // empty: nobody
    EXPECT_EQ(world.selectedSlot, -1);
    EXPECT_EQ(world.selectedBoxer, -1);
    SelectStableSlot(9);
    EXPECT_EQ(world.selectedSlot, -1);

    // The boxer counts: the slot follows him when the stable moved under the selection.
    world.selectedSlot = 0;
    world.selectedBoxer = 11;
    KeepSelectionInStable();
    EXPECT_EQ(world.selectedSlot, 1);
    EXPECT_EQ(world.selectedBoxer, 11);
    // A boxer who has left gives way to slot 0's, and so does nobody.
    world.selectedBoxer = 99;
    KeepSelectionInStable();
    EXPECT_EQ(world.selectedSlot, 0);
    EXPECT_EQ(world.selectedBoxer, 10);
    ClearSelection();
    KeepSelectionInStable();
    EXPECT_EQ(world.selectedBoxer, 10);
    world.selectedBoxer = 30000; // damaged
    KeepSelectionInStable();
    EXPECT_EQ(world.selectedBoxer, 10);
    // An empty stable selects nobody.
    Stable({});
    KeepSelectionInStable();
    EXPECT_EQ(world.selectedSlot, -1);
    EXPECT_EQ(world.selectedBoxer, -1);
}
