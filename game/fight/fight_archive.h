// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_archive.h The fights of the player's boxers kept with what it takes to show
 *  them again: the record and both boxers as they were, the generator's state, the corner's
 *  settings and every input that changed the fight, with the moment it came. The fight night
 *  notes them as they happen; the archive keeps the newest fights of the career. */
#pragma once
#include <cstdint>
#include <vector>

#include "game/fight/fight_state.h"
#include "game/world/world.h"

// The archive keeps the newest fights of the whole career, whoever fought them.
constexpr int ARCHIVE_FIGHTS_KEPT = 40;
// A fight with more inputs than this (a finger resting on a key) is kept for its cards alone.
constexpr int ARCHIVE_INPUTS_MOST = 4000;
// An input's moment when it came between rounds, on the corner screen.
constexpr uint32_t BETWEEN_ROUNDS = UINT32_MAX;

enum ArchivedKind : uint8_t { ARCHIVED_WATCHED = 1, ARCHIVED_INSTANT = 2 };

enum ArchivedInputKind : uint8_t {
    INPUT_SPEED = 1,        // a speed button, value 1..3
    INPUT_TOWEL = 2,        // the towel
    INPUT_KNOCK_DOWN = 3,   // the test key D
    INPUT_DOUBLE_POWER = 4, // the test key P
    INPUT_HURT = 5,         // SPACE, value the injury added
    INPUT_CLOSE_ROUND = 6,  // the click that closes a round in the commentary view
};
constexpr int ARCHIVED_INPUT_KINDS = 7; // kinds are below this

struct ArchivedInput {
    uint8_t round = 0; // the round index it came in (or, between rounds, the one coming)
    uint8_t kind = 0;  // ArchivedInputKind
    int16_t value = 0;
    uint32_t at = 0; // the fight's clock since the round began, or BETWEEN_ROUNDS
};

// A round as it began and as it ended when it was played.
struct ArchivedRound {
    uint32_t cornerRandom = 0; // the generator before the corner's rules that led to it
    int16_t cornerSettings[CORNER_SETTING_COUNT] = {}; // the settings those rules ran with
    uint32_t startRandom = 0;                          // the generator as the round began
    uint32_t startTime = 0;                            // the fight's clock at the bell
    int16_t settings[CORNER_SETTING_COUNT] = {};
    int16_t view = VIEW_RING;
    int16_t cards[JUDGE_COUNT][FIGHTER_COUNT] = {}; // 0 for a round the judges never scored
    RoundStatistics stats[FIGHTER_COUNT] = {};
    uint64_t digest = 0; // RoundDigest as the round ended
};

struct ArchivedFight {
    uint8_t kind = ARCHIVED_WATCHED;
    uint8_t complete = 1; // every input kept: the fight can be replayed
    int16_t fightIndex = -1;
    FightRecord before{}, after{};
    BoxerRecord boxerA{}, boxerB{}; // as they were before the fight
    uint32_t startRandom = 0;       // the generator before the fight was set up
    int16_t roundCount = 0;         // rounds begun
    ArchivedRound rounds[MAX_ROUNDS];
    std::vector<ArchivedInput> inputs; // in the order they came
};

// Oldest first, at most ARCHIVE_FIGHTS_KEPT.
struct FightArchive {
    std::vector<ArchivedFight> fights;
};
extern FightArchive fightArchive;

// Adds a fight as the newest, dropping the oldest beyond the bound.
void KeepArchivedFight(FightArchive& archive, ArchivedFight entry);

// The newest archived fight that is the fight record `fightIndex` as it stands now (the same
// boxers, month and year, and its outcome), or null. A record reused by a later fight does
// not find the old one.
const ArchivedFight* FindArchivedFight(const FightArchive& archive, int fightIndex);

// A digest of everything a round leaves behind that the next round or the screens can see:
// both fighters, the round tables, the judges' cards, the clock, the count and the outcome.
uint64_t RoundDigest(const FightState& state, const FightRecord& record);

// The skill sum the monitor icon decides by.
int ArchivedSkillSum(const BoxerRecord& boxer);

// The notes the fight night takes, in the order it takes them. Each is ignored unless a
// recording of that fight is open.
// The eye icon or the monitor icon, before anything of the fight is drawn or changed.
void BeginFightRecording(int fightIndex);
// Before the corner's rules (EnterCorner) run for the round to come.
void NoteCornerRules(const FightState& state);
// Before StartRound, the view and the settings chosen; `now` is the time StartRound gets.
void NoteRoundStart(const FightState& state, uint32_t now);
// An input that changes the fight, as it is applied.
void NoteFightInput(const FightState& state, ArchivedInputKind kind, int value = 0);
// Once a round has ended (the judges' cards written, or the fight over).
void NoteRoundEnd(const FightState& state);
// The result is shown: the fight, decided, goes into the archive.
void FinishFightRecording(int fightIndex);
// True while a fight of this index is being recorded.
bool RecordingFight(int fightIndex);
