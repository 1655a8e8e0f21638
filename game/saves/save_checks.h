// SPDX-License-Identifier: GPL-3.0-or-later
/** @file save_checks.h Whether loaded tables are a game this build can run: every stored
 *  index within its table, so no rule can be led outside one. */
#pragma once
#include <string>

struct World;

// True when every stored index and count is in range; otherwise false and a sentence on the
// first value that is not.
bool CheckLoadedWorld(const World& w, std::string& problem);
