// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_data_check.h Whether the world's data files are whole, before the game starts
 *  on them: a missing or damaged file is named with what is wrong in it. */
#pragma once
#include <string>

// Every nation with its two names and weights 0..10, every weight category with its names
// and a limit below the heavier one's, every name file with a name in each of its sections,
// all lines ended as the reader needs them; then what CheckWorldData asks. False with one
// sentence naming the file and the entry.
bool CheckWorldDataFiles(const std::string& dataFolder, std::string& problem);

// One of the files alone (numbered as WorldDataFile), without what CheckWorldData asks of
// them all together.
bool CheckWorldDataFile(const std::string& dataFolder, int file, std::string& problem);
