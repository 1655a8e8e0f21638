// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_state.h The state of the one fight being played: both fighters in the ring,
 *  the round statistics and the judges' cards, the count and the clock, and every rule that
 *  moves them. The fight screen and the headless driver call exactly these operations. */
#pragma once
#include <cstdint>

#include "game/fight/fight_sound.h"

constexpr int FIGHTER_COUNT = 2;
constexpr int MAX_ROUNDS = 12;
constexpr int JUDGE_COUNT = 3;
constexpr int INJURY_COUNT = 4;
constexpr int INJURY_MOST = 100; // an injury's range ends here (the corner holds it to 1..100)
constexpr int DAMAGE_NUMBER_COUNT = 32;
constexpr int CORNER_SETTING_COUNT = 3;
constexpr int COMMENTARY_LINE_COUNT = 100;
constexpr int COMMENTARY_TEXT_SIZE = 100;
constexpr int COMMENTARY_VISIBLE_LINES = 12;

// Fighter 0 is the opponent (boxerB of the record), fighter 1 the player's boxer (boxerA).
constexpr int OPPONENT_SIDE = 0;
constexpr int PLAYER_SIDE = 1;

constexpr int ROUND_SECONDS = 180;
constexpr int NORMAL_SPEED = 3;
constexpr int COUNT_SPEED = 6;

// The count: -2 no count, -1 about to start, 0..9 counting, 10..98 counted out,
// 99..120 the fight is over and closing.
constexpr int16_t COUNT_NONE = -2;
constexpr int16_t COUNT_STARTING = -1;
constexpr int16_t COUNT_OUT = 10;
constexpr int16_t COUNT_CLOSING = 99;

constexpr int16_t MARKER_NONE = 0;
constexpr int16_t MARKER_TOWEL = 98;
constexpr int16_t MARKER_SERIOUS_INJURY = 99;

// The three corner settings chosen between rounds.
enum CornerSetting { SETTING_FIRST, SETTING_TACTIC, SETTING_CARE };
static_assert(SETTING_CARE + 1 == CORNER_SETTING_COUNT);

enum FighterAction {
    ACTION_GUARD,
    ACTION_ADVANCE,
    ACTION_MOVE_AWAY,
    ACTION_PUNCH,
    ACTION_DOWN,
    ACTION_NEUTRAL_CORNER,
    ACTION_GET_UP,
};

enum FightView { VIEW_RING, VIEW_COMMENTARY };

// A turn towards the opponent that a tick has drawn but not yet worked out. The heading is
// only looked at when a blow lands and when the fight is shown, far less often than the
// fighters tick, so the rules work it out then (the offset and the jitter are the tick's own).
struct PendingTurn {
    float x, z;                 // where the fighter stood when he turned
    float opponentX, opponentZ; // and his opponent
    int16_t jitter;             // -1, 0 or 1 degree
    uint8_t pending;
};

struct Fighter {
    int16_t heading; // degrees; worked out by the time any rule returns
    float x, z;      // ring units; the ring spans 0..370 and fighters stay inside 25..345
    int16_t frame;
    int16_t action;       // FighterAction
    uint8_t bobDirection; // 0 rising, 1 falling
    float power, vitality, speed;
    float powerMax, vitalityMax, speedMax;
    int16_t punchesLeft;
    int16_t injuries[INJURY_COUNT];
    PendingTurn turn;
};

struct RoundStatistics {
    int16_t misses;
    int16_t hits;
    int16_t knockdowns;
    float damage;
};

struct DamageNumber {
    float x, z;
    float driftAngle; // degrees
    float driftSpeed;
    float life; // 0 or less: a free slot
    float strength;
    int16_t side; // the side that struck
};

struct CommentaryLine {
    char text[COMMENTARY_TEXT_SIZE];
    int16_t kind; // -1 empty, 0 or 1 a corner's marker, 2 the referee's
    int16_t time; // round clock in seconds when it was written
};

struct CommentaryList {
    CommentaryLine lines[COMMENTARY_LINE_COUNT];
    int16_t lineCount; // lines committed in this round
    int16_t firstVisible;
    uint8_t crowdFlag; // set from the count of nine and while the fight closes
};

struct FightState {
    int16_t fightIndex = -1; // the current fight, an index into world.fights
    Fighter fighters[FIGHTER_COUNT]{};
    RoundStatistics rounds[FIGHTER_COUNT][MAX_ROUNDS]{};
    int16_t cards[JUDGE_COUNT][MAX_ROUNDS][FIGHTER_COUNT]{};
    int16_t round{}; // 0-based
    int16_t clock{}; // seconds left in the round
    int16_t count{};
    int16_t speed = NORMAL_SPEED; // the delay factor S
    int16_t savedSpeed = NORMAL_SPEED;
    int16_t seriousInjury{}; // MARKER_*
    int16_t commentaryEvent{};
    int16_t settings[CORNER_SETTING_COUNT]{};
    int16_t view{}; // FightView
    uint8_t roundClosed{};
    DamageNumber damageNumbers[DAMAGE_NUMBER_COUNT]{};
    CommentaryList commentary{};

