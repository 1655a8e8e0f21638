// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_json.h The whole world as JSON, for the simulator and for tests that compare
 *  two worlds field by field. */
#pragma once
#include <string>

// Every boxer with every field, the categories, the nations, the name-pool counts, the
// manager, money, calendar and books. Texts are converted to UTF-8.
std::string WorldToJson();
