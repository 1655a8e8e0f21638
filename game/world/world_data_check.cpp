// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_data_check.cpp Whether the world's data files are whole, entry by entry: the
 *  game refuses to start on a file it would otherwise read as an empty world. */
#include "game/world/world_data_check.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/data_path.h"
#include "engine/ini.h"
#include "game/world/world_data.h"

namespace {

constexpr int MAX_NATION_WEIGHT = 10; // a nation is drawn when R(10) is below its weight
// The lightest boxers weigh up to nine pounds under the lightest limit; they must still
// weigh something.
constexpr int LIGHTEST_LIMIT = 10;
// CheckWeights starts its comparison one above this, so category 1 needs no heavier category
// before it.
constexpr int HEAVIEST_LIMIT = 1000;

std::string PathIn(const std::string& folder, const char* file) {
    return folder.empty() ? std::string(file) : folder + "/" + file;
}

// One data file under check: Open must succeed before Text or Number is used, and each failure
// fills problem with a sentence that names path.
class FileCheck {
public:
    FileCheck(const std::string& folder, const char* name) : path(PathIn(folder, name)) {}

    // Opens the file; false with the reason when it is missing, unreadable or empty.
    bool Open(std::string& problem) {
        // Checks that the path resolves to a file before opening it, so a missing file and an
        // unreadable one get different messages.
        if (ResolveDataPath(path.c_str()).empty()) {
            problem = path + " is missing.";
            return false;
        }
        if (!ini.Open(path.c_str())) {
            problem = path + " cannot be read or is empty.";
            return false;
        }
        return true;
    }

    // The value of key in section n: present, not empty, one line of printable text.
    bool Text(int n, const char* key, const char* what, char* value, int size,
              std::string& problem) const {
        char section[16];
        std::snprintf(section, sizeof section, "%d", n);
        // A value that starts with a line end is taken as empty, as is a key the reader does not
        // return.
        if (!ini.ReadString(section, key, value, size) || value[0] == '\0' || value[0] == '\r' ||
            value[0] == '\n') {
            problem = path + " has no " + what + " (key " + key + " of section [" + section +
                      "]): the file is damaged or cut short.";
            return false;
        }
        // Any byte below a space fails, including a carriage return or tab left inside the value;
        // the cast keeps bytes from 0x80 up, which a signed char would hold as negative, from
        // being taken as control bytes.
        for (const char* c = value; *c != '\0'; ++c) {
            if (static_cast<unsigned char>(*c) < ' ') {
                problem = path + ": " + what + " runs over its line end; every line of the " +
                          "file must end with a carriage return and a line feed.";
                return false;
            }
        }
        return true;
    }

