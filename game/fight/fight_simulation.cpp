// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_simulation.cpp One tick of one fighter: turning, footwork, punches, hits and
 *  knockdowns, the count's corner walk, getting up, and the referee's stoppages. The draws
 *  happen in the order the rules are written, so a seed replays a bout exactly. */
#include <cmath>
#include <cstdlib>

#include "game/fight/fight_detail.h"
#include "game/fight/fight_draws.h"
#include "game/fight/fight_heading.h"
#include "game/fight/fight_state.h"
#include "game/world/world.h"

using namespace fight_detail;

FightState fight;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr float RING_LOW = 25;
constexpr float RING_HIGH = 345;

// |dx| + |dz|, each difference truncated to a whole number.
int Distance(const FightState& s) {
    const Fighter& a = s.fighters[0];
    const Fighter& b = s.fighters[1];
    return std::abs(static_cast<int>(a.x - b.x)) + std::abs(static_cast<int>(a.z - b.z));
}

bool OpponentStanding(const Fighter& opponent) {
    return opponent.action != ACTION_DOWN && opponent.action != ACTION_GET_UP;
}

void ToGuard(Fighter& f, int side) {
    f.action = ACTION_GUARD;
    f.frame = static_cast<int16_t>(GuardLow(side));
    f.bobDirection = 1;
}

// Up to the high guard frame and back down, a frame a tick, for a fighter in guard. A frame
// outside the three guard frames starts again from the low one. The next frame and direction
// for each of the three frames rising or falling, packed four bits apiece (the frame above the
// low one in bits 0-1, falling in bit 2): looked up rather than branched on, as the turns come
// at a rhythm the other choices of a tick break up, and a fighter goes in and out of guard at
// random.
constexpr uint32_t BobStep(int above, bool falling) {
    return static_cast<uint32_t>(above) | (falling ? 4u : 0u);
}
constexpr uint32_t BOB_STEPS = BobStep(1, false) << 0 | BobStep(2, true) << 4 |    // rising
                               BobStep(2, true) << 8 |                             // at the top
                               BobStep(0, false) << 12 | BobStep(0, false) << 16 | // falling
                               BobStep(1, true) << 20;
void Bob(Fighter& me, int side) {
    const int lo = GuardLow(side);
    const int was = me.frame;
    const unsigned above = static_cast<unsigned>(was - lo);
    const unsigned from = (above <= 2 ? above : 0) + (me.bobDirection != 0 ? 3 : 0);
    const uint32_t step = BOB_STEPS >> (4 * from);
    const bool guard = me.action == ACTION_GUARD;
    me.frame = static_cast<int16_t>(guard ? lo + static_cast<int>(step & 3) : was);
    me.bobDirection = static_cast<uint8_t>(guard ? (step >> 2) & 1 : me.bobDirection);
}

// The fight ends without a count: the side that is not `loser` wins.
void Stop(FightState& s, FightRecord& record, int loser) {
    s.count = COUNT_CLOSING;
    BothToGuard(s);
    record.winner = loser == PLAYER_SIDE ? record.boxerB : record.boxerA;
    record.tkoRound = static_cast<int16_t>(s.round + 1);
    record.koRound = -1;
}

struct InjuryFactor {
    double lo, hi;
};
constexpr InjuryFactor injuryFactors[SKILL_COUNT] = {
    {0.3, 0.7}, // strength
    {0.3, 0.7}, // endurance
    {0.4, 0.8}, // agility
    {0.3, 0.7}, // quickness
    {0.3, 0.7}, // stamina
    {0.6, 0.9}, // charisma
    {0.4, 0.8}, // technique
};
static_assert(sizeof injuryFactors / sizeof injuryFactors[0] == SKILL_COUNT);

void StepToward(float& coordinate, float target, float step) {
    if (target > coordinate)
        coordinate += step;
    else if (target < coordinate)
        coordinate -= step;
}

void StepAway(float& coordinate, float from, float step) {
    if (coordinate < from)
        coordinate -= step;
    else
        coordinate += step;
}

int Tactic(const FightState& s) {
    int t = s.settings[SETTING_TACTIC];
    return t < 0 ? 0 : (t > 2 ? 2 : t);
}

