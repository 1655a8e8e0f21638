// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_round.cpp The frame of each round: setting a fight up, the start of a round,
 *  the corner between rounds, the three judges and the decision, and the towel. */
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/fight/commentary.h"
#include "game/fight/fight_detail.h"
#include "game/fight/fight_state.h"
#include "game/world/random.h"
#include "game/world/world.h"

using namespace fight_detail;

namespace {

// Each current value and its maximum start equal, from the sum of two skills; a null boxer leaves
// the fighter untouched.
void SetFromSkills(Fighter& f, const BoxerRecord* boxer) {
    if (!boxer) return;
    f.power = f.powerMax = boxer->skill[STRENGTH] + boxer->skill[TECHNIQUE];
    f.vitality = f.vitalityMax = boxer->skill[ENDURANCE] + boxer->skill[STAMINA];
    f.speed = f.speedMax = boxer->skill[QUICKNESS] + boxer->skill[AGILITY];
}

void Place(Fighter& f, float x, float z, int heading, int frame) {
    f.x = x;
    f.z = z;
    f.heading = static_cast<int16_t>(heading);
    f.turn.pending = 0;
    f.frame = static_cast<int16_t>(frame);
    f.action = ACTION_GUARD;
    f.bobDirection = 0;
}

// amount() is called once per injury, so each injury takes its own draw, in array order; the
// result can fall below 1 until HoldInjuries clamps it.
void LowerInjuries(Fighter& f, int (*amount)()) {
    for (int16_t& injury : f.injuries) injury = static_cast<int16_t>(injury - amount());
}

void HoldInjuries(Fighter& f) {
    for (int16_t& injury : f.injuries) {
        if (injury < 1) injury = 1;
        if (injury > 100) injury = 100;
    }
}

// Only the upper bound is kept: a value may exceed its max after corner gains or after the max
// itself shrank, and nothing here raises a low value.
void CapValues(Fighter& f) {
    if (f.power > f.powerMax) f.power = f.powerMax;
    if (f.vitality > f.vitalityMax) f.vitality = f.vitalityMax;
    if (f.speed > f.speedMax) f.speed = f.speedMax;
}

} // namespace

// A missing record counts as one round; any stored count is clamped to 1..MAX_ROUNDS.
int ScheduledRounds(const FightState& state) {
    const FightRecord* record = RecordOf(state);
    int rounds = record ? record->rounds : 1;
    return rounds < 1 ? 1 : (rounds > MAX_ROUNDS ? MAX_ROUNDS : rounds);
}

// Only positive rounds count, so the koRound of -1 that ThrowTowel writes does not by itself mark
// a stop; its tkoRound does.
bool FightStopped(const FightState& state) {
    const FightRecord* record = RecordOf(state);
    return record && (record->koRound > 0 || record->tkoRound > 0);
}

bool FightDecided(const FightState& state) {
    const FightRecord* record = RecordOf(state);
    return record && record->winner != WINNER_NOT_FOUGHT;
}

bool PrepareFight(FightState& state, int fightIndex, FightSound* sound) {
    if (fightIndex < 0 || fightIndex >= FIGHT_COUNT) return false;
    const FightRecord& record = world.fights[fightIndex];
    if (!IsBoxerIndex(record.boxerA) || !IsBoxerIndex(record.boxerB)) return false;
    // The corner settings stay as the player last chose them.
    int16_t settings[CORNER_SETTING_COUNT];
    // Settings are read before the reset below wipes the state; any value outside 0..2 becomes 0.
    for (int i = 0; i < CORNER_SETTING_COUNT; ++i)
        settings[i] = state.settings[i] >= 0 && state.settings[i] <= 2 ? state.settings[i] : 0;
    state = FightState{};
    std::memcpy(state.settings, settings, sizeof settings);
    state.fightIndex = static_cast<int16_t>(fightIndex);
    state.sound = sound;
    state.count = COUNT_NONE;
    state.clock = ROUND_SECONDS;
    // Boxer B's fitness is set to 1 or 2 with a draw taken before any round begins, so it is part
    // of the fight's draw sequence.
    world.boxers[record.boxerB].fitness = static_cast<int16_t>(R(2) + 1);
    // Every stable slot holding boxer A has its booked flag cleared.
    for (int slot = 0; slot < STABLE_SLOTS; ++slot)
        if (world.manager.stable[slot] == record.boxerA) world.booked[slot] = 0;
    return true;
}

