// SPDX-License-Identifier: GPL-3.0-or-later
/** @file new_manager.cpp Creating the player's manager. */
#include "game/career/new_manager.h"

#include <cstdio>

#include "game/career/market.h"
#include "game/world/random.h"
#include "game/world/world.h"

NewManager newManager;

namespace {
constexpr int YOUNGEST = 18;
constexpr int OLDEST = 40;
constexpr int MIN_ATTRIBUTE = 1;

// The quick start's dealer: 0 psychology, 1 the fifth attribute, 2 negotiation, 3 scouting,
// 4 training.
constexpr int dealtAttribute[5] = {ATTRIBUTE_PSYCHOLOGY, ATTRIBUTE_FIFTH, ATTRIBUTE_NEGOTIATION,
                                   ATTRIBUTE_SCOUTING, ATTRIBUTE_TRAINING};

bool IsAttribute(int attribute) {
    return attribute >= 0 && attribute < ATTRIBUTE_COUNT;
}
} // namespace

// Worked examples: age 25 gives (25 - 16) * 5 * 5 = 225, the reset's money; age 18 gives 2 * 5 * 3
// = 30; age 40 gives 24 * 5 * 8 = 960.
int StartingCashForAge(int age) {
    return (age - 16) * 5 * (age / 5);
}
// Integer division, so ages 18..19 give 1, ages 20..29 give 2 (the reset's stable of two) and age
// 40 gives 4.
int StableSizeForAge(int age) {
    return age / 10;
}

void ResetNewManager() {
    world.manager.age = 25;
    std::snprintf(world.managerName, sizeof world.managerName, "New Manager");
    world.manager.nation = static_cast<int16_t>(R(60) + 1);
    for (int16_t& a : world.manager.attributes) a = MIN_ATTRIBUTE;
    newManager.pool = ATTRIBUTE_POOL_AT_RESET;
    world.money = 225;
    world.stableCount = 2;
}

// Only the sign of step counts, and each press moves the age by one. Stepping down is refused at
// 18, and stepping up is refused at 40. The cash and stable size are recomputed from the new age,
// but the attributes and pool are left as they are.
bool StepManagerAge(int step) {
    int age = world.manager.age;
    if (step < 0 && age < YOUNGEST + 1) return false;
    if (step > 0 && age >= OLDEST) return false;
    age += step < 0 ? -1 : 1;
    world.manager.age = static_cast<int16_t>(age);
    world.money = StartingCashForAge(age);
    world.stableCount = static_cast<int16_t>(StableSizeForAge(age));
    return true;
}

bool RaiseManagerAttribute(int attribute) {
    if (!IsAttribute(attribute) || newManager.pool < 1) return false;
    ++world.manager.attributes[attribute];
    --newManager.pool;
    return true;
}

// An attribute never falls below MIN_ATTRIBUTE. Each point lowered goes back to the pool, so the
// pool plus the attributes' total stays the same.
bool LowerManagerAttribute(int attribute) {
    if (!IsAttribute(attribute) || world.manager.attributes[attribute] < MIN_ATTRIBUTE + 1)
        return false;
    --world.manager.attributes[attribute];
    ++newManager.pool;
    return true;
}

bool ConfirmNewManager() {
    // The pool must be exactly zero, so points still unspent block the confirm.
    if (newManager.pool != 0) return false;
    DrawStartingStable(world.stableCount);
    return true;
}

void QuickStart() {
    // One index for both pools; the first names are fewer, so the index wraps round them
    // instead of landing past the last one on an empty name.
    int r = R(770) + 1;
    // Both indices are 1-based and come from the same r. With 300 first names, r = 770 gives (769
    // % 300) + 1 = 170. Index 0 is used when there are no first names, or when r exceeds the
    // surname count.
    int first = world.firstNameCount > 0 ? (r - 1) % world.firstNameCount + 1 : 0;
    int last = r <= world.surnameCount ? r : 0;
    std::snprintf(world.managerName, sizeof world.managerName, "%s %s",
                  world.firstNames[first].name, world.surnames[last].name);
    // Each point goes to one of the five dealt attributes, chosen independently, so one attribute
    // may take several or all of them. The pool is not touched, and the stable size is whatever
    // world.stableCount last held.
    for (int point = 0; point < QUICK_START_POINTS; ++point) {
        ++world.manager.attributes[dealtAttribute[R(5)]];
    }
    DrawStartingStable(world.stableCount);
}
