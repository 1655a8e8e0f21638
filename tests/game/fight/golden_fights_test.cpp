// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed set of whole fights, played through the headless driver, must come out exactly as
// they were recorded: every round's statistics and cards, the fighters as each round leaves
// them, the commentary lines, every sound started or stopped, the outcome and the random
// generator's final state. Any change to the order of draws or to a float result shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "game/fight/headless_fight.h"
#include "game/world/random.h"
#include "tests/game/fight/fight_state_digest.h"
#include "tests/game/fight/fight_test_world.h"

using namespace fight_test;

namespace {

void AddBoxer(Digest& d, const BoxerRecord& b) {
    for (float v : b.skill) d.Float(v);
    for (int16_t v : b.potential) d.Int(v);
    d.Int(b.fitness);
    d.Int(b.morale);
}

// The ways the set's fights ended, so the set is known to reach every rule.
struct Outcomes {
    int knockouts = 0, stoppages = 0, seriousInjuries = 0, unanimous = 0, split = 0, draws = 0;
    int bellSaves = 0; // rounds that ended with a boxer still down
    int counted = 0;   // rounds in which a count reached nine
    int fights = 0;
};

enum Sink { SINK_NONE, SINK_SILENT, SINK_RECORDING, SINK_KINDS };

// The corner policies the set rotates through: none, the driver's own, and fixed settings
// for every tactic and care, some changing from round to round.
constexpr int POLICY_COUNT = 6;
void Corner(int policy, const FightState& s, int16_t* settings) {
    switch (policy) {
        case 0: break; // the settings stay as they are
        case 1: StandardCornerPolicy(s, settings); break;
        case 2:
            settings[SETTING_FIRST] = 0;
            settings[SETTING_TACTIC] = 2;
            settings[SETTING_CARE] = 1;
            break;
        case 3:
            settings[SETTING_FIRST] = 1;
            settings[SETTING_TACTIC] = 1;
            settings[SETTING_CARE] = 2;
            break;
        case 4: // round by round through every tactic and care
            settings[SETTING_FIRST] = static_cast<int16_t>(s.round % 3);
            settings[SETTING_TACTIC] = static_cast<int16_t>(s.round % 3);
            settings[SETTING_CARE] = static_cast<int16_t>((s.round / 3) % 3);
            break;
        default: // out-of-range settings, as a damaged state could hold
            settings[SETTING_TACTIC] = static_cast<int16_t>(s.round % 2 ? 7 : -3);
            settings[SETTING_CARE] = static_cast<int16_t>(s.round % 2 ? 5 : -1);
            break;
    }
}

// A small generator of the set's own, so the boxers do not depend on the game's draws.
struct SetupDraws {
    uint32_t state;
    int Next(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
    }
};

// Mostly short bouts to keep the set quick, with enough of full length for the late rounds'
// rules, and two schedules a damaged record could hold.
constexpr int ROUNDS_CHOICES[] = {12, 12, 4, 3, 3, 2, 2, 1, 1, 0, 15, 6};

// Fight `n` of the set: its boxers, schedule, view, sink and corner all follow from n.
void PlayOne(int n, int view, Digest& digest, Outcomes& outcomes) {
    SetupDraws setup{static_cast<uint32_t>(n) * 2654435761u + 17u};
    int rounds = ROUNDS_CHOICES[setup.Next(sizeof ROUNDS_CHOICES / sizeof ROUNDS_CHOICES[0])];
    MakeWorld(50, 50, rounds);
    // Mostly even pairs, some lopsided either way, so fights end in every manner.
    int base = 25 + setup.Next(60);
    int gap = setup.Next(4) == 0 ? setup.Next(81) - 40 : setup.Next(21) - 10;
    for (int k = 0; k < SKILL_COUNT; ++k) {
        float player = static_cast<float>(base + setup.Next(15)) + setup.Next(100) / 100.0f;
        float opponent = static_cast<float>(base + gap + setup.Next(15));
        if (opponent < 5) opponent = 5;
        if (opponent > 99) opponent = 99;
        world.boxers[PLAYER].skill[k] = player;
        world.boxers[PLAYER].potential[k] = static_cast<int16_t>(player + 5);
        world.boxers[OPPONENT].skill[k] = opponent;
        world.boxers[OPPONENT].potential[k] = static_cast<int16_t>(opponent + 3);
    }
    world.boxers[PLAYER].morale = static_cast<int16_t>(1 + setup.Next(10));
    world.boxers[PLAYER].fitness = static_cast<int16_t>(1 + setup.Next(10));
    world.boxers[PLAYER].rightHanded = static_cast<uint8_t>(setup.Next(3) != 0);
    world.boxers[OPPONENT].rightHanded = static_cast<uint8_t>(setup.Next(3) != 0);
    int policy = n % POLICY_COUNT;
    int sink = (n / POLICY_COUNT) % SINK_KINDS;

    SilentFightSound silent;
    RecordingFightSound recording;
    HeadlessFightOptions options;
    options.view = view;
    options.sound = sink == SINK_SILENT ? static_cast<FightSound*>(&silent)
                                        : (sink == SINK_RECORDING ? &recording : nullptr);
    options.corner = [policy](const FightState& s, int16_t* settings) {
        Corner(policy, s, settings);
    };
    options.startTime = static_cast<uint32_t>(setup.Next(100000));
    options.roundEnded = [&](const FightState& s) {
        AddRoundEnd(digest, s);
        for (const Fighter& f : s.fighters) outcomes.bellSaves += f.action == ACTION_DOWN;
        outcomes.counted += s.count >= 9 && s.count < COUNT_CLOSING;
    };

    FightState state;
    state.settings[SETTING_TACTIC] = static_cast<int16_t>(n % 3); // what policy 0 keeps
    state.settings[SETTING_CARE] = static_cast<int16_t>((n / 3) % 3);
    Srand(static_cast<uint32_t>(n) * 7919u + 3u);
    HeadlessFightResult r = PlayHeadlessFight(state, FIGHT, options);

    const FightRecord& f = world.fights[FIGHT];
    digest.Int(n);
    digest.Int(r.played);
    digest.Int(r.roundsFought);
    for (int side = 0; side < FIGHTER_COUNT; ++side) {
        digest.Int(r.hits[side]);
        digest.Int(r.misses[side]);
        digest.Int(r.knockdowns[side]);
    }
    digest.Int(r.endTime);
    for (const PlayedLine& line : r.lines) {
        digest.Int(line.round);
        digest.Int(line.time);
        digest.Int(line.kind);
        digest.Text(line.text);
    }
    for (int v :
         {f.winner, f.koRound, f.tkoRound, static_cast<int16_t>(f.unanimous), f.scoreA, f.scoreB})
        digest.Int(v);
    AddBoxer(digest, world.boxers[PLAYER]);
    AddBoxer(digest, world.boxers[OPPONENT]);
    for (const RecordingFightSound::Event& e : recording.events) {
        digest.Int(e.sound);
        digest.Int(e.started);
        digest.Int(e.volume);
    }
    digest.Int(RandomState());

    ++outcomes.fights;
    if (f.koRound > 0) ++outcomes.knockouts;
    if (f.tkoRound > 0) ++outcomes.stoppages;
    if (state.seriousInjury == MARKER_SERIOUS_INJURY) ++outcomes.seriousInjuries;
    if (f.koRound <= 0 && f.tkoRound <= 0) {
        if (f.winner == WINNER_DRAW)
            ++outcomes.draws;
        else if (f.unanimous)
            ++outcomes.unanimous;
        else
            ++outcomes.split;
    }
}

struct GoldenRun {
    uint64_t digest[2] = {};
    Outcomes outcomes[2];
};

constexpr int RING_FIGHTS = 700;
constexpr int COMMENTARY_FIGHTS = 300;

// Played once for every test of this file.
const GoldenRun& PlayedSet() {
    static const GoldenRun run = [] {
        GoldenRun g;
        const int counts[2] = {RING_FIGHTS, COMMENTARY_FIGHTS};
        for (int view : {VIEW_RING, VIEW_COMMENTARY}) {
            Digest d;
            for (int n = 0; n < counts[view]; ++n) PlayOne(n, view, d, g.outcomes[view]);
            g.digest[view] = d.Value();
        }
        return g;
    }();
    return run;
}

std::string Hex(uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
    return text;
}

// Recorded from the fight rules as they stand (the corner walk along the ropes included); a change
// here means a fight no longer plays as it did.
constexpr uint64_t RING_DIGEST = 0x5fa81f1daf1f0299;
constexpr uint64_t COMMENTARY_DIGEST = 0x2f1868737209c09d;

} // namespace

