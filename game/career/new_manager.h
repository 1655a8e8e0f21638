// SPDX-License-Identifier: GPL-3.0-or-later
/** @file new_manager.h The rules of the new-manager screen and of the quick start. */
#pragma once

constexpr int ATTRIBUTE_POOL_AT_RESET = 20;
constexpr int QUICK_START_POINTS = 21;

struct NewManager {
    int pool = ATTRIBUTE_POOL_AT_RESET; // unspent attribute points
};
extern NewManager newManager;

// The reset button: age 25, "New Manager", a random nation, attributes 1, pool 20, money
// 225 and a stable of two.
void ResetNewManager();

// The age buttons; the starting cash and stable size follow the age. False when refused.
bool StepManagerAge(int step);
// Starting cash and stable size of an age.
int StartingCashForAge(int age);
int StableSizeForAge(int age);

// The attribute buttons. False when refused.
bool RaiseManagerAttribute(int attribute);
bool LowerManagerAttribute(int attribute);

// The confirm button: only with the pool spent; draws the starting stable. False when refused.
bool ConfirmNewManager();

// The title screen's quick start: a random name, 21 points dealt at random, the starting
// stable.
void QuickStart();