void StartRound(FightState& state, uint32_t now) {
    state.count = COUNT_NONE;
    state.clock = ROUND_SECONDS;
    state.commentaryEvent = 0;
    state.roundClosed = 0;

    Fighter& f0 = state.fighters[OPPONENT_SIDE];
    Fighter& f1 = state.fighters[PLAYER_SIDE];
    // The second draw is taken only when the opponent's sum is not strictly larger, so the number
    // of draws here depends on the fighters. The favoured side gets 25..40 punches (three R(6)
    // plus 25), the other 20..29.
    if (f0.power + f0.vitality + f0.speed > f1.power + f1.vitality + f1.speed || R(2) == 0) {
        f0.punchesLeft = static_cast<int16_t>(R(6) + R(6) + R(6) + 25);
        f1.punchesLeft = static_cast<int16_t>(R(4) + R(4) + R(4) + 20);
    } else {
        f1.punchesLeft = static_cast<int16_t>(R(6) + R(6) + R(6) + 25);
        f0.punchesLeft = static_cast<int16_t>(R(4) + R(4) + R(4) + 20);
    }
    int tactic = state.settings[SETTING_TACTIC];
    tactic = tactic < 0 ? 0 : (tactic > 2 ? 2 : tactic);
    // The tactic setting, clamped to 0..2, divides both allotments; for example 34 with tactic 2
    // gives 11, then 0..6 more is added below.
    f0.punchesLeft = static_cast<int16_t>(f0.punchesLeft / (tactic + 1));
    f1.punchesLeft = static_cast<int16_t>(f1.punchesLeft / (tactic + 1));
    f0.punchesLeft = static_cast<int16_t>(f0.punchesLeft + R(4) + R(4));
    f1.punchesLeft = static_cast<int16_t>(f1.punchesLeft + R(4) + R(4));

    Place(f0, 40, 40, 45, 47);
    Place(f1, 350, 350, 135, 50);
    // Every clock and pacing stamp starts at the bell, so no tick, count or frame is owed from
    // before it.
    state.lastTick = state.lastClockStep = state.lastCount = state.lastClose = now;
    state.lastDecision = now;
    state.lastFrame = state.pacedTo = now;
    ResetCommentary(state);
    PlaySound(state, SOUND_BELL);
}

