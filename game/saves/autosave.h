// SPDX-License-Identifier: GPL-3.0-or-later
/** @file autosave.h The career written after every month advance into three files of its
 *  own beside the ten slots, newest over oldest: what the title's continue loads and what
 *  the next-month screen's undo steps back to. */
#pragma once
#include <cstdint>
#include <string>

constexpr int AUTOSAVE_COUNT = 3;

// What an autosave holds, read and checked whole (a file that fails its checks is not one).
struct AutosaveSummary {
    uint32_t serial = 0; // 1 for the first autosave ever written here; higher is newer
    int month = 0, year = 0;
    std::string manager;
};

// The file of ring place 0..2 in the per-user folder.
std::string AutosavePath(int place);

// Writes the game in play as the newest autosave, over the oldest of the three: the two
// newer ones are never touched, and a write killed half-way leaves all three as they were.
// False, with the reason in error, when the file cannot be written.
bool WriteAutosave(std::string& error);

// The game's own call after a month advance and when a career begins: a failure is told
// to the player once a run, and the game goes on.
void AutosaveCareer();

// The readable autosaves, newest first, into out; returns how many (0..3).
int ListAutosaves(AutosaveSummary (&out)[AUTOSAVE_COUNT]);

// Loads the autosave with that serial into the game, the generator's state with it. False,
// with the reason, when it is gone or damaged; the game in play is then unchanged.
bool LoadAutosave(uint32_t serial, std::string& problem);

// The title's continue: loads that autosave, or says why it cannot and changes nothing.
bool ContinueAutosave(const AutosaveSummary& autosave);

// Undo last month: offered when the newest autosave is the month in play of this manager
// and the autosave before it is the month before, of the same manager. target is that one.
bool FindUndoTarget(AutosaveSummary& target);

// Steps back to the undo target: loads it and removes the newest, so that continue and a
// further undo go on from the month the player is back in. False, after a message, when
// the target cannot be loaded; nothing changes then.
bool UndoLastMonth();