// The blow lands on this frame; the punch ends one frame later.
int LandingFrame(int side, int frame) {
    if (side == OPPONENT_SIDE) return frame <= 24 ? 23 : 37;
    return frame <= 31 ? 30 : 44;
}

void CapAtMaximum(float& value, float maximum) {
    if (value > maximum) value = maximum;
}

// Written as choices of a value rather than stores, so they need no branch.
float AtLeastOne(float value) {
    return value < 1 ? 1 : value;
}
float AtMost(float value, float maximum) {
    return value > maximum ? maximum : value;
}

void FloorsAndCeilings(Fighter& f) {
    f.vitality = AtMost(AtLeastOne(f.vitality), f.vitalityMax);
    f.speed = AtMost(AtLeastOne(f.speed), f.speedMax);
    f.power = AtMost(AtLeastOne(f.power), f.powerMax);
}

// The first free damage number takes the blow; the striking side's damage grows in every case.
// Built into each tick, so that the generator's state stays in a register all through it.
[[gnu::always_inline]] inline void PlaceDamageNumber(FightState& s, FightDraws& draws,
                                                     float strength, float x, float z, int heading,
                                                     int side) {
    for (DamageNumber& n : s.damageNumbers) {
        if (n.life > 0) continue;
        n.life = 1;
        n.driftAngle = static_cast<float>(draws.U(-45, 45));
        n.driftSpeed = static_cast<float>(draws.U(0.75, 2.5));
        n.x = static_cast<float>(x + 64 * std::sin(heading * PI / 180));
        n.z = static_cast<float>(z + 64 * std::cos(heading * PI / 180));
        n.strength = strength;
        n.side = static_cast<int16_t>(side);
        break;
    }
    s.rounds[side][RoundSlot(s)].damage += 5 * strength;
}

// What no tick changes: the round, the clock and S hold still while the fighters tick, so a
// run of ticks works these out once.
struct TickPace {
    int slot;                  // the round's row of the statistics
    bool late, lastRounds;     // the referee's two windows for a stoppage
    uint32_t decisionInterval; // the opponent makes up his mind every 250·S ms
    // Whether the referee has nothing to look at (see RefereeQuiet). Only a blow that lands
    // moves what he looks at, so a hit works it out again and every other tick reads it.
    bool refereeQuiet;
};

// At most one knockdown each in the round, and not both late in the fight and heavily hurt:
// then every check of the referee's fails and all three of his draws are stepped over.
bool RefereeQuiet(const FightState& s, int slot, bool late, bool lastRounds) {
    const int16_t* injury = s.fighters[PLAYER_SIDE].injuries;
    int hurt = injury[1] + injury[2] + injury[3];
    return (s.rounds[PLAYER_SIDE][slot].knockdowns < 2) &
           (s.rounds[OPPONENT_SIDE][slot].knockdowns < 2) &
           ((!late) | ((hurt <= 250) & (!lastRounds)));
}

TickPace PaceOf(const FightState& s) {
    TickPace pace{RoundSlot(s), s.round > 4 && s.clock<150, s.round> 8 && s.clock < 150,
                  250u * s.speed, false};
    pace.refereeQuiet = RefereeQuiet(s, pace.slot, pace.late, pace.lastRounds);
    return pace;
}

// One fighter's tick: the state, its record and the draws, with every step that draws. Each
// side is a type of its own, so the many choices by side are made once, when compiling.
template <int side>
struct Tick {
    static_assert(side == OPPONENT_SIDE || side == PLAYER_SIDE);
    FightState& s;
    FightRecord& record;
    FightDraws& draws;
    TickPace& pace;

    [[gnu::always_inline]] int R(int n) { return draws.R(n); }
    [[gnu::always_inline]] double U(double a, double b) { return draws.U(a, b); }

    // The sink may draw for itself: it sees the generator as the rules have left it. Written
    // out rather than through a callback, so the cursor stays in a register.
    [[gnu::always_inline]] void PlaySound(FightSoundId sound, int volume = SOUND_FULL_VOLUME) {
        if (!s.sound) return;
        draws.Lend();
        s.sound->Play(sound, volume);
        draws.Resume();
    }
    [[gnu::always_inline]] void StopSound(FightSoundId sound) {
        if (!s.sound) return;
        draws.Lend();
        s.sound->Stop(sound);
        draws.Resume();
    }
    [[gnu::always_inline]] bool SoundPlaying(FightSoundId sound) {
        if (!s.sound) return false;
        draws.Lend();
        bool playing = s.sound->IsPlaying(sound);
        draws.Resume();
        return playing;
    }

