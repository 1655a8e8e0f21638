// SPDX-License-Identifier: GPL-3.0-or-later
/** @file training.cpp Training allocation and the monthly training rule. */
#include "game/career/training.h"

#include <algorithm>

#include "game/world/random.h"
#include "game/world/world.h"

namespace {

// Allocation column t trains trainedSkill[t], and this order differs from the order the screens
// list the stats in.
constexpr int trainedSkill[TRAINING_TYPES] = {ENDURANCE, QUICKNESS, AGILITY,
                                              STRENGTH,  TECHNIQUE, STAMINA};
constexpr int MAX_FITNESS = 10;
// An allocation of 20 points or fewer counts as light training, and light training gets no staff
// chance at fitness.
constexpr int LIGHT_TRAINING_BELOW = 21;

bool IsSlotAndType(int slot, int type) {
    return slot >= 0 && slot < STABLE_SLOTS && type >= 0 && type < TRAINING_TYPES;
}

} // namespace

int SkillOfTrainingType(int type) {
    return type >= 0 && type < TRAINING_TYPES ? trainedSkill[type] : -1;
}

bool RaiseTraining(int slot, int type) {
    if (!IsSlotAndType(slot, type)) return false;
    int16_t& points = world.trainingAllocation[slot][type];
    // Points only move between the pool and one column, so after ResetTraining each column plus
    // the pool always sums to TRAINING_POINTS.
    if (points >= MAX_POINTS_PER_TYPE || world.trainingPool[slot] <= 0) return false;
    ++points;
    --world.trainingPool[slot];
    return true;
}

bool LowerTraining(int slot, int type) {
    if (!IsSlotAndType(slot, type)) return false;
    int16_t& points = world.trainingAllocation[slot][type];
    if (points <= 0) return false;
    --points;
    ++world.trainingPool[slot];
    return true;
}

void ResetTraining(int slot) {
    if (slot < 0 || slot >= STABLE_SLOTS) return;
    for (int16_t& points : world.trainingAllocation[slot]) points = 0;
    world.trainingPool[slot] = TRAINING_POINTS;
}

void MonthlyTraining(int slot) {
    if (slot < 0 || slot >= STABLE_SLOTS || !IsBoxerIndex(world.manager.stable[slot])) return;
    BoxerRecord& b = world.boxers[world.manager.stable[slot]];
    const int16_t* allocation = world.trainingAllocation[slot];
    const int month = std::clamp(world.month, 0, BOOK_MONTHS - 1);
    const int equipmentExpense = world.expense[month][EXPENSE_EQUIPMENT];
    const int staffExpense = world.expense[month][EXPENSE_STAFF];
    const int trainingAttribute = world.manager.attributes[ATTRIBUTE_TRAINING];

    int total = 0;
    for (int t = 0; t < TRAINING_TYPES; ++t) total += allocation[t];

    // Skills fade a little every month; good equipment slows that, lavish equipment even
    // turns it round.
    const float decay = static_cast<float>(3 - equipmentExpense / 10);
    for (int s : trainedSkill) b.skill[s] -= decay / 40.0f;

    for (int t = 0; t < TRAINING_TYPES; ++t) {
        int q = R(30) + 75;
        // A skill gains only while it is below a fresh draw R(169), so high skills improve less
        // often. Worked: 5 points with attribute 10 and q of 100 add 0.5.
        int g = R(169);
        float& skill = b.skill[trainedSkill[t]];
        if (skill < g) skill += static_cast<float>(allocation[t] * trainingAttribute) / q;
    }
    // The cap comes after both the decay and the gains, so neither lavish equipment nor training
    // lifts a skill past its potential.
    for (int s : trainedSkill)
        b.skill[s] = std::min(b.skill[s], static_cast<float>(b.potential[s]));

    // Light training has only the rank chance, R(50) < rank + 5. Heavier training also wins a
    // point when R(4) is at most the staff expense.
    if (total < LIGHT_TRAINING_BELOW) {
        if (R(50) < b.rank + 5) ++b.fitness;
    } else if (R(4) <= staffExpense || R(50) < b.rank + 5) {
        ++b.fitness;
    }
    // Fitness only rises here, by one at most a month, and is held to 10.
    b.fitness = static_cast<int16_t>(std::min<int>(b.fitness, MAX_FITNESS));
}
