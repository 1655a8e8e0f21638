// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tools.h The program folder, paths beside the program, the per-user folder,
 *  message boxes and the calendar year. */
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

// Notes the folder of the running executable (from /proc/self/exe, falling back to
// argv0) and starts the clock. Safe to call more than once.
void InitProgramFolder(const char* argv0 = nullptr);

// The program folder without a trailing "/" (initialised on first use).
const char* ProgramFolder();

// "<program folder>/<relative>" in one static buffer that every call overwrites, so
// callers use or copy the result before the next call. One leading "/", ":" or "\" is
// dropped first; a path whose second character is ":" (a drive path in a data file)
// comes back as it is. Every "\" becomes "/". At most 1023 characters.
const char* ProgramPath(const char* relative);

// Every "\" becomes "/" (the Linux mirror of the Windows rule).
void NormalizeSlashes(char* text);

// $XDG_DATA_HOME/Korvanta, or ~/.local/share/Korvanta when the variable is unset or
// empty; created (with its parents) when missing. "" when it cannot be had: no home folder,
// the folder cannot be made or cannot be written to. The game then keeps nothing between
// runs; it never writes beside the program instead.
const char* UserDataFolder();
// Why UserDataFolder() is "", naming the folder and the reason; "" while it is usable.
const char* UserDataFolderProblem();

// fopen(path, "rb") that does not wait for a writer when a pipe stands in the file's place
// (reading it then finds nothing); nullptr where fopen would give it.
FILE* OpenForReading(const char* path);

// A modal message with one OK button. Until the window layer installs a message box,
// the message goes to standard error.
void ShowMessage(const char* caption, const char* text);
using MessageBoxHandler = void (*)(const char* caption, const char* text);
void SetMessageBoxHandler(MessageBoxHandler handler); // nullptr restores standard error

// The text broken at its spaces into lines of at most `columns` characters, for a message
// box that does not break lines itself; a longer word (a path) keeps a line of its own, and
// the text's own line breaks stay.
std::string WrapMessageLines(const char* text, size_t columns);

// One line on standard error naming a data file that was left out and why ("korvanta:
// data/gfx/boxer05.jpg is left out: it is missing"). Each file is named once a run, however
// often it is asked for; safe from any thread.
void ReportSkippedFile(const char* path, const char* why);

// The year of the local date.
int CurrentYear();