    // `jitter`: a draw of R(2).
    [[gnu::always_inline]] void TurnToOpponent(Fighter& me, const Fighter& opponent, int jitter) {
        me.turn = {me.x, me.z, opponent.x, opponent.z, static_cast<int16_t>(jitter - 1), 1};
    }

    [[gnu::always_inline]] void SeriousInjury() {
        s.seriousInjury = MARKER_SERIOUS_INJURY;
        BoxerRecord* boxer = BoxerOfSide(s, PLAYER_SIDE);
        if (!boxer) return;
        for (int k = 0; k < SKILL_COUNT; ++k) {
            double lowered = boxer->potential[k] * U(injuryFactors[k].lo, injuryFactors[k].hi);
            boxer->potential[k] = static_cast<int16_t>(lowered);
            boxer->skill[k] = boxer->potential[k];
        }
    }

    [[gnu::always_inline]] void RefereeStops() {
        // Most ticks give the referee nothing to look at; the pace knows.
        if (pace.refereeQuiet) {
            draws.Skip<3>();
            return;
        }
        const int slot = pace.slot;
        Fighter& f0 = s.fighters[OPPONENT_SIDE];
        Fighter& f1 = s.fighters[PLAYER_SIDE];
        const int16_t* injury = f1.injuries;
        const bool late = pace.late, lastRounds = pace.lastRounds;
        int hurt = injury[1] + injury[2] + injury[3];
        // Heavy injuries stop a late round when they pass 250 and two draws of 0..29. The
        // draws are taken unless three knockdowns have stopped it already, but they can tip it
        // only between 251 and 308 in a late round; anywhere else they are stepped over.
        bool cut = false;
        if (s.rounds[PLAYER_SIDE][slot].knockdowns < 3) {
            if (late && hurt > 250 && hurt <= 250 + 2 * 29) {
                cut = hurt > R(30) + R(30) + 250;
            } else {
                draws.Skip<2>(); // the draws cannot tip it either way
                cut = late && hurt > 250;
            }
        }
        if ((s.rounds[PLAYER_SIDE][slot].knockdowns >= 3 || cut) && s.count < COUNT_CLOSING) {
            Stop(s, record, PLAYER_SIDE);
            f1.vitality = 0;
            if (injury[0] + injury[1] + injury[2] + injury[3] > R(75) + 300) SeriousInjury();
        }
        // A one-in-9200 stoppage of the opponent in the last rounds, drawn every tick.
        bool stoppedAnyway = false;
        if (s.rounds[OPPONENT_SIDE][slot].knockdowns < 3) {
            if (lastRounds)
                stoppedAnyway = R(9200) == 0;
            else
                draws.Skip<1>();
        }
        if ((s.rounds[OPPONENT_SIDE][slot].knockdowns >= 3 || stoppedAnyway) &&
            s.count < COUNT_CLOSING) {
            Stop(s, record, OPPONENT_SIDE);
            f0.vitality = 0;
        }
        // Twice down in a round against a much stronger puncher. A fight stopped a moment ago
        // is not decided a second time.
        if (record.tkoRound <= 0 && s.rounds[PLAYER_SIDE][slot].knockdowns > 1 &&
            f0.power / 2 > f1.vitality && s.count > 4)
            Stop(s, record, PLAYER_SIDE);
        if (record.tkoRound <= 0 && s.rounds[OPPONENT_SIDE][slot].knockdowns > 1 &&
            f1.power / 2 > f0.vitality && s.count > 4)
            Stop(s, record, OPPONENT_SIDE);
    }

