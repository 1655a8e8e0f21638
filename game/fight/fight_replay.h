// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_replay.h An archived fight played again: the same rules the fight night ran,
 *  from the same states, with the same inputs at the same moments of the fight's clock, on
 *  copies of the record and the boxers, so that nothing of the world changes. */
#pragma once
#include <cstddef>
#include <cstdint>

#include "game/fight/fight_archive.h"

struct FightReplay {
    ArchivedFight entry;
    FightState state;
    // The pieces of the world the fight's rules read and write, as the replayed fight has
    // them; a ReplayScope lends them to the world while the rules run.
    FightRecord record{};
    BoxerRecord boxerA{}, boxerB{};
    uint8_t booked[STABLE_SLOTS] = {};
    uint32_t random = 0;

    int round = 0;        // the round being replayed
    size_t nextInput = 0; // the first input not yet applied
    bool over = false;    // the last round played has ended
    int roundsEnded = 0;  // rounds whose end has been reached, digests below
    uint64_t digests[MAX_ROUNDS] = {};
    bool faithful = true; // every round ended as it did when it was played
};

// True when the entry holds all a replay needs: a watched fight with every input kept,
// between one and twelve rounds, two different boxers.
bool Replayable(const ArchivedFight& entry);

// While it lives, the world's fight record, the two boxers, the stable's booked flags and
// the generator are the replay's; they go back, and the replay keeps what the rules made of
// its copies, when it ends.
class ReplayScope {
public:
    explicit ReplayScope(FightReplay& replay);
    ~ReplayScope();
    ReplayScope(const ReplayScope&) = delete;
    ReplayScope& operator=(const ReplayScope&) = delete;

private:
    void Swap();
    FightReplay& replay;
};

// Sets the replay up to the bell of round 1 (the fight prepared, the corner's rules run, the
// round begun). False, and nothing set, for an entry that cannot be replayed. Takes its own
// scope. `sound` hears the fight as the screen did.
bool StartReplay(FightReplay& replay, const ArchivedFight& entry, FightSound* sound);

// Moves the replay on by `elapsed` ms of the fight's clock: the inputs that fall due are
// applied at their moments, and a round that ends leads at once to the next (the corner's
// rules and the bell). Takes its own scope.
void AdvanceReplay(FightReplay& replay, uint32_t elapsed);

// The whole fight at once, for the simulator and the tests: the replay is left as the last
// round ended. Returns false for an entry that cannot be replayed.
bool ReplayWholeFight(FightReplay& replay, const ArchivedFight& entry);
