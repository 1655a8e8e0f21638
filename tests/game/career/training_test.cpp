// SPDX-License-Identifier: GPL-3.0-or-later
// Training points: the caps of the buttons and what a month of training does.
#include <gtest/gtest.h>

#include "career_world.h"
#include "game/career/training.h"
#include "game/world/world.h"

using career_test::WorldWithStable;

TEST(TrainingButtons, NoTypeTakesMoreThanNinePoints) {
    WorldWithStable(1, {10});
    int given = 0;
    for (int type = 0; type < TRAINING_TYPES; ++type) {
        while (RaiseTraining(0, type)) ++given;
    }
    EXPECT_EQ(given, 25);
    EXPECT_EQ(world.trainingPool[0], 0);
    EXPECT_EQ(world.trainingAllocation[0][0], 9);
    EXPECT_EQ(world.trainingAllocation[0][1], 9);
    EXPECT_EQ(world.trainingAllocation[0][2], 7);
    EXPECT_FALSE(RaiseTraining(0, 3)); // the pool is empty

    EXPECT_TRUE(LowerTraining(0, 2));
    EXPECT_EQ(world.trainingPool[0], 1);
    EXPECT_FALSE(LowerTraining(0, 5)); // nothing to take away
    EXPECT_FALSE(RaiseTraining(0, 0)); // already nine

    ResetTraining(0);
    EXPECT_EQ(world.trainingPool[0], 25);
    for (int16_t points : world.trainingAllocation[0]) EXPECT_EQ(points, 0);
    EXPECT_FALSE(RaiseTraining(6, 0));
    EXPECT_FALSE(RaiseTraining(0, 6));
}

TEST(MonthlyTraining, EquipmentSetsTheDecay) {
    WorldWithStable(2, {20});
    BoxerRecord& b = world.boxers[20];
    // Skills of 180 are above any gain's reach (R(169) is at most 168): only the decay
    // moves them.
    for (int s = 0; s < SKILL_COUNT; ++s) b.potential[s] = 200;
    for (float& s : b.skill) s = 180;
    world.expense[world.month][1] = 10;
    MonthlyTraining(0);
    EXPECT_NEAR(b.skill[STRENGTH], 180 - 0.05f, 0.0001);
    EXPECT_FLOAT_EQ(b.skill[CHARISMA], 180); // charisma is not trained and does not fade

    world.expense[world.month][1] = 30;
    for (float& s : b.skill) s = 180;
    MonthlyTraining(0);
    EXPECT_FLOAT_EQ(b.skill[TECHNIQUE], 180);
    // However hard he trains.
    for (int type = 0; type < TRAINING_TYPES; ++type) world.trainingAllocation[0][type] = 4;
    world.manager.attributes[ATTRIBUTE_TRAINING] = 9;
    MonthlyTraining(0);
    EXPECT_FLOAT_EQ(b.skill[STAMINA], 180);
}

TEST(MonthlyTraining, TrainingRaisesSkillsUpToThePotentialOnly) {
    WorldWithStable(3, {30});
    BoxerRecord& b = world.boxers[30];
    world.expense[world.month][1] = 30; // no decay
    world.manager.attributes[ATTRIBUTE_TRAINING] = 5;
    for (int type = 0; type < TRAINING_TYPES; ++type) world.trainingAllocation[0][type] = 4;
    for (int s = 0; s < SKILL_COUNT; ++s) {
        b.skill[s] = 20;
        b.potential[s] = 21;
    }
    for (int month = 0; month < 24; ++month) MonthlyTraining(0);
    for (int type = 0; type < TRAINING_TYPES; ++type) {
        int s = SkillOfTrainingType(type);
        EXPECT_FLOAT_EQ(b.skill[s], 21) << "skill " << s;
    }
    EXPECT_FLOAT_EQ(b.skill[CHARISMA], 20);
    EXPECT_LE(b.fitness, 10);
}