    [[gnu::always_inline]] void Advance() {
        Fighter& me = s.fighters[side];
        const Fighter& opponent = s.fighters[1 - side];
        if (Distance(s) < 60) {
            ToGuard(me, side);
            return;
        }
        if (opponent.action < ACTION_DOWN) {
            float step = Clamp(me.power / 8, 2, 4) + R(4);
            StepToward(me.x, opponent.x, step);
            StepToward(me.z, opponent.z, step);
            if (side == OPPONENT_SIDE)
                me.frame = static_cast<int16_t>(me.frame >= 7 ? 0 : me.frame + 1);
            else
                me.frame = static_cast<int16_t>(me.frame < 9 || me.frame >= 16 ? 9 : me.frame + 1);
        }
    }

    [[gnu::always_inline]] void MoveAway() {
        Fighter& me = s.fighters[side];
        const Fighter& opponent = s.fighters[1 - side];
        int limit = (side == OPPONENT_SIDE ? 200 : 150) - R(30);
        if (limit < Distance(s)) {
            ToGuard(me, side);
            return;
        }
        float step = Clamp(me.power / 4, 2, 4);
        float dx = std::fabs(me.x - opponent.x);
        float dz = std::fabs(me.z - opponent.z);
        if (side == OPPONENT_SIDE) {
            if (R(199) == 0) s.commentaryEvent = 14;
            int pattern = R(5);
            if (pattern == 3 || pattern == 4) {
                // Off the ropes, back towards the middle of the ring.
                if (me.x < 75) me.x += step + R(4);
                if (me.x > 275) me.x -= step + R(4);
                if (me.z < 75) me.z += step + R(4);
                if (me.z > 275) me.z -= step + R(4);
            } else {
                StepAway(me.x, opponent.x, step + R(4));
                StepAway(me.z, opponent.z, step + R(4));
            }
            return;
        }
        switch (R(5)) {
            case 0:
            case 1:
                StepAway(me.x, opponent.x, step + R(4));
                StepAway(me.z, opponent.z, step + R(4));
                break;
            case 2:
                if (dz > 20 && dx > 40) me.x += step + R(4);
                if (dx > 20 && dz > 40) me.z += step + R(4);
                if (dz > 40) me.x -= step + R(4);
                if (dx > 40) me.z -= step + R(4);
                break;
            case 3:
                if (dz > 20 && dx > 40) {
                    me.x += step + R(4);
                    me.x -= step + R(4);
                }
                break;
            default:
                if (dx > 20 && dz > 40) {
                    me.z += step + R(4);
                    me.z -= step + R(4);
                }
                break;
        }
    }

    [[gnu::always_inline]] void Hit(double power) {
        Fighter& me = s.fighters[side];
        int targetSide = 1 - side;
        Fighter& target = s.fighters[targetSide];
        const int slot = pace.slot;

        double e = U(power / 100, power / 75);
        if (power > 69 && power < 100)
            e += R(50) / 100.0;
        else if (power > 49 && power < 70)
            e += R(40) / 100.0;
        else if (power > 29 && power < 50)
            e += R(30) / 100.0;
        else if (power > 9 && power < 30)
            e += R(20) / 100.0;
        else if (power < 10)
            e += R(10) / 100.0;
        if (R(11) == 0) e *= side == OPPONENT_SIDE ? R(4) + 2 : R(3) + 2;
        if (e > 10) e = 10;
        // In the overlaps of the bands both sounds play.
        if (e < 2) PlaySound(SOUND_HIT_LIGHT);
        if (e > 1 && e < 5) PlaySound(SOUND_HIT_MEDIUM);
        if (e > 4) PlaySound(SOUND_HIT_HEAVY);

        ++s.rounds[side][slot].hits;
        if (me.turn.pending) SettleHeading(me);
        PlaceDamageNumber(s, draws, static_cast<float>(e), me.x, me.z, me.heading, side);
        target.vitality = static_cast<float>(target.vitality - e);
        target.speed = static_cast<float>(target.speed - (e + 1) / 5);
        s.commentaryEvent = static_cast<int16_t>(side == OPPONENT_SIDE ? R(3) + 1 : R(3) + 4);

        int struck = R(4);
        int16_t& injury = target.injuries[struck];
        int growth = R(13 - injury / 11);
        injury = static_cast<int16_t>(injury + growth);
        if (R(17) == 0) injury = static_cast<int16_t>(injury + growth);
        if (injury > 99) injury = 99;

        if (side == OPPONENT_SIDE && R(8) < 2) {
            BoxerRecord* player = BoxerOfSide(s, PLAYER_SIDE);
            if (player && player->fitness > 1) --player->fitness;
        }

        if (power / 3 > R(100) + target.vitality || R(270) < s.round / 2 + 3 ||
            target.vitality < 3) {
            PlaySound(SOUND_FALL);
            target.vitality = static_cast<float>(target.vitality - e * (R(8) + 8));
            injury = static_cast<int16_t>(injury + (side == OPPONENT_SIDE ? R(10) + 5 : R(10) + 3));
            target.action = ACTION_DOWN;
            target.frame = static_cast<int16_t>(targetSide == OPPONENT_SIDE ? 8 : 0);
            me.action = ACTION_NEUTRAL_CORNER;
            me.frame = 0;
            s.commentaryEvent = static_cast<int16_t>(targetSide == PLAYER_SIDE ? 8 : 7);
            ++s.rounds[targetSide][slot].knockdowns;
        }
        pace.refereeQuiet = RefereeQuiet(s, slot, pace.late, pace.lastRounds);
    }

