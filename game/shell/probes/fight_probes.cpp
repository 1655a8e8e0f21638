// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_probes.cpp The fight night's probes: the fight being played with its round,
 *  clock, count, view, speed and corner settings, each side's injuries, hits and knockdowns,
 *  the play-by-play's scrolling, the player's boxer's fitness, morale and record, and how the
 *  fight ended. */
#include <string>

#include "game/fight/fight_state.h"
#include "game/screens/fight_night.h"
#include "game/screens/fight_screen.h"
#include "game/shell/script_probes.h"
#include "game/world/world.h"

namespace {

// Returns the fight record of the fight being played, or null when CurrentFight() gives an index
// outside 0..FIGHT_COUNT-1, for example -1.
const FightRecord* Record() {
    const int index = CurrentFight();
    return index >= 0 && index < FIGHT_COUNT ? &world.fights[index] : nullptr;
}

// Treats boxer A of the current record as the player's boxer; null when there is no record or
// boxerA is not a valid boxer index.
const BoxerRecord* Player() {
    const FightRecord* record = Record();
    return record != nullptr && IsBoxerIndex(record->boxerA) ? &world.boxers[record->boxerA]
                                                             : nullptr;
}

// Joins the side's INJURY_COUNT values with single spaces and no trailing space, so values 0, 2
// and 5 read "0 2 5".
std::string Injuries(int side) {
    const int16_t* injuries = fight.fighters[side].injuries;
    std::string text;
    for (int k = 0; k < INJURY_COUNT; ++k) text += (k ? " " : "") + std::to_string(injuries[k]);
    return text;
}

// The side is fixed at compile time and the field is picked by pointer to member, so one template
// serves hits and knockdowns for both corners.
template <int side>
long long FightTotal(int16_t RoundStatistics::*field) {
    long long total = 0;
    // Adds the field over every entry of fight.rounds[side] into a long long, so the int16_t
    // values cannot overflow the total.
    for (const RoundStatistics& r : fight.rounds[side]) total += r.*field;
    return total;
}

// "none", "ko N" or "tko N" with the round from 1, or "cards".
std::string Ending() {
    const FightRecord* record = Record();
    if (record == nullptr) return "none";
    // The knockout is checked before the stoppage, so a record with both rounds set reads "ko N";
    // koRound 0 with tkoRound 7 gives "tko 7".
    if (record->koRound > 0) return "ko " + std::to_string(record->koRound);
    if (record->tkoRound > 0) return "tko " + std::to_string(record->tkoRound);
    // A record with no knockout and no stoppage is "cards" unless its winner is still
    // WINNER_NOT_FOUGHT.
    return record->winner == WINNER_NOT_FOUGHT ? "none" : "cards";
}

std::string PlayerRecord() {
    const BoxerRecord* b = Player();
    // With no player's boxer the text is empty; otherwise wins, draws, losses and knockout wins in
    // that order, such as "12 1 3 8".
    if (b == nullptr) return "";
    return std::to_string(b->wins) + " " + std::to_string(b->draws) + " " +
           std::to_string(b->losses) + " " + std::to_string(b->koWins);
}

// Entries marked true return text built here, and those marked false return a ProbeNumber. The
// fitness and morale probes give -1 when Player() is null.
constexpr Probe probes[] = {
    {"fight-round", false, [] { return ProbeNumber(fight.round); }},
    {"fight-clock", false, [] { return ProbeNumber(fight.clock); }},
    {"fight-count", false, [] { return ProbeNumber(fight.count); }},
    {"fight-view", false, [] { return ProbeNumber(fight.view); }},
    {"fight-speed", false, [] { return ProbeNumber(fight.speed); }},
    {"corner-setting-0", false, [] { return ProbeNumber(fight.settings[0]); }},
    {"corner-setting-1", false, [] { return ProbeNumber(fight.settings[1]); }},
    {"corner-setting-2", false, [] { return ProbeNumber(fight.settings[2]); }},
    {"player-injuries", true, [] { return Injuries(PLAYER_SIDE); }},
    {"opponent-injuries", true, [] { return Injuries(OPPONENT_SIDE); }},
    {"player-hits", false,
     [] { return ProbeNumber(FightTotal<PLAYER_SIDE>(&RoundStatistics::hits)); }},
    {"opponent-hits", false,
     [] { return ProbeNumber(FightTotal<OPPONENT_SIDE>(&RoundStatistics::hits)); }},
    {"player-knockdowns", false,
     [] { return ProbeNumber(FightTotal<PLAYER_SIDE>(&RoundStatistics::knockdowns)); }},
    {"opponent-knockdowns", false,
     [] { return ProbeNumber(FightTotal<OPPONENT_SIDE>(&RoundStatistics::knockdowns)); }},
    {"commentary-lines", false, [] { return ProbeNumber(fight.commentary.lineCount); }},
    {"commentary-first", false, [] { return ProbeNumber(fight.commentary.firstVisible); }},
    {"flash-frame", false, [] { return ProbeNumber(FightFlashFrame()); }},
    {"player-fitness", false, [] { return ProbeNumber(Player() ? Player()->fitness : -1); }},
    {"player-morale", false, [] { return ProbeNumber(Player() ? Player()->morale : -1); }},
    {"player-record", true, PlayerRecord},
    {"fight-ending", true, Ending},
};

} // namespace

// The span views the namespace-scope constexpr array, which has static storage, so the span stays
// valid for the whole program.
const std::span<const Probe> fightProbes = probes;
