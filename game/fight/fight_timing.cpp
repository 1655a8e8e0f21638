// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_timing.cpp The pacing of a fight, once a frame: fighter ticks every 12·S ms,
 *  the round clock every 120·S ms, the referee's count every 850 ms of real time, and the
 *  closing of a stopped fight. The clock is the caller's, so a driver may run at full speed. */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/fight/commentary.h"
#include "game/fight/fight_detail.h"
#include "game/fight/fight_state.h"
#include "game/world/random.h"

using namespace fight_detail;

namespace {

constexpr uint32_t COUNT_STEP_MS = 850; // the referee counts in real time, whatever S is

FightSoundId Jingle(FightSoundId first, FightSoundId second) {
    return R(7) < 4 ? second : first;
}

} // namespace

FightStepResult StepFight(FightState& s, uint32_t now) {
    if (!RecordOf(s)) return FIGHT_OVER;
    uint32_t speed = PacingSpeed(s);
    if (now - s.lastTick >= TICK_MS * speed && s.clock > 0) {
        s.lastTick = now;
        AdvanceBothFighters(s, now);
    }
    return FinishFrame(s, now, speed);
}

FightStepResult fight_detail::FinishFrame(FightState& s, uint32_t now, uint32_t speed) {
    FightRecord* record = RecordOf(s);
    if (!record) return FIGHT_OVER;

    // Once the count reaches nine the clock stops; before that the bell saves a fallen boxer.
    if (now - s.lastClockStep >= CLOCK_STEP_MS * speed && s.count < 9) {
        s.lastClockStep = now;
        if (s.clock > 0) --s.clock;
        if (s.view == VIEW_RING && s.clock == 1) {
            s.roundClosed = 1;
            return EndRound(s) ? FIGHT_OVER : FIGHT_ROUND_OVER;
        }
    }

    if (s.count >= COUNT_STARTING && s.count <= 98 && now - s.lastCount >= COUNT_STEP_MS) {
        s.lastCount = now;
        if (s.count < 97 && s.clock > 0) {
            ++s.count;
            if (s.count == 9) {
                PlaySound(s, SOUND_CROWD);
                PlaySound(s, SOUND_BELL);
                s.commentary.crowdFlag = 1;
            }
            if (s.count == 14) PlaySound(s, Jingle(SOUND_KNOCKOUT_1, SOUND_KNOCKOUT_2));
        }
    }

    if (s.count >= COUNT_OUT && s.count <= 98) {
        s.commentaryEvent = 9;
        record->koRound = static_cast<int16_t>(s.round + 1);
        if (s.fighters[PLAYER_SIDE].action == ACTION_DOWN) record->winner = record->boxerB;
        if (s.fighters[OPPONENT_SIDE].action == ACTION_DOWN) record->winner = record->boxerA;
        if (s.count > 19) return FIGHT_OVER;
    }

    if (s.count >= COUNT_CLOSING && now - s.lastClose >= 150 * speed) {
        s.lastClose = now;
        if (s.count < 120) ++s.count;
        if (s.count == 100) {
            s.commentaryEvent = 10;
            PlaySound(s, SOUND_CROWD);
            PlaySound(s, SOUND_BELL);
            s.commentary.crowdFlag = 1;
        }
        if (s.count == 104) s.commentaryEvent = 11;
        if (s.count == 108) PlaySound(s, Jingle(SOUND_STOPPAGE_1, SOUND_STOPPAGE_2));
        if (s.count > 115) return FIGHT_OVER;
    }
    return FIGHT_GOES_ON;
}

FightStepResult CloseRound(FightState& s) {
    if (!RecordOf(s)) return FIGHT_OVER;
    bool stopped = FightStopped(s);
    if (s.clock >= 1 && !stopped) return FIGHT_GOES_ON;
    s.roundClosed = 1;
    bool decided = EndRound(s);
    return decided || stopped ? FIGHT_OVER : FIGHT_ROUND_OVER;
}

uint32_t NextFightEvent(const FightState& s, uint32_t now) {
    uint32_t speed = PacingSpeed(s);
    uint32_t wait = UINT32_MAX;
    // How long until a step falls due; zero when one is due already.
    auto due = [&](uint32_t last, uint32_t interval) {
        uint32_t passed = now - last;
        uint32_t left = passed >= interval ? 0 : interval - passed;
        if (left < wait) wait = left;
    };
    if (s.clock > 0) due(s.lastTick, TICK_MS * speed);
    if (s.count < 9) due(s.lastClockStep, CLOCK_STEP_MS * speed);
    if (s.count >= COUNT_STARTING && s.count <= 98) due(s.lastCount, COUNT_STEP_MS);
    if (s.count >= COUNT_CLOSING) due(s.lastClose, 150 * speed);
    return now + (wait == 0 || wait == UINT32_MAX ? 1 : wait);
}

void MoveDamageNumbers(FightState& s, uint32_t now) {
    if (now - s.lastDamageNumbers < 51) return;
    s.lastDamageNumbers = now;
    constexpr double DEGREES = 3.14159265358979323846 / 180;
    for (DamageNumber& n : s.damageNumbers) {
        if (n.life <= 0) continue;
        n.life -= 0.02f;
        n.x = static_cast<float>(n.x - std::sin(n.driftAngle * DEGREES) * n.driftSpeed);
        n.z = static_cast<float>(n.z - std::cos(n.driftAngle * DEGREES) * n.driftSpeed);
    }
}

void KnockOpponentDown(FightState& s) {
    PlaySound(s, SOUND_FALL);
    Fighter& opponent = s.fighters[OPPONENT_SIDE];
    opponent.action = ACTION_DOWN;
    opponent.frame = 8;
    s.fighters[PLAYER_SIDE].action = ACTION_NEUTRAL_CORNER;
    s.fighters[PLAYER_SIDE].frame = 0;
    opponent.vitality -= R(10) + 5;
    s.commentaryEvent = 7;
    ++s.rounds[OPPONENT_SIDE][RoundSlot(s)].knockdowns;
}

void DoublePlayerPower(FightState& s) {
    s.fighters[PLAYER_SIDE].power *= 2;
}

void HurtPlayerFighter(FightState& s, int amount) {
    // However often it is pressed, an injury stays within the range the corner holds it to.
    for (int16_t& injury : s.fighters[PLAYER_SIDE].injuries)
        injury = static_cast<int16_t>(std::clamp(injury + amount, 0, INJURY_MOST));
}

FightStepResult PlayRoundFrames(FightState& s, uint32_t& now, long maxFrames) {
    FightStepResult step = FIGHT_GOES_ON;
    long frames = 0;
    while (step == FIGHT_GOES_ON) {
        // Most frames of a round hold nothing but the fighters' tick: those run in one go.
        QuietRun run = RunQuietTicks(s, now, maxFrames - frames);
        if (run.frames > 0) {
            frames += run.frames;
            if (frames >= maxFrames) {
                step = FIGHT_OVER;
                continue;
            }
            if (!run.frameLeft) continue;
            step = FinishFrame(s, now, run.speed);
        } else {
            step = StepFight(s, now);
        }
        if (step == FIGHT_GOES_ON && s.view == VIEW_COMMENTARY) {
            WriteCommentaryLine(s);
            if (s.clock < 1) step = CloseRound(s);
        }
        if (step == FIGHT_GOES_ON) now = NextFightEvent(s, now);
        if (++frames > maxFrames) step = FIGHT_OVER;
    }
    SettleHeadings(s);
    return step;
}