    // A whole number lo..hi, written with digits only.
    bool Number(int n, const char* key, const char* what, int lo, int hi, int& number,
                std::string& problem) const {
        char value[32];
        // Goes through Text first, so an empty value or one with control bytes gets Text's message
        // rather than a number message.
        if (!Text(n, key, what, value, sizeof value, problem)) return false;
        char* end = nullptr;
        long parsed = std::strtol(value, &end, 10);
        // end == value means no digit was read and a non-NUL end means text after the number, so
        // "7" passes while "7x" fails; the range test then rejects, say, 11 for a nation weight.
        if (end == value || *end != '\0' || parsed < lo || parsed > hi) {
            problem = path + ": " + what + " (" + key + ") is \"" + value +
                      "\", not a whole number from " + std::to_string(lo) + " to " +
                      std::to_string(hi) + ".";
            return false;
        }
        number = static_cast<int>(parsed);
        return true;
    }

private:
    std::string path;
    KIniFile ini;
};

// Stops at the first problem; the names and weights read here are only checked, not kept.
bool CheckNations(const std::string& folder, std::string& problem) {
    FileCheck file(folder, "nation.ini");
    if (!file.Open(problem)) return false;
    for (int n = 1; n <= NATION_COUNT; ++n) {
        std::string nation = "nation " + std::to_string(n) + "'s ";
        char text[NAME_LENGTH + 1];
        int weight;
        if (!file.Text(n, "Long", (nation + "name").c_str(), text, sizeof text, problem) ||
            !file.Text(n, "Short", (nation + "short name").c_str(), text, sizeof text, problem) ||
            !file.Number(n, "Data1", (nation + "weight for categories 5 to 17").c_str(), 0,
                         MAX_NATION_WEIGHT, weight, problem) ||
            !file.Number(n, "Data2", (nation + "weight for categories 1 to 4").c_str(), 0,
                         MAX_NATION_WEIGHT, weight, problem))
            return false;
    }
    return true;
}

bool CheckWeights(const std::string& folder, std::string& problem) {
    FileCheck file(folder, "weights.ini");
    if (!file.Open(problem)) return false;
    // Limits must fall strictly from category 1 down: 1000, 200, 175 passes, while 175 after 175
    // fails. Starting one above HEAVIEST_LIMIT lets category 1 take any limit its range allows.
    int heavier = HEAVIEST_LIMIT + 1;
    for (int k = 1; k <= CATEGORY_COUNT; ++k) {
        std::string category = "category " + std::to_string(k) + "'s ";
        char text[NAME_LENGTH + 1];
        int limit;
        if (!file.Text(k, "N", (category + "name").c_str(), text, sizeof text, problem) ||
            !file.Text(k, "S", (category + "short name").c_str(), text, sizeof text, problem) ||
            !file.Number(k, "W", (category + "limit").c_str(), LIGHTEST_LIMIT, HEAVIEST_LIMIT,
                         limit, problem))
            return false;
        // Each boxer's weight is drawn between his limit and the next lighter one.
        if (limit >= heavier) {
            // FileCheck keeps its path private, so the path is built again here for the message.
            problem = PathIn(folder, "weights.ini") + ": the limit of category " +
                      std::to_string(k) + " (" + std::to_string(limit) +
                      " lbs) is not below that of category " + std::to_string(k - 1) + " (" +
                      std::to_string(heavier) + " lbs).";
            return false;
        }
        heavier = limit;
    }
    return true;
}

bool CheckNameFile(const std::string& folder, const NameFile& f, std::string& problem) {
    FileCheck file(folder, f.fileName);
    if (!file.Open(problem)) return false;
    // Each section 1..f.sections needs a nonempty N, the same sections ReadWorldDataFile reads.
    for (int section = 1; section <= f.sections; ++section) {
        char name[NAME_LENGTH + 1];
        std::string what = "name " + std::to_string(section) + " of " + std::to_string(f.sections);
        if (!file.Text(section, "N", what.c_str(), name, sizeof name, problem)) return false;
    }
    return true;
}

} // namespace

bool CheckWorldDataFile(const std::string& dataFolder, int file, std::string& problem) {
    // Rejects numbers outside the table before nameFiles is indexed below.
    if (file < 0 || file >= WORLD_DATA_FILE_COUNT) {
        problem = "there is no world data file " + std::to_string(file) + ".";
        return false;
    }
    if (file == WORLD_FILE_NATIONS) return CheckNations(dataFolder, problem);
    if (file == WORLD_FILE_WEIGHTS) return CheckWeights(dataFolder, problem);
    // Numbers from 2 up map to nameFiles rows, as in WorldDataFileName.
    return CheckNameFile(dataFolder, nameFiles[file - WORLD_FILE_NAMES], problem);
}

bool CheckWorldDataFiles(const std::string& dataFolder, std::string& problem) {
    // Stops at the first file with a problem, so problem holds one sentence.
    for (int file = 0; file < WORLD_DATA_FILE_COUNT; ++file)
        if (!CheckWorldDataFile(dataFolder, file, problem)) return false;
    // Each file has passed its own check before the data is read; WorldData holds both whole name
    // pools, so it is allocated rather than kept on the stack.
    auto data = std::make_unique<WorldData>();
    ReadWorldData(dataFolder, *data);
    return CheckWorldData(*data, problem);
}