void EnterCorner(FightState& state) {
    Fighter& f0 = state.fighters[OPPONENT_SIDE];
    Fighter& f1 = state.fighters[PLAYER_SIDE];
    // After a round, the damage figure in each side's statistics for the round just ended, divided
    // by 15..24, comes off every maximum of the fighter on the other side: 60 damage with a
    // divisor of 20 takes 3 from each.
    if (state.round >= 1) {
        int ended = (state.round < MAX_ROUNDS ? state.round : MAX_ROUNDS) - 1;
        float dealtBy1 = state.rounds[PLAYER_SIDE][ended].damage / (R(10) + 15);
        f0.powerMax -= dealtBy1;
        f0.vitalityMax -= dealtBy1;
        f0.speedMax -= dealtBy1;
        float dealtBy0 = state.rounds[OPPONENT_SIDE][ended].damage / (R(10) + 15);
        f1.powerMax -= dealtBy0;
        f1.vitalityMax -= dealtBy0;
        f1.speedMax -= dealtBy0;
    }
    // Speed is held at NORMAL_SPEED or below; SetFightSpeed sets it to 4 - button.
    if (state.speed > NORMAL_SPEED) state.speed = NORMAL_SPEED;
    for (DamageNumber& n : state.damageNumbers) n.life = 0;
    StopSound(state, SOUND_COUNT);
    // At round 0 the values come from the skills, after the shrinking above, which is skipped at
    // round 0.
    if (state.round == 0) {
        SetFromSkills(f0, BoxerOfSide(state, OPPONENT_SIDE));
        SetFromSkills(f1, BoxerOfSide(state, PLAYER_SIDE));
        state.seriousInjury = MARKER_NONE;
    }
    // The opponent always rests the same way: each injury drops by 1..6, and each value under half
    // its max gains max/(2..4).
    LowerInjuries(f0, [] { return R(6) + 1; });
    if (f0.power < f0.powerMax / 2) f0.power += f0.powerMax / (R(3) + 2);
    if (f0.vitality < f0.vitalityMax / 2) f0.vitality += f0.vitalityMax / (R(3) + 2);
    if (f0.speed < f0.speedMax / 2) f0.speed += f0.speedMax / (R(3) + 2);

    BoxerRecord* player = BoxerOfSide(state, PLAYER_SIDE);
    int16_t fitness = player ? player->fitness : 0;
    int16_t morale = player ? player->morale : 0;
    // Care 0 lowers injuries by 2..4 and gains max/(4..8); care 1 lowers them by 3..8, adds 2
    // fitness and gains more; care 2 lowers them by 1..3 and adds morale only. Other settings do
    // nothing.
    switch (state.settings[SETTING_CARE]) {
        case 0:
            LowerInjuries(f1, [] { return R(3) + 2; });
            if (fitness < 9) ++fitness; // this care rests a boxer up to 9, never lowers him
            if (f1.power < f1.powerMax / 2) f1.power += f1.powerMax / (R(5) + 4);
            if (f1.vitality < f1.vitalityMax / 2) f1.vitality += f1.vitalityMax / (R(5) + 4);
            if (f1.speed < f1.speedMax / 2) f1.speed += f1.speedMax / 4;
            break;
        case 1:
            LowerInjuries(f1, [] { return R(6) + 3; });
            fitness = static_cast<int16_t>(fitness + 2);
            if (f1.power < f1.powerMax / 2) f1.power += f1.powerMax / (R(5) + 2);
            if (f1.vitality < f1.vitalityMax / 2) f1.vitality += f1.vitalityMax / (R(5) + 2);
            if (f1.speed < f1.speedMax / 2) f1.speed += f1.speedMax / (R(3) + 2);
            break;
        case 2:
            LowerInjuries(f1, [] { return R(3) + 1; });
            ++morale;
            break;
        default: break;
    }
    // Fitness and morale are capped at 10 only; without a player boxer nothing is written back.
    if (player) {
        player->fitness = fitness > 10 ? 10 : fitness;
        player->morale = morale > 10 ? 10 : morale;
    }
    HoldInjuries(f0);
    HoldInjuries(f1);
    CapValues(f0);
    CapValues(f1);
}

