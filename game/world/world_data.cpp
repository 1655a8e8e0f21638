// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_data.cpp Reading and checking the nation, weight and name files. */
#include "game/world/world_data.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/ini.h"

// clang-format off
constexpr NameFile nameFiles[NAME_FILE_COUNT] = {
    {"chinese-name.ini",     false, CULTURE_CHINESE,  19},
    {"east-name.ini",        false, CULTURE_EAST,     62},
    {"east-surname.ini",     true,  CULTURE_EAST,     87},
    {"english-name.ini",     false, CULTURE_ENGLISH,  19},
    {"english-surname.ini",  true,  CULTURE_ENGLISH,  3589},
    {"french-name.ini",      false, CULTURE_FRENCH,   19},
    {"french-surname.ini",   true,  CULTURE_FRENCH,   509},
    {"german-name.ini",      false, CULTURE_GERMAN,   19},
    {"german-surname.ini",   true,  CULTURE_GERMAN,   462},
    {"holland-name.ini",     false, CULTURE_HOLLAND,  42},
    {"holland-surname.ini",  true,  CULTURE_HOLLAND,  59},
    {"italian-name.ini",     false, CULTURE_ITALIAN,  169},
    {"italian-surname.ini",  true,  CULTURE_ITALIAN,  249},
    {"japanese-name.ini",    false, CULTURE_JAPANESE, 19},
    {"japanese-surname.ini", true,  CULTURE_JAPANESE, 29},
    {"spanish-name.ini",     false, CULTURE_SPANISH,  19},
    {"spanish-surname.ini",  true,  CULTURE_SPANISH,  637},
};
// clang-format on

namespace {

// Sums the section counts of the name files that fill one pool; being constexpr, it lets the
// asserts below check the table when compiling.
constexpr int SectionTotal(bool surnames) {
    int total = 0;
    for (const NameFile& f : nameFiles) total += f.surnames == surnames ? f.sections : 0;
    return total;
}
// Strictly below, because each pool fills from entry 1: with a total of T sections the last entry
// written is pool[T], which needs a pool size of at least T + 1.
static_assert(SectionTotal(false) < FIRST_NAME_POOL_SIZE, "first-name pool too small");
static_assert(SectionTotal(true) < SURNAME_POOL_SIZE, "surname pool too small");

// Nations whose boxers take names of a culture other than English, the default.
struct CultureNations {
    int culture;
    // A list shorter than eleven leaves its remaining slots 0, which CultureOfNation skips.
    int nations[11];
};
// clang-format off
const CultureNations cultureNations[] = {
    {CULTURE_SPANISH,  {1, 5, 10, 11, 13, 33, 41, 43, 48, 57, 58}},
    {CULTURE_GERMAN,   {3, 21, 51}},
    {CULTURE_FRENCH,   {4, 7, 20, 23, 34, 40, 53}},
    {CULTURE_EAST,     {6, 12, 14, 22, 26, 32, 42, 44, 45, 47, 55}},
    {CULTURE_CHINESE,  {9}},
    {CULTURE_HOLLAND,  {25}},
    {CULTURE_ITALIAN,  {29}},
    {CULTURE_JAPANESE, {31}},
};
// clang-format on

const char* const cultureNames[CULTURE_COUNT + 1] = {
    "",       "chinese", "east",    "english",  "french",
    "german", "holland", "italian", "japanese", "spanish",
};

// Adds a slash only when a folder is given, so an empty folder leaves the bare file name.
std::string PathIn(const std::string& folder, const char* file) {
    return folder.empty() ? std::string(file) : folder + "/" + file;
}

// Sections are named by their number, so section 3 is read from "[3]".
void ReadText(const KIniFile& ini, int section, const char* key, char* destination, int size) {
    char name[16];
    std::snprintf(name, sizeof name, "%d", section);
    ini.ReadString(name, key, destination, size);
}

// Reads with a default of 0 and narrows the result to 16 bits.
int16_t ReadNumber(const KIniFile& ini, int section, const char* key) {
    char name[16];
    std::snprintf(name, sizeof name, "%d", section);
    return static_cast<int16_t>(ini.ReadInt(name, key, 0));
}

// Gives a file name for a message; the fallback wording is used when no table row has this culture
// and pool.
const char* FileOfCulture(int culture, bool surnames) {
    for (const NameFile& f : nameFiles) {
        if (f.culture == culture && f.surnames == surnames) return f.fileName;
    }
    return surnames ? "a surname file" : "a first-name file";
}

// Scans entries 1 to count, the filled part of the pool; an entry whose name is empty does not
// count.
bool PoolHasName(const NameEntry* pool, int count, int culture) {
    for (int i = 1; i <= count; ++i) {
        if (pool[i].culture == culture && pool[i].name[0] != '\0') return true;
    }
    return false;
}

} // namespace

// Numbers files as WorldDataFile does: 0 and 1 are the nation and weight files and 2 onward index
// nameFiles, so file 4 is nameFiles[2]; any other number gives an empty name.
const char* WorldDataFileName(int file) {
    if (file == WORLD_FILE_NATIONS) return "nation.ini";
    if (file == WORLD_FILE_WEIGHTS) return "weights.ini";
    if (file >= WORLD_FILE_NAMES && file < WORLD_DATA_FILE_COUNT)
        return nameFiles[file - WORLD_FILE_NAMES].fileName;
    return "";
}