    [[gnu::always_inline]] void Land() {
        int d = Distance(s);
        if (d >= 100) return;
        int t = Tactic(s);
        const int slot = pace.slot;
        bool miss;
        if (side == OPPONENT_SIDE) {
            miss = R(2 * t + 10) > 4 || s.fighters[PLAYER_SIDE].speed / 2 >= R(75) + R(75);
        } else {
            const BoxerRecord* player = BoxerOfSide(s, PLAYER_SIDE);
            int morale = player ? player->morale : 0;
            miss =
                R(2 * t + 10) >= morale / 10 + 5 || s.fighters[OPPONENT_SIDE].speed / 2 >= R(175);
        }
        if (miss) {
            PlaySound(R(2) == 0 ? SOUND_MISS_1 : SOUND_MISS_2);
            ++s.rounds[side][slot].misses;
        }
        // A blow thrown from that far is counted as a miss as well, even when it lands.
        if (d > 89) {
            PlaySound(SOUND_MISS_1);
            ++s.rounds[side][slot].misses;
        }
        if (!miss) Hit(s.fighters[side].power);
    }

    // The player's boxer in guard, one tick in three, may step in on a distant opponent and
    // may back off from a near one. Plain branches: made into values, each draw's place in the
    // sequence would hang on the values drawn before it, and every later draw would wait for
    // them.
    [[gnu::always_inline]] void PlayerMayMove() {
        Fighter& me = s.fighters[side];
        if (R(15) >= 5) return;
        int distance = Distance(s);
        bool advance = distance > 40 && R(25) < 3;
        bool defensive = Tactic(s) == 2;
        bool willing = defensive || R(8) < 3;
        bool retreat = distance < 100 && willing;
        bool remarked = retreat && R(199) == 0;

        if (advance) {
            me.action = ACTION_ADVANCE;
            me.frame = 0;
            me.power = static_cast<float>(me.power - 0.01);
        }
        if (retreat) {
            me.action = ACTION_MOVE_AWAY;
            me.frame = 0;
            me.power = static_cast<float>(me.power - 0.01);
        }
        if (remarked) s.commentaryEvent = 15;
    }

    [[gnu::always_inline]] void GoToNeutralCorner() {
        Fighter& me = s.fighters[side];
        const Fighter& opponent = s.fighters[1 - side];
        float step = Clamp(me.power / 5, 2, 4) + R(2);
        if (side == OPPONENT_SIDE) {
            if (opponent.x > 149 && me.x > 30) me.x -= step;
            if (opponent.x < 150 && me.x < 340) me.x += step;
            if (opponent.z > 149 && me.z > 30) me.z -= step;
            if (opponent.z < 150 && me.z < 350) me.z += step;
        } else {
            if (opponent.x > 150 && me.x > 30) me.x -= step;
            if (opponent.x < 151 && me.x < 350) me.x += step;
            if (opponent.z > 159 && me.z > 30) me.z -= step;
            if (opponent.z < 160 && me.z < 350) me.z += step;
        }
        bool inCorner = (me.x < 32 || me.x > 338) && (me.z < 32 || me.z > 338);
        bool apart = std::fabs(me.x - opponent.x) > 120 || std::fabs(me.z - opponent.z) > 80;
        if (inCorner && apart) {
            // The count starts once the standing boxer reaches a neutral corner.
            if (!SoundPlaying(SOUND_COUNT)) PlaySound(SOUND_COUNT);
            me.action = ACTION_GUARD;
            s.savedSpeed = s.speed;
            s.speed = COUNT_SPEED;
            s.count = COUNT_STARTING;
        }
    }

