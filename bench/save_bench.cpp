// SPDX-License-Identifier: GPL-3.0-or-later
/** @file save_bench.cpp Saving and loading a slot, from the world tables to the disk and back. */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "game/fight/fight_archive.h"
#include "game/saves/archive_file.h"
#include "game/saves/autosave.h"
#include "game/saves/save_slot.h"
#include "game/sim/career_driver.h"
#include "game/world/generate.h"
#include "game/world/random.h"

namespace {

// The slots go to a private folder, never the player's own.
void UseScratchFolder() {
    static std::string home =
        (std::filesystem::temp_directory_path() / ("korvanta-bench-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    Srand(1);
    GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data");
}

void SaveASlot(benchmark::State& state) {
    UseScratchFolder();
    for (auto _ : state) benchmark::DoNotOptimize(SaveSlot(0));
}
BENCHMARK(SaveASlot)->Unit(benchmark::kMillisecond);

void LoadASlot(benchmark::State& state) {
    UseScratchFolder();
    SaveSlot(0);
    for (auto _ : state) benchmark::DoNotOptimize(LoadSlot(0));
}
BENCHMARK(LoadASlot)->Unit(benchmark::kMillisecond);

// The month advance's autosave: three readable autosaves listed for the serial, then the
// newest written over the oldest, crash-safe — beside SaveASlot, its plain slot write.
void WriteAnAutosave(benchmark::State& state) {
    UseScratchFolder();
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(WriteAutosave(error));
}
BENCHMARK(WriteAnAutosave)->Unit(benchmark::kMillisecond);

// A full fight archive: the newest 40 fights, each of twelve rounds and 200 inputs.
void FillTheArchive() {
    fightArchive = FightArchive{};
    for (int i = 0; i < ARCHIVE_FIGHTS_KEPT; ++i) {
        ArchivedFight e;
        e.kind = ARCHIVED_WATCHED;
        e.fightIndex = static_cast<int16_t>(i);
        e.before = world.fights[i];
        e.before.boxerA = 0;
        e.before.boxerB = 1;
        e.after = e.before;
        e.boxerA = world.boxers[0];
        e.boxerB = world.boxers[1];
        e.roundCount = MAX_ROUNDS;
        e.inputs.resize(200, ArchivedInput{0, INPUT_SPEED, 1, 100});
        KeepArchivedFight(fightArchive, std::move(e));
    }
}

// WriteAnAutosave with a full archive written beside it.
void WriteAnAutosaveWithAFullArchive(benchmark::State& state) {
    UseScratchFolder();
    FillTheArchive();
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(WriteAutosave(error));
    fightArchive = FightArchive{};
}
BENCHMARK(WriteAnAutosaveWithAFullArchive)->Unit(benchmark::kMillisecond);

// A full archive's file image made and read back, checks and all, without the disk.
void MakeAndReadAFullArchive(benchmark::State& state) {
    UseScratchFolder();
    FillTheArchive();
    std::string problem;
    FightArchive read;
    for (auto _ : state) {
        const std::vector<uint8_t> image = MakeArchiveImage(fightArchive, 7);
        if (!ReadArchiveImage(image.data(), image.size(), 7, read, problem))
            state.SkipWithError(problem.c_str());
    }
    state.counters["bytes"] = static_cast<double>(MakeArchiveImage(fightArchive, 7).size());
    fightArchive = FightArchive{};
}
BENCHMARK(MakeAndReadAFullArchive)->Unit(benchmark::kMillisecond);

// What the next-month click adds to the month advance's frame: the autosave, then the ring
// read whole and checked to offer the undo.
void AutosaveAndOfferTheUndo(benchmark::State& state) {
    UseScratchFolder();
    std::string error;
    AutosaveSummary target;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteAutosave(error));
        benchmark::DoNotOptimize(FindUndoTarget(target));
    }
}
BENCHMARK(AutosaveAndOfferTheUndo)->Unit(benchmark::kMillisecond);

// The file image alone, without the disk.
void MakeAndCheckSlotImage(benchmark::State& state) {
    UseScratchFolder();
    std::string problem;
    for (auto _ : state) {
        std::vector<uint8_t> image = MakeSlotImage();
        benchmark::DoNotOptimize(LoadSlotImage(image.data(), image.size(), problem));
    }
}
BENCHMARK(MakeAndCheckSlotImage)->Unit(benchmark::kMillisecond);

// Slot 1 holds a career of two years played by the careful policy, fights and archive
// and all, saved once for every run of the benches below; slot 2 the same career with a full
// archive of the newest 40 fights beside it, as a player who watches his fights has.
void SaveACareer() {
    static bool saved = false;
    UseScratchFolder();
    if (saved) return;
    CareerDriver driver;
    Srand(5);
    world.month = 4;
    GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data");
    StartCareer(driver, 25);
    for (int month = 0; month < 24; ++month) {
        if (PlayCareerMonth(driver) != CareerEnd::PLAYING) break;
    }
    const FightArchive played = fightArchive;
    FillTheArchive();
    saved = SaveSlot(2);
    fightArchive = played;
    saved = saved && SaveSlot(1);
}

// The slot the benches below load: 1, or 2 with the full archive.
int CareerSlotOf(const benchmark::State& state) {
    return state.range(0) == 0 ? 1 : 2;
}

// Loading a career's slot as the options screen does: the file and its fight archive read,
// every value checked, the world replaced. Its ratio to LoadACareerSlotFloor (with the same
// argument) is the load's cost over the disk's.
void LoadACareerSlot(benchmark::State& state) {
    SaveACareer();
    const int slot = CareerSlotOf(state);
    for (auto _ : state) benchmark::DoNotOptimize(LoadSlot(slot));
    state.counters["archived_fights"] = static_cast<double>(fightArchive.fights.size());
}
BENCHMARK(LoadACareerSlot)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The slot's part of LoadACareerSlot alone: its image read into the world with every check,
// without the disk and without the archive beside it.
void LoadACareerSlotImage(benchmark::State& state) {
    SaveACareer();
    const std::vector<uint8_t> image = MakeSlotImage();
    std::string problem;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadSlotImage(image.data(), image.size(), problem));
}
BENCHMARK(LoadACareerSlotImage)->Unit(benchmark::kMicrosecond);

// The floor of a load: the same two files opened and read whole into memory, nothing more.
void LoadACareerSlotFloor(benchmark::State& state) {
    SaveACareer();
    const int slot = CareerSlotOf(state);
    const std::string paths[] = {SlotPath(slot), ArchivePathBeside(SlotPath(slot))};
    std::vector<uint8_t> bytes;
    size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const std::string& path : paths) {
            FILE* file = std::fopen(path.c_str(), "rb");
            if (file == nullptr) continue;
            std::fseek(file, 0, SEEK_END);
            bytes.resize(static_cast<size_t>(std::ftell(file)));
            std::rewind(file);
            total += std::fread(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    state.counters["bytes"] = static_cast<double>(total);
}
BENCHMARK(LoadACareerSlotFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
