// SPDX-License-Identifier: GPL-3.0-or-later
/** @file coming_fight.cpp The stable's fights booked for the coming month. */
#include "game/career/coming_fight.h"

#include "game/career/next_month.h"
#include "game/world/world.h"

bool StableFightDueNextMonth() {
    for (int i = 0; i < FIGHT_COUNT; ++i)
        if (FightDueNextMonth(i)) return true;
    return false;
}