    [[gnu::always_inline]] void GetUpIfAble() {
        Fighter& me = s.fighters[side];
        const Fighter& opponent = s.fighters[1 - side];
        if (me.action != ACTION_DOWN) return;
        if (!(std::fabs(me.x - opponent.x) > 70 && std::fabs(me.z - opponent.z) > 70)) return;
        if (s.count < 4 || s.count > 8) return;
        double p = PercentOf(me.vitality, me.vitalityMax);
        if ((R(15) + s.round * 2 < p || R(100) == 0) && me.vitalityMax > 1) {
            StopSound(SOUND_COUNT);
            PlaySound(SOUND_CROWD, 100);
            me.action = ACTION_GET_UP;
            s.speed = s.savedSpeed;
            if (R(14) < 5 && me.vitality < me.vitalityMax / 2)
                me.vitality = static_cast<float>(U(me.vitalityMax / 2.0, me.vitalityMax));
            CapAtMaximum(me.vitality, me.vitalityMax);
            s.commentaryEvent = static_cast<int16_t>(side == OPPONENT_SIDE ? 12 : 13);
        }
    }

    // The whole tick is built into its caller, with the cursor a local of the caller's: the
    // generator's state then never leaves a register between draws.
    [[gnu::always_inline]] void Run(uint32_t now);
};

