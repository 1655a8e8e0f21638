// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_replay.cpp Replaying an archived fight round by round: the corner's rules and
 *  the bell from the states they ran from, the shown round's pacing, and the inputs at their
 *  moments. */
#include "game/fight/fight_replay.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "game/world/random.h"

namespace {

// A replay whose rounds never end (a damaged entry that slipped through) gives up after this
// much of the fight's clock: twelve rounds at the slowest pace, counts and all, fit well inside.
constexpr uint32_t WHOLE_FIGHT_STEP_MS = 1000;
constexpr int WHOLE_FIGHT_STEPS = 12 * 60 * 60;

bool InputDue(const ArchivedInput& input, const FightReplay& replay, uint32_t target) {
    if (input.round != replay.round || input.at == BETWEEN_ROUNDS) return false;
    const uint32_t at = replay.entry.rounds[replay.round].startTime + input.at;
    return static_cast<int32_t>(target - at) >= 0;
}

// The corner's rules before round `round`, the inputs that came on the corner, the bell.
void BeginRound(FightReplay& replay, int round) {
    const ArchivedRound& r = replay.entry.rounds[round];
    FightState& s = replay.state;
    replay.round = round;
    std::memcpy(s.settings, r.cornerSettings, sizeof s.settings);
    Srand(r.cornerRandom);
    EnterCorner(s);
    // Inputs of rounds already past (a round that ended before an input it had) are skipped.
    const std::vector<ArchivedInput>& inputs = replay.entry.inputs;
    while (replay.nextInput < inputs.size() && inputs[replay.nextInput].round < round)
        ++replay.nextInput;
    while (replay.nextInput < inputs.size() && inputs[replay.nextInput].round == round &&
           inputs[replay.nextInput].at == BETWEEN_ROUNDS) {
        const ArchivedInput& input = inputs[replay.nextInput++];
        if (input.kind == INPUT_HURT) HurtPlayerFighter(s, input.value);
    }
    s.view = r.view;
    std::memcpy(s.settings, r.settings, sizeof s.settings);
    Srand(r.startRandom);
    StartRound(s, r.startTime);
}

void EndOfRound(FightReplay& replay, FightStepResult step) {
    const int round = replay.round;
    replay.digests[round] = RoundDigest(replay.state, world.fights[replay.state.fightIndex]);
    if (replay.digests[round] != replay.entry.rounds[round].digest) replay.faithful = false;
    replay.roundsEnded = round + 1;
    if (step == FIGHT_OVER || round + 1 >= replay.entry.roundCount) {
        replay.over = true;
        return;
    }
    BeginRound(replay, round + 1);
}

// Applies one input of the round; what it led to.
FightStepResult Apply(FightState& s, const ArchivedInput& input) {
    switch (input.kind) {
        case INPUT_SPEED: SetFightSpeed(s, input.value); break;
        case INPUT_TOWEL: ThrowTowel(s); break;
        case INPUT_KNOCK_DOWN: KnockOpponentDown(s); break;
        case INPUT_DOUBLE_POWER: DoublePlayerPower(s); break;
        case INPUT_HURT: HurtPlayerFighter(s, input.value); break;
        case INPUT_CLOSE_ROUND: return CloseRound(s);
        default: break;
    }
    return FIGHT_GOES_ON;
}

} // namespace

bool Replayable(const ArchivedFight& e) {
    return e.kind == ARCHIVED_WATCHED && e.complete && e.roundCount >= 1 &&
           e.roundCount <= MAX_ROUNDS && e.fightIndex >= 0 && e.fightIndex < FIGHT_COUNT &&
           IsBoxerIndex(e.before.boxerA) && IsBoxerIndex(e.before.boxerB) &&
           e.before.boxerA != e.before.boxerB;
}

ReplayScope::ReplayScope(FightReplay& r) : replay(r) {
    Swap();
}

ReplayScope::~ReplayScope() {
    Swap();
}

void ReplayScope::Swap() {
    const ArchivedFight& e = replay.entry;
    std::swap(world.fights[e.fightIndex], replay.record);
    std::swap(world.boxers[e.before.boxerA], replay.boxerA);
    std::swap(world.boxers[e.before.boxerB], replay.boxerB);
    for (int slot = 0; slot < STABLE_SLOTS; ++slot)
        std::swap(world.booked[slot], replay.booked[slot]);
    const uint32_t outside = RandomState();
    Srand(replay.random);
    replay.random = outside;
}

bool StartReplay(FightReplay& replay, const ArchivedFight& entry, FightSound* sound) {
    if (!Replayable(entry)) return false;
    replay = FightReplay{};
    replay.entry = entry;
    replay.record = entry.before;
    replay.boxerA = entry.boxerA;
    replay.boxerB = entry.boxerB;
    std::copy(std::begin(world.booked), std::end(world.booked), replay.booked);
    replay.random = entry.startRandom;
    ReplayScope scope(replay);
    // The settings the fight began with are the first corner's; the rest of the state is new.
    std::memcpy(replay.state.settings, entry.rounds[0].cornerSettings,
                sizeof replay.state.settings);
    if (!PrepareFight(replay.state, entry.fightIndex, sound)) {
        replay.over = true;
        replay.faithful = false;
        return true;
    }
    BeginRound(replay, 0);
    return true;
}

void AdvanceReplay(FightReplay& replay, uint32_t elapsed) {
    if (replay.over) return;
    ReplayScope scope(replay);
    FightState& s = replay.state;
    const std::vector<ArchivedInput>& inputs = replay.entry.inputs;
    const int round = replay.round;
    const uint32_t target = s.pacedTo + elapsed;
    FightStepResult step = FIGHT_GOES_ON;
    while (step == FIGHT_GOES_ON && replay.nextInput < inputs.size() &&
           InputDue(inputs[replay.nextInput], replay, target)) {
        const ArchivedInput& input = inputs[replay.nextInput];
        const uint32_t at = replay.entry.rounds[round].startTime + input.at;
        step = PaceShownRound(s, at - s.pacedTo);
        if (step != FIGHT_GOES_ON) break;
        ++replay.nextInput;
        step = Apply(s, input);
    }
    if (step == FIGHT_GOES_ON) step = PaceShownRound(s, target - s.pacedTo);
    // The rest of the time goes with the round: the next begins at its bell.
    if (step != FIGHT_GOES_ON) EndOfRound(replay, step);
}

bool ReplayWholeFight(FightReplay& replay, const ArchivedFight& entry) {
    if (!StartReplay(replay, entry, nullptr)) return false;
    for (int steps = 0; !replay.over && steps < WHOLE_FIGHT_STEPS; ++steps)
        AdvanceReplay(replay, WHOLE_FIGHT_STEP_MS);
    if (!replay.over) replay.faithful = false;
    return true;
}
