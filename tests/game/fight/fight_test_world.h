// SPDX-License-Identifier: GPL-3.0-or-later
// A small world for fight tests: two named boxers of one category and one booked fight.
#pragma once
#include <cstring>

#include "game/fight/fight_state.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace fight_test {

constexpr int PLAYER = 0;   // boxerA, in the player's stable
constexpr int OPPONENT = 1; // boxerB
constexpr int FIGHT = 0;

inline void SetSkills(int boxer, float value) {
    for (int k = 0; k < SKILL_COUNT; ++k) {
        world.boxers[boxer].skill[k] = value;
        world.boxers[boxer].potential[k] = static_cast<int16_t>(value < 99 ? value + 1 : 99);
    }
}

inline void Name(int boxer, int index, const char* first, const char* last) {
    std::strncpy(world.firstNames[index].name, first, NAME_LENGTH);
    std::strncpy(world.surnames[index].name, last, NAME_LENGTH);
    world.boxers[boxer].firstName = static_cast<int16_t>(index);
    world.boxers[boxer].lastName = static_cast<int16_t>(index);
}

// Both boxers with every skill at `playerSkill` / `opponentSkill`, a fight of `rounds`.
inline void MakeWorld(float playerSkill, float opponentSkill, int rounds = 12) {
    static const World blank{};
    world = blank;
    world.firstNameCount = 10;
    world.surnameCount = 10;
    std::strcpy(world.categories[5].name, "Middleweight");
    for (int i = 0; i < BOXER_COUNT; ++i) {
        world.boxers[i].category = static_cast<int16_t>(1 + i % CATEGORY_COUNT);
        world.boxers[i].rank = static_cast<int16_t>(1 + i / CATEGORY_COUNT);
        world.boxers[i].owner = OWNER_FREE;
    }
    for (int i = 0; i < FIGHT_COUNT; ++i) {
        world.fights[i].boxerA = -1;
        world.fights[i].winner = world.fights[i].koRound = world.fights[i].tkoRound = -1;
    }
    for (int b : {PLAYER, OPPONENT}) {
        world.boxers[b].category = 5;
        world.boxers[b].fitness = 8;
        world.boxers[b].morale = 5;
        world.boxers[b].rightHanded = 1;
        world.boxers[b].contractPercent = 20;
    }
    world.boxers[PLAYER].owner = OWNER_PLAYER;
    world.manager.stable[0] = PLAYER;
    for (int s = 1; s < STABLE_SLOTS; ++s) world.manager.stable[s] = -1;
    world.stableCount = 1;
    world.booked[0] = 1;
    Name(PLAYER, 1, "Albert", "Anvil");
    Name(OPPONENT, 2, "Bruno", "Brick");
    SetSkills(PLAYER, playerSkill);
    SetSkills(OPPONENT, opponentSkill);
    FightRecord& f = world.fights[FIGHT];
    f.boxerA = PLAYER;
    f.boxerB = OPPONENT;
    f.rounds = static_cast<int16_t>(rounds);
    f.purse = 1000;
}

} // namespace fight_test

namespace fight_test {

// The fight set up as the corner screen leaves it, round 1 about to be fought at time 0.
inline void ReadyForRound(FightState& state, FightSound* sound = nullptr) {
    PrepareFight(state, FIGHT, sound);
    EnterCorner(state);
    StartRound(state, 0);
}

inline void PlaceFighters(FightState& state, float x0, float z0, float x1, float z1) {
    state.fighters[OPPONENT_SIDE].x = x0;
    state.fighters[OPPONENT_SIDE].z = z0;
    state.fighters[PLAYER_SIDE].x = x1;
    state.fighters[PLAYER_SIDE].z = z1;
}

} // namespace fight_test