template <int side>
inline void Tick<side>::Run(uint32_t now) {
    Fighter& me = s.fighters[side];
    Fighter& opponent = s.fighters[1 - side];

    if (me.action != ACTION_DOWN && pace.refereeQuiet) {
        // As nearly always: the turn's draw, and the referee's three stepped over with it.
        TurnToOpponent(me, opponent, draws.RThenSkip<3>(2));
        Bob(me, side);
    } else {
        if (me.action != ACTION_DOWN) TurnToOpponent(me, opponent, R(2));
        Bob(me, side);
        RefereeStops();
    }
    if (s.count >= COUNT_CLOSING) return;

    if (side == OPPONENT_SIDE && now - s.lastDecision >= pace.decisionInterval &&
        me.action == ACTION_GUARD) {
        s.lastDecision = now;
        if (Distance(s) > 140) {
            me.action = ACTION_ADVANCE;
            me.frame = 0;
            me.power = static_cast<float>(me.power - 0.01);
        }
        if (Distance(s) < 150) {
            me.action = ACTION_MOVE_AWAY;
            me.frame = 0;
            me.power = static_cast<float>(me.power - 0.01);
        }
    }
    if (me.action == ACTION_ADVANCE) Advance();
    if (me.action == ACTION_MOVE_AWAY) MoveAway();
    if (side == PLAYER_SIDE && me.action == ACTION_GUARD) PlayerMayMove();

    if (me.action == ACTION_GUARD && OpponentStanding(opponent) && me.punchesLeft > 0 &&
        R(100) < (side == OPPONENT_SIDE ? 12 : 10) && Distance(s) < 100) {
        me.action = ACTION_PUNCH;
        bool second = R(2) != 0;
        if (side == OPPONENT_SIDE)
            me.frame = second ? 32 : 17;
        else
            me.frame = second ? 39 : 24;
        me.power = static_cast<float>(me.power - 0.1);
        --me.punchesLeft;
    }
    if (me.action == ACTION_PUNCH && OpponentStanding(opponent)) {
        ++me.frame;
        int landing = LandingFrame(side, me.frame);
        if (me.frame == landing) {
            Land();
        } else if (me.frame > landing) {
            me.action = ACTION_GUARD;
            me.frame = side == OPPONENT_SIDE ? 46 : 50;
        }
    }

    if (me.action == ACTION_DOWN) {
        if (me.frame < (side == OPPONENT_SIDE ? 15 : 7)) ++me.frame;
        // A fallen boxer is pushed off the ropes so the count can be seen.
        if (me.x < 80) me.x += 15;
        if (me.x > 320) me.x -= 15;
        if (me.z < 80) me.z += 15;
        if (me.z > 320) me.z -= 15;
    }
    if (me.action == ACTION_NEUTRAL_CORNER) GoToNeutralCorner();

    if (me.action == ACTION_DOWN && s.count >= 0 && R(15) < 8) {
        if (me.vitalityMax > 1) {
            me.vitality = me.vitality + me.vitalityMax / (100 - R(40));
            CapAtMaximum(me.vitality, me.vitalityMax);
        }
        if (R(44) == 0 && R(50) + s.round * 3 > me.vitalityMax) {
            // Finished: he can no longer get up.
            me.vitalityMax = 1;
            me.vitality = 0;
        }
    }
    if (R(150) == 0 || (me.action == ACTION_NEUTRAL_CORNER && R(50) < 15)) {
        me.vitality = me.vitality + me.vitalityMax / (250 - R(40));
        CapAtMaximum(me.vitality, me.vitalityMax);
    }
    GetUpIfAble();
    if (me.action == ACTION_GET_UP) {
        int was = me.frame--;
        if ((side == PLAYER_SIDE && was <= 1) || (side == OPPONENT_SIDE && me.frame <= 7)) {
            me.action = ACTION_GUARD;
            me.frame = static_cast<int16_t>(GuardLow(side));
            s.count = COUNT_NONE;
        }
    }

    // The ropes put a boxer back on guard, but not one walking to a neutral corner: he goes
    // on along the ropes to the corner, or the fallen boxer would never be counted.
    // Beyond the ropes is asked first and all at once: it is seldom so.
    bool beyondRopes =
        (me.x < RING_LOW) | (me.x > RING_HIGH) | (me.z < RING_LOW) | (me.z > RING_HIGH);
    if (beyondRopes && me.action != ACTION_DOWN && me.action != ACTION_GET_UP &&
        me.action != ACTION_NEUTRAL_CORNER)
        ToGuard(me, side);
    me.x = Clamp(me.x, RING_LOW, RING_HIGH);
    me.z = Clamp(me.z, RING_LOW, RING_HIGH);
    FloorsAndCeilings(me);

    if (R(500) < 2) {
        PlaySound(SOUND_CROWD, 80);
        s.commentaryEvent = 0;
    }
}

} // namespace

void fight_detail::SettleHeading(Fighter& f) {
    double dx = static_cast<double>(f.turn.x) - f.turn.opponentX;
    double dz = static_cast<double>(f.turn.z) - f.turn.opponentZ;
    f.heading = static_cast<int16_t>(HeadingTowards(dx, dz));
    f.heading = static_cast<int16_t>(f.heading + f.turn.jitter);
    f.turn.pending = 0;
}

double PercentOf(float value, float maximum) {
    if (maximum == 0) return 0;
    return value * 100.0 / maximum;
}

void SpawnDamageNumber(FightState& s, float strength, float x, float z, int heading, int side) {
    if (side != OPPONENT_SIDE && side != PLAYER_SIDE) return;
    FightDraws draws;
    PlaceDamageNumber(s, draws, strength, x, z, heading, side);
}

void AdvanceFighter(FightState& s, int side, uint32_t now) {
    if (side != OPPONENT_SIDE && side != PLAYER_SIDE) return;
    FightRecord* record = RecordOf(s);
    if (!record || record->koRound > 0 || record->tkoRound > 0) return;
    FightDraws draws;
    TickPace pace = PaceOf(s);
    if (side == OPPONENT_SIDE)
        Tick<OPPONENT_SIDE>{s, *record, draws, pace}.Run(now);
    else
        Tick<PLAYER_SIDE>{s, *record, draws, pace}.Run(now);
    SettleHeadings(s);
}