// Nations and categories are read into the entry whose index equals the section number, so entry 0
// of each array is never written; a name file's entries go after those of the earlier files of the
// same pool.
void ReadWorldDataFile(const std::string& dataFolder, int file, WorldData& data) {
    KIniFile ini;
    ini.Open(PathIn(dataFolder, WorldDataFileName(file)).c_str());
    if (file == WORLD_FILE_NATIONS) {
        for (int n = 1; n <= NATION_COUNT; ++n) {
            Nation& nation = data.nations[n];
            ReadText(ini, n, "Long", nation.longName, NAME_LENGTH + 1);
            ReadText(ini, n, "Short", nation.shortName, SHORT_NATION_LENGTH + 1);
            nation.data1 = ReadNumber(ini, n, "Data1");
            nation.data2 = ReadNumber(ini, n, "Data2");
        }
        return;
    }
    if (file == WORLD_FILE_WEIGHTS) {
        for (int k = 1; k <= CATEGORY_COUNT; ++k) {
            WeightCategory& category = data.categories[k];
            ReadText(ini, k, "N", category.name, NAME_LENGTH + 1);
            ReadText(ini, k, "S", category.shortName, NAME_LENGTH + 1);
            category.limitLbs = ReadNumber(ini, k, "W");
        }
        return;
    }
    // Any other file number returns here, after the open, with nothing read.
    if (file < WORLD_FILE_NAMES || file >= WORLD_DATA_FILE_COUNT) return;
    // Each pool fills from entry 1 across the name files in their order, so a file's first
    // entry follows from the section counts of the files before it.
    const NameFile& f = nameFiles[file - WORLD_FILE_NAMES];
    // For english-surname.ini (file 6, table row 4), the only surname row before it is
    // east-surname.ini with 87 sections, so count starts at 87 and its names fill entries 88 to
    // 3676.
    int count = 0;
    for (int before = 0; before < file - WORLD_FILE_NAMES; ++before)
        count += nameFiles[before].surnames == f.surnames ? nameFiles[before].sections : 0;
    NameEntry* pool = f.surnames ? data.surnames : data.firstNames;
    for (int section = 1; section <= f.sections; ++section) {
        // Pre-increment, so the first entry written is count + 1.
        NameEntry& entry = pool[++count];
        ReadText(ini, section, "N", entry.name, NAME_LENGTH + 1);
        // Each entry records the culture of its file, which PoolHasName matches on.
        entry.culture = static_cast<int16_t>(f.culture);
    }
    int16_t& poolCount = f.surnames ? data.surnameCount : data.firstNameCount;
    // Keeps the larger of the old count and this file's last entry, so reading an earlier file
    // alone later does not shrink a pool already filled by later files.
    poolCount = static_cast<int16_t>(std::max<int>(poolCount, count));
}

void ReadWorldData(const std::string& dataFolder, WorldData& data) {
    // Zeroing first makes both pool counts start at 0 and leaves the entries no file fills, such
    // as entry 0, at zero.
    std::memset(&data, 0, sizeof data);
    for (int file = 0; file < WORLD_DATA_FILE_COUNT; ++file)
        ReadWorldDataFile(dataFolder, file, data);
}

bool CheckWorldData(const WorldData& data, std::string& problem) {
    bool light = false;
    bool heavy = false;
    for (int n = 1; n <= NATION_COUNT; ++n) {
        // light follows Data1 and heavy Data2, as the message below names them.
        light = light || data.nations[n].data1 > 0;
        heavy = heavy || data.nations[n].data2 > 0;
    }
    // With light set and heavy not, the message names Data2 and categories 1 to 4; whenever Data1
    // is missing it names Data1, so with both missing Data1 is reported.
    if (!light || !heavy) {
        problem = std::string("data/nation.ini gives no nation a weight (") +
                  (light ? "Data2" : "Data1") + ") for the boxers of categories " +
                  (light ? "1 to 4" : "5 to 17") + ", so no nation can be drawn for them.";
        return false;
    }

    for (int n = 1; n <= NATION_COUNT; ++n) {
        // Only a nation with a positive weight in either key can be drawn, so only such nations
        // need names.
        if (data.nations[n].data1 <= 0 && data.nations[n].data2 <= 0) continue;
        int culture = CultureOfNation(n);
        // Boxers of the Chinese culture need only a first name.
        bool needsSurname = culture != CULTURE_CHINESE;
        const char* lacking = nullptr;
        // First names are checked before surnames, so a message names a single file.
        if (!PoolHasName(data.firstNames, data.firstNameCount, culture)) {
            lacking = FileOfCulture(culture, false);
        } else if (needsSurname && !PoolHasName(data.surnames, data.surnameCount, culture)) {
            lacking = FileOfCulture(culture, true);
        }
        if (lacking) {
            problem = std::string("data/") + lacking + " holds no names of the " +
                      cultureNames[culture] + " culture, which the boxers of nation " +
                      std::to_string(n) + " need.";
            return false;
        }
    }
    return true;
}

// Returns the culture of the first list that holds the nation; a nation in no list, such as 2,
// gets English.
int CultureOfNation(int nation) {
    for (const CultureNations& c : cultureNations) {
        for (int n : c.nations) {
            // Skipping 0 keeps the zero padding of short lists from matching nation 0.
            if (n != 0 && n == nation) return c.culture;
        }
    }
    return CULTURE_ENGLISH;
}

// A culture outside the table gives "", the same text as entry 0.
const char* CultureName(int culture) {
    return culture >= 0 && culture <= CULTURE_COUNT ? cultureNames[culture] : "";
}
