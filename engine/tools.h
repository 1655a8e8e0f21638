// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tools.h The program folder, paths beside the program, the per-user folder,
 *  message boxes and the calendar year. */
#pragma once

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
// empty; created (with its parents) when missing. ProgramPath("") when neither the
// variable nor a home folder can be had or the folder cannot be made.
const char* UserDataFolder();

// A modal message with one OK button. Until the window layer installs a message box,
// the message goes to standard error.
void ShowMessage(const char* caption, const char* text);
using MessageBoxHandler = void (*)(const char* caption, const char* text);
void SetMessageBoxHandler(MessageBoxHandler handler); // nullptr restores standard error

// The year of the local date.
int CurrentYear();
