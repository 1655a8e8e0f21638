// SPDX-License-Identifier: GPL-3.0-or-later
/** @file training.h Spreading a boxer's 25 training points, and what a month of training
 *  does to him. */
#pragma once

constexpr int TRAINING_POINTS = 25;
constexpr int MAX_POINTS_PER_TYPE = 9;

// The skill each training type trains, in allocation order.
int SkillOfTrainingType(int type);

// The buttons of the training tab; false when refused (nothing changes).
bool RaiseTraining(int slot, int type);
bool LowerTraining(int slot, int type);
void ResetTraining(int slot);

// The month-end training of a stable slot: decay by the equipment spent, gains by the
// allocation and the manager's training attribute, then fitness.
void MonthlyTraining(int slot);
