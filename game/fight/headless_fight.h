// SPDX-License-Identifier: GPL-3.0-or-later
/** @file headless_fight.h A whole fight without a screen: the same pacing, corner and round
 *  rules the fight screen calls, on a fake clock that jumps to the next due step. */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/fight/fight_state.h"

// Chooses the three corner settings before each round (the state is as the corner screen
// shows it, its effects applied).
using CornerPolicy = std::function<void(const FightState& state, int16_t* settings)>;

// A sensible corner: rest and recovery by the state of the player's boxer, the defensive
// tactic once he is clearly the weaker. Draws nothing.
void StandardCornerPolicy(const FightState& state, int16_t* settings);

struct PlayedLine {
    int round; // from 1
    int time;  // round clock in seconds
    int kind;
    std::string text;
};

struct HeadlessFightOptions {
    CornerPolicy corner; // empty: the settings stay as they are
    FightSound* sound = nullptr;
    // The ring view ends a round when its clock shows one second; the commentary view runs
    // the clock to 0, writes the play-by-play every frame and then closes the round.
    int view = VIEW_RING;
    // Called after each round has ended (the cards of the round are written).
    std::function<void(const FightState& state)> roundEnded;
    uint32_t startTime = 0;
};

struct HeadlessFightResult {
    bool played = false;
    int roundsFought = 0; // rounds begun
    int hits[FIGHTER_COUNT] = {};
    int misses[FIGHTER_COUNT] = {};
    int knockdowns[FIGHTER_COUNT] = {};
    uint32_t endTime = 0;          // the fake clock when the result screen would be entered
    std::vector<PlayedLine> lines; // commentary view: every committed line of every round
};

// Plays world.fights[fightIndex] from the eye icon to the result screen into `state`. The
// outcome is in the fight record; nothing is booked. Not played (false) for a record that
// names no boxers.
HeadlessFightResult PlayHeadlessFight(FightState& state, int fightIndex,
                                      const HeadlessFightOptions& options);
