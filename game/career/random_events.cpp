// SPDX-License-Identifier: GPL-3.0-or-later
/** @file random_events.cpp Windfalls and misfortunes. */
#include "game/career/random_events.h"

#include <algorithm>

#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

constexpr int FIRST_EVENT = 15;
constexpr int WINDFALL = 15;
constexpr int MORALE_BLOW = 16;
constexpr int CAR_ACCIDENT = 17;
constexpr int LUCKY_BREAK = 18;
constexpr int WINDFALL_UNIT = 100;

// The boxer of a slot drawn over the stable count; -1 when that slot is empty.
int EventBoxer() {
    world.eventSlot = static_cast<int16_t>(R(world.stableCount));
    int slot = world.eventSlot;
    return slot >= 0 && slot < STABLE_SLOTS ? world.manager.stable[slot] : -1;
}

} // namespace

void RaiseRandomEvent() {
    const int message = FIRST_EVENT + R(4);
    RaiseMessage(message);
    world.eventSlot = static_cast<int16_t>(R(5) + 1);

    if (message == WINDFALL) {
        world.money += WINDFALL_UNIT * world.eventSlot;
        return;
    }
    int boxer = EventBoxer();
    if (!IsBoxerIndex(boxer)) {
        // No boxer in the drawn slot: there is nobody for the news to be about.
        world.message = 0;
        return;
    }
    BoxerRecord& b = world.boxers[boxer];
    if (message == MORALE_BLOW) {
        b.morale = 1;
    } else if (message == CAR_ACCIDENT) {
        b.fitness = 1;
    } else if (message == LUCKY_BREAK) {
        for (Skill s : {STAMINA, STRENGTH, QUICKNESS, AGILITY, CHARISMA, TECHNIQUE, ENDURANCE}) {
            b.potential[s] = static_cast<int16_t>(std::min(b.potential[s] + R(2), 99));
        }
    }
}

const char* EventPictureOf(int message) {
    switch (message) {
        case WINDFALL: return "data/gfx/random01.jpg";
        case MORALE_BLOW: return "data/gfx/random02.jpg";
        case CAR_ACCIDENT: return "data/gfx/random03.jpg";
        case LUCKY_BREAK: return "data/gfx/random04.jpg";
        default: return nullptr;
    }
}
