// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_bench.cpp What a whole fight costs through the headless driver, set beside
 *  10,000 instant results, on a new world's boxers. */
#include <benchmark/benchmark.h>

#include "bench/draw_count.h"
#include "game/fight/fight_result.h"
#include "game/fight/headless_fight.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

const char dataFolder[] = KORVANTA_SOURCE_DIR "/data";

// Two boxers of one category of a fresh world, fight record 0 booked between them.
void BookBenchFight(int rounds) {
    static bool made = false;
    if (!made) {
        Srand(7);
        made = GenerateWorldFromFolder(dataFolder);
    }
    FightRecord& f = world.fights[0];
    f = FightRecord{};
    f.boxerA = 0;
    f.boxerB = 1;
    f.winner = WINNER_NOT_FOUGHT;
    f.koRound = f.tkoRound = -1;
    f.rounds = static_cast<int16_t>(rounds);
    f.purse = 1000;
}

// Fights differ in length from seed to seed, so every run plays the same set of seeds over
// and over: the time per fight then does not hang on how many iterations the run took.
constexpr uint32_t BENCH_SEED_COUNT = 64;

// From the eye icon to the result screen, round by round, at full speed. Both boxers get
// the same skills so most fights go the distance.
void HeadlessFightOfTwelveRounds(benchmark::State& state) {
    BookBenchFight(12);
    const BoxerRecord a = world.boxers[0];
    uint32_t played = 0;
    FightState fightState;
    HeadlessFightOptions options;
    options.corner = StandardCornerPolicy;
    long roundsFought = 0;
    for (auto _ : state) {
        world.boxers[0] = a;
        world.boxers[1] = a;
        BookBenchFight(12);
        Srand(1 + played++ % BENCH_SEED_COUNT);
        HeadlessFightResult r = PlayHeadlessFight(fightState, 0, options);
        roundsFought += r.roundsFought;
        benchmark::DoNotOptimize(world.fights[0].winner);
    }
    state.counters["rounds/fight"] =
        benchmark::Counter(static_cast<double>(roundsFought) / state.iterations());
    // The time a fight of the full twelve rounds takes, at this set's cost per round.
    state.counters["12 rounds"] =
        benchmark::Counter(static_cast<double>(roundsFought) / 12,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(HeadlessFightOfTwelveRounds)->Unit(benchmark::kMillisecond);

// The fight's floor: the draws the same fights take (every one of the seeds' fights played
// once, its draws counted from the generator's state before and after), drawn alone.
// HeadlessFightOfTwelveRounds over this is the ratio to the floor.
void HeadlessFightDrawFloor(benchmark::State& state) {
    BookBenchFight(12);
    const BoxerRecord a = world.boxers[0];
    FightState fightState;
    HeadlessFightOptions options;
    options.corner = StandardCornerPolicy;
    long draws[BENCH_SEED_COUNT];
    for (uint32_t seed = 0; seed < BENCH_SEED_COUNT; ++seed) {
        world.boxers[0] = a;
        world.boxers[1] = a;
        BookBenchFight(12);
        Srand(1 + seed);
        PlayHeadlessFight(fightState, 0, options);
        draws[seed] = DrawsBetween(1 + seed, RandomState(), 100000000);
    }
    uint32_t played = 0;
    long total = 0;
    for (auto _ : state) {
        const uint32_t seed = played++ % BENCH_SEED_COUNT;
        PortableRandom g{1 + seed};
        for (long n = 0; n < draws[seed]; ++n) benchmark::DoNotOptimize(g.Next());
        total += draws[seed];
    }
    state.counters["draws/fight"] =
        benchmark::Counter(static_cast<double>(total) / static_cast<double>(state.iterations()));
}
BENCHMARK(HeadlessFightDrawFloor)->Unit(benchmark::kMillisecond);

// The monitor icon, 10,000 times.
void TenThousandInstantResults(benchmark::State& state) {
    BookBenchFight(12);
    uint32_t seed = 1;
    for (auto _ : state) {
        Srand(seed++);
        for (int i = 0; i < 10000; ++i) {
            world.fights[0].winner = WINNER_NOT_FOUGHT;
            DecideFightInstantly(0);
        }
        benchmark::DoNotOptimize(world.fights[0].winner);
    }
}
BENCHMARK(TenThousandInstantResults)->Unit(benchmark::kMillisecond);

} // namespace