    // Milliseconds of the fight's clock when each paced step last ran.
    uint32_t lastTick{}, lastClockStep{}, lastCount{}, lastClose{}, lastDecision{};
    uint32_t lastDamageNumbers{};
    // A shown round runs on the fight's own clock: pacedTo is how far it has been paced,
    // lastFrame the time of the last frame of the rules' pacing within it.
    uint32_t lastFrame{}, pacedTo{};

    FightSound* sound = nullptr; // none: silence
};

// The fight the screens play. Rules take the state as a parameter so tests can keep theirs.
extern FightState fight;

// What the pacing of one frame leads to.
enum FightStepResult { FIGHT_GOES_ON, FIGHT_ROUND_OVER, FIGHT_OVER };

// The eye icon: makes the fight the current one and clears everything of an earlier fight.
// The opponent's fitness is drawn anew; the booked flag of the player's boxer is cleared.
// False (and nothing changed) for a fight record that names no boxers.
bool PrepareFight(FightState& state, int fightIndex, FightSound* sound);

// Scheduled rounds of the record held to 1..12, so a damaged record never indexes past
// the round tables.
int ScheduledRounds(const FightState& state);
// True once the record holds a knockout or stoppage round.
bool FightStopped(const FightState& state);
// True once the record has a winner (a boxer or a draw).
bool FightDecided(const FightState& state);

// One tick of one fighter (side 0 first, then side 1).
void AdvanceFighter(FightState& state, int side, uint32_t now);

// Takes the first free damage number; the striking side's damage grows in every case.
void SpawnDamageNumber(FightState& state, float strength, float x, float z, int heading, int side);

// Resets the clock and the count, hands out the punches, places the fighters, clears the
// commentary list and rings the bell. `now` starts the pacing timers.
void StartRound(FightState& state, uint32_t now);

// Fatigue and the corner care, applied on entering the corner screen.
void EnterCorner(FightState& state);

// The judges score the round just fought and the round index advances; after the last
// round the decision is written. True when the fight is over on the cards.
bool EndRound(FightState& state);

// The towel: the player's boxer loses by stoppage, without serious injury. Ignored once
// the fight is over.
void ThrowTowel(FightState& state);

// A speed button (1..3); ignored while a count runs.
void SetFightSpeed(FightState& state, int button);

// The pacing of one frame: ticks, the clock, the count and the closing. In the ring view
// the round ends when the clock shows one second; in the commentary view the clock runs to
// 0 and waits for CloseRound.
FightStepResult StepFight(FightState& state, uint32_t now);

// The click on the commentary panel once the clock is below 1 or the fight is stopped:
// ends the round. Returns what the next screen is (corner or result); FIGHT_GOES_ON when
// the click is not allowed yet.
FightStepResult CloseRound(FightState& state);

// The frames of one round as a driver on a fake clock plays them, from `now` (moved on to the
// last frame's time): StepFight, in the commentary view the play-by-play and the close of the
// round once the clock is out, then a jump to the next due step. Past `maxFrames` frames the
// rules are taken to be stuck and the fight is over.
FightStepResult PlayRoundFrames(FightState& state, uint32_t& now, long maxFrames);

// A shown round moved on by `elapsed` ms of the fight's clock: every frame the pacing holds
// until then runs at its own time (StepFight, then the play-by-play in the commentary view or
// the damage numbers in the ring view), so the fight is the same however fast the screen
// draws and however the elapsed time comes in. Stops at the frame that ends the round or the
// fight and returns what it led to.
FightStepResult PaceShownRound(FightState& state, uint32_t elapsed);

// The ring view's floating damage numbers: at most every 51 ms each live one fades by 0.02
// and drifts against its drift angle.
void MoveDamageNumbers(FightState& state, uint32_t now);

// The fight screen's test keys: D knocks the opponent down at once, P doubles the power of
// the player's boxer; SPACE, on any screen, hurts the player's boxer by `amount` on each
// injury, up to INJURY_MOST.
void KnockOpponentDown(FightState& state);
void DoublePlayerPower(FightState& state);
void HurtPlayerFighter(FightState& state, int amount);

// The first millisecond after `now` at which StepFight has something to do: a driver on a
// fake clock jumps there instead of stepping every millisecond.
uint32_t NextFightEvent(const FightState& state, uint32_t now);

// The fight-wide percent of a value against its maximum, 0 for an empty maximum.
double PercentOf(float value, float maximum);
