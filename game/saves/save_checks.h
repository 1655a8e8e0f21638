// SPDX-License-Identifier: GPL-3.0-or-later
/** @file save_checks.h Whether loaded tables are a game this build can run: every stored
 *  value within the range the game's rules keep it in, and the values that refer to each
 *  other in agreement, so no rule can be led outside a table. */
#pragma once
#include <string>

struct World;
struct SavedFightValues;

// True when every stored value is in range and agrees with the others; otherwise false and
// a sentence on the first value that does not.
bool CheckLoadedWorld(const World& w, std::string& problem);
// The same with the fight's stored values.
bool CheckLoadedSlot(const World& w, const SavedFightValues& fight, std::string& problem);
