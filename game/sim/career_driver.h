// SPDX-License-Identifier: GPL-3.0-or-later
/** @file career_driver.h A whole career played headless through the rules the screens call,
 *  by a policy: a careful player, or one who takes random legal actions. */
#pragma once
#include <cstdint>
#include <vector>

#include "game/world/random.h"

enum class CareerPolicy { SENSIBLE, RANDOM };

enum class CareerEnd {
    PLAYING,
    BANKRUPT,          // the sixth month-end in the red
    CONTRACTS_RAN_OUT, // the last boxer's contract ended
    MANAGER_RETIRED,   // the manager turned 61
};
const char* CareerEndName(CareerEnd end);

// The policy's own dice, apart from the world's generator so the choices never shift the
// world's draws; its state travels with a saved career in the tests.
struct PolicyDice : PortableRandom {
    int Roll(int n); // 0 .. n - 1, 0 for n <= 0
};

struct CareerDriver {
    CareerPolicy policy = CareerPolicy::SENSIBLE;
    PolicyDice dice;
    std::vector<int> messages; // every message raised this month, in order
};

// A new career on the world as it stands: a new manager of the given age (the quick
// start's random name and points), his starting stable, the career's hooks connected.
void StartCareer(CareerDriver& driver, int managerAge);

// One month of the policy's choices, the due fights played at once, the next-month button.
CareerEnd PlayCareerMonth(CareerDriver& driver);
