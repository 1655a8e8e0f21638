// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_data.h The world's data files: nations, weight categories and the name
 *  pools, read into a staging copy and checked before a new world uses them. */
#pragma once
#include <string>

#include "game/world/world.h"

struct NameFile {
    const char* fileName; // inside the data folder
    bool surnames;        // which pool it fills
    int culture;
    int sections;
};

constexpr int NAME_FILE_COUNT = 17;
// In the order they are read: each pool fills from entry 1 upward across this table.
extern const NameFile nameFiles[NAME_FILE_COUNT];

struct WorldData {
    Nation nations[NATION_COUNT + 1];
    WeightCategory categories[CATEGORY_COUNT + 1];
    NameEntry firstNames[FIRST_NAME_POOL_SIZE];
    NameEntry surnames[SURNAME_POOL_SIZE];
    int16_t firstNameCount;
    int16_t surnameCount;
};

// Reads every file from the folder. A missing file, section or key leaves an empty text
// or a 0, as the game has always read them; nothing is reported here.
void ReadWorldData(const std::string& dataFolder, WorldData& data);

// The files in the order they are read: the nations, the weights, then the name files.
enum WorldDataFile { WORLD_FILE_NATIONS, WORLD_FILE_WEIGHTS, WORLD_FILE_NAMES };
constexpr int WORLD_DATA_FILE_COUNT = WORLD_FILE_NAMES + NAME_FILE_COUNT;
const char* WorldDataFileName(int file);
// Reads one of them over the entries it fills; reading each in turn into zeroed data is
// ReadWorldData.
void ReadWorldDataFile(const std::string& dataFolder, int file, WorldData& data);

// Whether a world can be drawn from the data: some nation weighs in each group of
// categories, and every nation that can be drawn has names of its culture. The message
// names the file to mend and the group or culture it lacks.
bool CheckWorldData(const WorldData& data, std::string& problem);

// The name culture of a nation's boxers.
int CultureOfNation(int nation);
const char* CultureName(int culture);
