// SPDX-License-Identifier: GPL-3.0-or-later
/** @file generate.h Making a new world: the manager and the books reset, 2500 boxers with
 *  bodies, nations, names and skills, every category ranked and a past invented for all. */
#pragma once
#include <string>

struct WorldData;

// Reads the data files beside the program and builds a new world from them. When the data
// cannot make a world (see CheckWorldData) it shows a clear message, leaves the world as it
// was and returns false.
bool GenerateWorld();

// The same from the data files of another folder (tests, tools).
bool GenerateWorldFromFolder(const std::string& dataFolder);

// Builds the world from data already read and checked.
void BuildWorld(const WorldData& data);
// Only the data's tables into the world (nations, categories, name pools), the per-category
// counters reset: what BuildWorld does before it makes the boxers.
void TakeWorldData(const WorldData& data);

// Rewrites boxer index as a new free agent aged 16 .. 16 + ageSpan.
void CreateBoxer(int index, int ageSpan);

// Draws the first name and surname of the boxer from the culture of his nation.
void PickBoxerName(int index);

// Nations whose boxers take the portraits with darker skin tones.
bool NationUsesDarkPortraits(int nation);
