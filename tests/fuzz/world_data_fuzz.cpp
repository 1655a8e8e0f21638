// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_data_fuzz.cpp libFuzzer target: the world's data files with one of them
 *  replaced by any bytes (the first byte picks which). Neither the check before the game
 *  starts nor the reading fails to decide; boxers made from data the lenient check lets
 *  through are made in bounded time; and from data the start-up check accepts, every boxer
 *  made has each value in the range a save is checked against, with real names. */
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/saves/save_ranges.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "game/world/world_data.h"
#include "game/world/world_data_check.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Spill(const std::string& path, const char* data, size_t size) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
}

// A copy of the shipped files in a folder of this process's own, in memory where the system
// offers one; the originals kept to put back after each input, and what they read as.
struct Folder {
    std::string path;
    std::string originals[WORLD_DATA_FILE_COUNT];
    std::unique_ptr<WorldData> shipped = std::make_unique<WorldData>();
    Folder() {
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/korvanta_world_fuzz_XXXXXX"
                                                            : "/tmp/korvanta_world_fuzz_XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
        for (int i = 0; i < WORLD_DATA_FILE_COUNT; ++i) {
            originals[i] = Slurp(std::string(KORVANTA_SOURCE_DIR "/data/") + WorldDataFileName(i));
            Spill(File(i), originals[i].data(), originals[i].size());
        }
        ReadWorldData(path, *shipped);
        std::string problem;
        if (!CheckWorldDataFiles(path, problem)) std::abort(); // the shipped data is whole
    }
    ~Folder() {
        for (int i = 0; i < WORLD_DATA_FILE_COUNT; ++i) std::remove(File(i).c_str());
        rmdir(path.c_str());
    }
    std::string File(int i) const { return path + "/" + WorldDataFileName(i); }
};

// One boxer of each category, then one made as the month advance makes newcomers.
constexpr int SAMPLE_BOXERS = CATEGORY_COUNT + 1;

void MakeSampleBoxers() {
    for (int k = 1; k <= CATEGORY_COUNT; ++k) {
        for (int j = 1; j <= CATEGORY_COUNT; ++j)
            world.categoryCounters[j] = j < k ? BOXERS_PER_CATEGORY_AT_START : 0;
        CreateBoxer(k - 1, 23);
    }
    for (int j = 1; j <= CATEGORY_COUNT; ++j)
        world.categoryCounters[j] = BOXERS_PER_CATEGORY_AT_START;
    CreateBoxer(CATEGORY_COUNT, 3);
}

void CheckSampleBoxers() {
    ForEachStoredRange(world, nullptr, [](const StoredRange& r) {
        if (!r.record || std::string(r.record) != "boxer" || r.index >= SAMPLE_BOXERS) return;
        double value = StoredNumber(r);
        if (!(value >= r.lo && value <= r.hi)) std::abort();
    });
    for (int i = 0; i < SAMPLE_BOXERS; ++i) {
        const BoxerRecord& b = world.boxers[i];
        if (world.firstNames[b.firstName].name[0] == '\0') std::abort();
        if (CultureOfNation(b.nation) != CULTURE_CHINESE &&
            world.surnames[b.lastName].name[0] == '\0')
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    static unsigned inputs = 0;
    if (size == 0) return 0;
    const int index = data[0] % WORLD_DATA_FILE_COUNT;
    Spill(folder.File(index), reinterpret_cast<const char*>(data + 1), size - 1);

    // Only the damaged file is read again: every file fills entries of its own, so this is
    // what reading them all gives (checked in full now and then).
    auto read = std::make_unique<WorldData>(*folder.shipped);
    ReadWorldDataFile(folder.path, index, *read);
    std::string problem;
    const bool fileWhole = CheckWorldDataFile(folder.path, index, problem);
    if (!fileWhole && problem.empty()) std::abort();
    std::string lenient;
    const bool drawable = CheckWorldData(*read, lenient);
    const bool whole = fileWhole && drawable;
    if (++inputs % 64 == 0) {
        auto full = std::make_unique<WorldData>();
        ReadWorldData(folder.path, *full);
        if (std::memcmp(full.get(), read.get(), sizeof(WorldData)) != 0) std::abort();
        if (CheckWorldDataFiles(folder.path, problem) != whole) std::abort();
    }
    if (drawable) {
        Srand(static_cast<uint32_t>(size));
        TakeWorldData(*read);
        MakeSampleBoxers();
        if (whole) CheckSampleBoxers();
    }
    Spill(folder.File(index), folder.originals[index].data(), folder.originals[index].size());
    return 0;
}
