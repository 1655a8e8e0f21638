// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_detail.h Small helpers the fight's rule files share: the current record, the
 *  boxer of a side, sounds through the state's sink. Not for the screens. */
#pragma once
#include "game/fight/fight_state.h"
#include "game/world/world.h"

namespace fight_detail {

inline FightRecord* RecordOf(FightState& state) {
    if (state.fightIndex < 0 || state.fightIndex >= FIGHT_COUNT) return nullptr;
    return &world.fights[state.fightIndex];
}
inline const FightRecord* RecordOf(const FightState& state) {
    if (state.fightIndex < 0 || state.fightIndex >= FIGHT_COUNT) return nullptr;
    return &world.fights[state.fightIndex];
}

// Side 0 is boxerB, side 1 boxerA; nullptr when the record names no such boxer.
inline BoxerRecord* BoxerOfSide(FightState& state, int side) {
    FightRecord* record = RecordOf(state);
    if (!record) return nullptr;
    int index = side == PLAYER_SIDE ? record->boxerA : record->boxerB;
    return IsBoxerIndex(index) ? &world.boxers[index] : nullptr;
}

inline void PlaySound(FightState& state, FightSoundId sound, int volume = SOUND_FULL_VOLUME) {
    if (state.sound) state.sound->Play(sound, volume);
}
inline void StopSound(FightState& state, FightSoundId sound) {
    if (state.sound) state.sound->Stop(sound);
}
inline bool SoundPlaying(const FightState& state, FightSoundId sound) {
    return state.sound && state.sound->IsPlaying(sound);
}

// One tick of both fighters, side 0 first: AdvanceFighter for each, drawing inline all through.
void AdvanceBothFighters(FightState& state, uint32_t now);

// Works out the heading of the turn the fighter has left pending; SettleHeadings those of both.
void SettleHeading(Fighter& fighter);
inline void SettleHeadings(FightState& state) {
    for (Fighter& f : state.fighters)
        if (f.turn.pending) SettleHeading(f);
}

// From a frame that begins with the fighters' tick between counts (the ring view, no count,
// the fight going on; otherwise it runs nothing): runs that tick and those of the frames that
// follow, as StepFight and NextFightEvent would frame by frame, at most `maxFrames` of them,
// for as long as a frame holds nothing but the tick and perhaps the clock's step of a second
// that does not end the round (such a frame counts twice, as PlayRoundFrames counts a frame
// it finishes itself). Leaves `now` at the first frame it has not finished: either the rest of
// a frame whose tick began a count, stopped the fight or came with the round's last clock step
// (`frameLeft`), for FinishFrame, or a frame not begun. The headings are left pending: the
// caller settles them before it returns.
struct QuietRun {
    long frames = 0;
    bool frameLeft = false;
    uint32_t speed = 1; // S as the frame left began
};
QuietRun RunQuietTicks(FightState& state, uint32_t& now, long maxFrames);

// The rest of StepFight's frame once its tick is done: the clock, the count and the closing,
// paced by S as it was when the frame began.
FightStepResult FinishFrame(FightState& state, uint32_t now, uint32_t speed);

// The delay factor S the pacing works with, never below 1.
inline uint32_t PacingSpeed(const FightState& state) {
    return state.speed > 0 ? static_cast<uint32_t>(state.speed) : 1u;
}
constexpr uint32_t TICK_MS = 12;        // the fighters' tick, every 12·S ms
constexpr uint32_t CLOCK_STEP_MS = 120; // a second of the round clock, every 120·S ms

// The round index held inside the round tables, whatever a damaged state says.
inline int RoundSlot(const FightState& state) {
    if (state.round < 0) return 0;
    return state.round < MAX_ROUNDS ? state.round : MAX_ROUNDS - 1;
}

// For lo <= hi. Two choices of a value in turn, which need no branch.
inline float Clamp(float value, float lo, float hi) {
    float atLeast = value < lo ? lo : value;
    return atLeast > hi ? hi : atLeast;
}

// The guard frames each side bobs between.
inline int GuardLow(int side) {
    return side == OPPONENT_SIDE ? 46 : 49;
}
inline int GuardHigh(int side) {
    return side == OPPONENT_SIDE ? 48 : 51;
}

// Both fighters stand in guard once the fight is stopped.
inline void BothToGuard(FightState& state) {
    for (int side = 0; side < FIGHTER_COUNT; ++side) {
        state.fighters[side].action = ACTION_GUARD;
        state.fighters[side].frame = static_cast<int16_t>(GuardLow(side));
    }
}

} // namespace fight_detail