// True only when this call decided the fight on points; stopped, decided or out-of-range rounds
// return false.
bool EndRound(FightState& state) {
    FightRecord* record = RecordOf(state);
    if (!record || state.round < 0 || state.round >= MAX_ROUNDS) return false;
    if (record->winner != WINNER_NOT_FOUGHT) return false; // a decided fight is not scored on
    int r = state.round;
    const RoundStatistics& s0 = state.rounds[OPPONENT_SIDE][r];
    const RoundStatistics& s1 = state.rounds[PLAYER_SIDE][r];
    int a = static_cast<int>(s0.damage * U(0.75, 1.25));
    int b = static_cast<int>(s1.damage * U(0.75, 1.25));
    // Each knockdown a side suffered adds 100 to the other side's total.
    b += 100 * s0.knockdowns;
    a += 100 * s1.knockdowns;

    // Later rules override earlier ones; because a and b are fixed, judges can differ only through
    // the R(11) draw in the close case.
    int score0 = 10, score1 = 10; // carried over from one judge to the next
    for (int judge = 0; judge < JUDGE_COUNT; ++judge) {
        // For example, a = 100 and b = 40 gives 60: first 10-9, then 10-8.
        if (a > b && 100 - b * 100 / a > 30) score0 = 10, score1 = 9;
        if (b > a && 100 - a * 100 / b > 30) score1 = 10, score0 = 9;
        if (a > b && 100 - b * 100 / a > 50) score0 = 10, score1 = 8;
        if (b > a && 100 - a * 100 / b > 50) score1 = 10, score0 = 8;
        // The draw is taken even when the 10-10 or 9-9 rule below then overrides the result.
        if (std::abs(a - b) < 11) {
            if (R(11) < 4)
                score0 = 10, score1 = 9;
            else
                score1 = 10, score0 = 9;
        }
        if (std::abs(a - b) < 6) {
            if (a + b >= 50)
                score0 = score1 = 10;
            else
                score0 = score1 = 9;
        }
        // Two or more knockdowns against none give 10-7 to the side that was not put down,
        // whatever came before.
        if (s0.knockdowns > 1 && s1.knockdowns == 0) score1 = 10, score0 = 7;
        if (s1.knockdowns > 1 && s0.knockdowns == 0) score0 = 10, score1 = 7;
        state.cards[judge][r][OPPONENT_SIDE] = static_cast<int16_t>(score0);
        state.cards[judge][r][PLAYER_SIDE] = static_cast<int16_t>(score1);
    }

    ++state.round;
    int rounds = ScheduledRounds(state);
    // Cards are scored every round, but the points decision comes only once the scheduled rounds
    // are done without a stoppage.
    if (state.round < rounds || record->koRound > 0 || record->tkoRound > 0) return false;
    int total0 = 0, total1 = 0;
    for (int judge = 0; judge < JUDGE_COUNT; ++judge)
        for (int round = 0; round < state.round && round < MAX_ROUNDS; ++round) {
            total0 += state.cards[judge][round][OPPONENT_SIDE];
            total1 += state.cards[judge][round][PLAYER_SIDE];
        }
    // The player side's total goes to boxer A and the opponent's to boxer B.
    record->scoreA = static_cast<int16_t>(total1);
    record->scoreB = static_cast<int16_t>(total0);
    // A gap under 8 is a draw and both scores become 30 per scheduled round; a gap of 11 or more
    // marks a win as unanimous.
    if (std::abs(total0 - total1) < 8) {
        record->winner = WINNER_DRAW;
        record->scoreA = record->scoreB = static_cast<int16_t>(rounds * 30);
    } else {
        record->winner = total1 > total0 ? record->boxerA : record->boxerB;
        record->unanimous = std::abs(total0 - total1) >= 11 ? 1 : 0;
    }
    return true;
}

// Once the fight is stopped or decided, throwing the towel changes nothing; otherwise boxer B wins
// by stoppage in the current round, counted from 1.
void ThrowTowel(FightState& state) {
    FightRecord* record = RecordOf(state);
    if (!record || FightStopped(state) || FightDecided(state)) return;
    state.seriousInjury = MARKER_TOWEL;
    state.count = COUNT_CLOSING;
    BothToGuard(state);
    record->winner = record->boxerB;
    record->tkoRound = static_cast<int16_t>(state.round + 1);
    record->koRound = -1;
}

void SetFightSpeed(FightState& state, int button) {
    if (button < 1 || button > 3) return;
    // Presses are ignored while a count runs, from COUNT_STARTING up to but not including
    // COUNT_CLOSING; buttons 1..3 give speeds 3..1.
    if (state.count >= COUNT_STARTING && state.count < COUNT_CLOSING) return;
    state.speed = state.savedSpeed = static_cast<int16_t>(4 - button);
}
