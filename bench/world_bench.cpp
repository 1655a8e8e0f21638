// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_bench.cpp How long a new world takes, from reading the data files on, and
 *  what ranking every category costs. */
#include <benchmark/benchmark.h>

#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/ranking.h"
#include "game/world/world.h"
#include "game/world/world_data.h"

namespace {

const char dataFolder[] = KORVANTA_SOURCE_DIR "/data";

// The whole of a new world as the game makes it: every data file read and indexed, 2500
// boxers drawn, 17 categories ranked, the past careers invented.
void GenerateWorldFromDataFiles(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) {
        Srand(seed++);
        bool made = GenerateWorldFromFolder(dataFolder);
        benchmark::DoNotOptimize(made);
        benchmark::DoNotOptimize(world.boxers[BOXER_COUNT - 1].value);
    }
}
BENCHMARK(GenerateWorldFromDataFiles)->Unit(benchmark::kMillisecond);

// Reading and checking the data files alone.
void ReadAllWorldDataFiles(benchmark::State& state) {
    static WorldData data;
    for (auto _ : state) {
        ReadWorldData(dataFolder, data);
        benchmark::DoNotOptimize(data.surnameCount);
    }
}
BENCHMARK(ReadAllWorldDataFiles)->Unit(benchmark::kMillisecond);

// The drawing alone, from data already in memory.
void BuildWorldFromReadData(benchmark::State& state) {
    static WorldData data;
    ReadWorldData(dataFolder, data);
    uint32_t seed = 1;
    for (auto _ : state) {
        Srand(seed++);
        BuildWorld(data);
        benchmark::DoNotOptimize(world.boxers[0].value);
    }
}
BENCHMARK(BuildWorldFromReadData)->Unit(benchmark::kMillisecond);

void RankAllCategories(benchmark::State& state) {
    Srand(1);
    GenerateWorldFromFolder(dataFolder);
    for (auto _ : state) {
        RecomputeAllRankings();
        benchmark::DoNotOptimize(world.boxers[0].rank);
    }
}
BENCHMARK(RankAllCategories)->Unit(benchmark::kMicrosecond);

} // namespace
