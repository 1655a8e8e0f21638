// SPDX-License-Identifier: GPL-3.0-or-later
/** @file career_bench.cpp A month of the whole world, and a whole careful career. */
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/draw_count.h"
#include "game/career/month_advance.h"
#include "game/sim/career_driver.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

void NewCareer(CareerDriver& driver, uint32_t seed) {
    Srand(seed);
    world.month = 4;
    GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data");
    StartCareer(driver, 25);
}

// One month advance of all 2500 boxers and a stable of two.
void AdvanceOneMonth(benchmark::State& state) {
    CareerDriver driver;
    NewCareer(driver, 1);
    for (auto _ : state) {
        AdvanceMonth();
        world.message = 0;
        world.careerOver = 0;
        // Nobody's contract or age may end the run part-way.
        for (int16_t boxer : world.manager.stable) {
            if (boxer >= 0) world.boxers[boxer].contractMonths = 24;
        }
        world.manager.age = 30;
        world.money = 1000;
    }
}
BENCHMARK(AdvanceOneMonth)->Unit(benchmark::kMicrosecond);

// The month advance's floor: its draws alone, counted from a real advance, and one read and
// one write of the whole world. AdvanceOneMonth over this is the ratio to the floor.
void MonthAdvanceFloor(benchmark::State& state) {
    CareerDriver driver;
    NewCareer(driver, 1);
    const uint32_t before = RandomState();
    AdvanceMonth();
    const long draws = DrawsBetween(before, RandomState(), 10000000);
    static World copy;
    for (auto _ : state) {
        PortableRandom g{before};
        for (long n = 0; n < draws; ++n) benchmark::DoNotOptimize(g.Next());
        std::memcpy(static_cast<void*>(&copy), &world, sizeof world);
        std::memcpy(static_cast<void*>(&world), &copy, sizeof world);
        benchmark::ClobberMemory();
    }
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(MonthAdvanceFloor)->Unit(benchmark::kMicrosecond);

// A 36-year career, 432 months, played by the careful policy (new world included).
void CarefulCareerOf36Years(benchmark::State& state) {
    uint32_t seed = 3;
    for (auto _ : state) {
        CareerDriver driver;
        NewCareer(driver, seed);
        for (int month = 0; month < 432; ++month) {
            if (PlayCareerMonth(driver) != CareerEnd::PLAYING) break;
        }
        benchmark::DoNotOptimize(world.money);
    }
}
BENCHMARK(CarefulCareerOf36Years)->Unit(benchmark::kMillisecond)->Iterations(5);

// The career's floor: its draws alone (new world included), counted from the same career,
// and a read and a write of the world each month. CarefulCareerOf36Years over this is the
// ratio to the floor.
void CareerFloor(benchmark::State& state) {
    Srand(3);
    const uint32_t before = RandomState();
    CareerDriver driver;
    NewCareer(driver, 3);
    int months = 0;
    while (months < 432 && PlayCareerMonth(driver) == CareerEnd::PLAYING) ++months;
    const long draws = DrawsBetween(before, RandomState(), 1L << 30);
    static World copy;
    for (auto _ : state) {
        PortableRandom g{before};
        for (long n = 0; n < draws; ++n) benchmark::DoNotOptimize(g.Next());
        for (int m = 0; m < months; ++m) {
            std::memcpy(static_cast<void*>(&copy), &world, sizeof world);
            std::memcpy(static_cast<void*>(&world), &copy, sizeof world);
            benchmark::ClobberMemory();
        }
    }
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["months"] = months;
}
BENCHMARK(CareerFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