TEST(GoldenFights, RingViewFightsReplayAsRecorded) {
    EXPECT_EQ(Hex(PlayedSet().digest[VIEW_RING]), Hex(RING_DIGEST));
}

TEST(GoldenFights, CommentaryViewFightsReplayAsRecorded) {
    EXPECT_EQ(Hex(PlayedSet().digest[VIEW_COMMENTARY]), Hex(COMMENTARY_DIGEST));
}

// A digest only guards what the set reaches: every way of ending a fight must be in it.
TEST(GoldenFights, TheSetReachesEveryEnding) {
    for (int view : {VIEW_RING, VIEW_COMMENTARY}) {
        const Outcomes& o = PlayedSet().outcomes[view];
        SCOPED_TRACE(view == VIEW_RING ? "ring view" : "commentary view");
        EXPECT_EQ(o.fights, view == VIEW_RING ? RING_FIGHTS : COMMENTARY_FIGHTS);
        EXPECT_GT(o.knockouts, 5);
        EXPECT_GT(o.stoppages, 5);
        EXPECT_GT(o.unanimous, 10);
        EXPECT_GT(o.split, 5);
        EXPECT_GT(o.draws, 5);
        EXPECT_GT(o.counted, 5);
    }
    EXPECT_GT(PlayedSet().outcomes[VIEW_RING].bellSaves, 0);
    EXPECT_GT(PlayedSet().outcomes[VIEW_RING].seriousInjuries +
                  PlayedSet().outcomes[VIEW_COMMENTARY].seriousInjuries,
              0);
}