namespace {

bool Decided(const FightRecord& record) {
    return record.koRound > 0 || record.tkoRound > 0;
}

// Both fighters' tick on one cursor. The opponent's tick may end the fight; the player's boxer
// then stands still.
[[gnu::always_inline]] inline void TickBoth(FightState& s, FightRecord& record, FightDraws& draws,
                                            TickPace& pace, uint32_t now) {
    Tick<OPPONENT_SIDE>{s, record, draws, pace}.Run(now);
    if (Decided(record)) return;
    Tick<PLAYER_SIDE>{s, record, draws, pace}.Run(now);
}

} // namespace

void fight_detail::AdvanceBothFighters(FightState& s, uint32_t now) {
    FightRecord* record = RecordOf(s);
    if (!record) return;
    if (Decided(*record)) return;
    FightDraws draws;
    TickPace pace = PaceOf(s);
    TickBoth(s, *record, draws, pace, now);
    SettleHeadings(s);
}

namespace {

bool QuietTickDue(const FightState& s, uint32_t now) {
    const FightRecord* record = RecordOf(s);
    uint32_t speed = PacingSpeed(s);
    return record && !Decided(*record) && s.view == VIEW_RING && s.count == COUNT_NONE &&
           s.clock > 0 && now - s.lastTick >= TICK_MS * speed;
}

} // namespace

QuietRun fight_detail::RunQuietTicks(FightState& s, uint32_t& now, long maxFrames) {
    QuietRun run;
    if (!QuietTickDue(s, now)) return run;
    FightRecord& record = *RecordOf(s);
    // S changes only where a count begins or ends, and a count begun ends the run.
    run.speed = PacingSpeed(s);
    const uint32_t tickInterval = TICK_MS * run.speed;
    const uint32_t clockInterval = CLOCK_STEP_MS * run.speed;
    // The ticks leave the clock alone: only the steps below move it on.
    uint32_t lastClockStep = s.lastClockStep;
    // How many ticks from `now` on have frames that hold nothing else, each followed by the
    // next tick's: those due before the clock's step with a whole tick's wait still left to
    // it, nine in ten of them. They go on without a look at the clock.
    auto plainTicksFrom = [&](uint32_t at) -> long {
        uint32_t toClock = clockInterval - (at - lastClockStep);
        return at - lastClockStep < clockInterval ? toClock / tickInterval : 0;
    };
    long plain = plainTicksFrom(now);
    TickPace pace = PaceOf(s);
    // One cursor for the whole run, so the generator's state stays in a register from tick
    // to tick.
    FightDraws draws;
    while (run.frames < maxFrames) {
        s.lastTick = now;
        // A tick decides the fight only by stopping it, which closes the count: the count
        // alone tells whether the player's boxer still ticks.
        Tick<OPPONENT_SIDE>{s, record, draws, pace}.Run(now);
        if (s.count < COUNT_CLOSING) Tick<PLAYER_SIDE>{s, record, draws, pace}.Run(now);
        ++run.frames;
        // A count begun or the fight stopped: the rest of this frame is FinishFrame's.
        if (s.count != COUNT_NONE) {
            run.frameLeft = true;
            break;
        }
        if (plain > 0) {
            --plain;
            now += tickInterval;
            continue;
        }
        uint32_t sinceClock = now - lastClockStep;
        if (sinceClock >= clockInterval) {
            // The clock's step due as well. Where it only counts a second down (not the one
            // that ends the round), the frame ends as FinishFrame would end it, the next frame
            // is the next tick, and the run goes on; the frame is counted twice, as
            // PlayRoundFrames counts a frame it finishes. Near the frame limit, or at the end
            // of the round, the frame is left to FinishFrame.
            if (s.clock <= 2 || run.frames + 2 >= maxFrames) {
                run.frameLeft = true;
                break;
            }
            s.lastClockStep = lastClockStep = now;
            --s.clock;
            ++run.frames;
            pace = PaceOf(s);
            now += tickInterval;
            plain = plainTicksFrom(now);
            continue;
        }
        // Otherwise the rest of the frame does nothing, and the next is the next tick or the
        // clock's step, whichever comes first.
        uint32_t toClock = clockInterval - sinceClock;
        now += tickInterval < toClock ? tickInterval : toClock;
        if (toClock < tickInterval) break; // a frame of the clock's step alone
        plain = plainTicksFrom(now);
    }
    return run;
}
