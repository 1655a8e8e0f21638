// SPDX-License-Identifier: GPL-3.0-or-later
/** @file startup.h The program from start to end: preferences, sounds, the launcher, the game
 *  window, the shared art, a new world and the title, the main loop, and the orderly
 *  tear-down. */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct KEvent;
class KDisplayWindow;

// What the command line asks of this run. The preferences decide what it leaves open.
struct StartOptions {
    bool seedGiven = false;
    uint32_t seed = 0;
    int renderer = -1; // -1 as the preferences say, 0 OpenGL, 1 the software renderer
    int windowed = -1; // -1 as the preferences say, 0 fullscreen, 1 windowed
};

// Exit statuses of a run.
enum RunStatus : int {
    RUN_OK = 0,
    RUN_SCRIPT_FAILED = 1,  // an expectation of the script did not hold
    RUN_NO_DATA = 1,        // no data folder, or a file in it the game needs missing or damaged
    RUN_USAGE_ERROR = 2,    // the command line was not understood
    RUN_NO_GAME_WINDOW = 3, // the game window could not be opened with the chosen renderer
    RUN_NO_DISPLAY = 4      // not even the launcher window could be opened
};

// Runs the whole program; the exit status.
int RunGame(const StartOptions& options);

// The window title: the product's name and the current year.
const char* WindowTitle();

// The event hook of both windows: dragging on the overview's boxer turns him, a typed
// character is kept for the text field (and consumed). Every other event passes on.
bool ShellEventHook(const KEvent& event);

// The shared art of every screen, behind the maker's logo and jingle. False when a picture
// could not be had; problem then names the first.
bool LoadArt(std::string* problem = nullptr);
// The pictures the game cannot do without: the launcher's, the logo, the pointers and the
// shared art.
std::vector<const char*> SharedArtFiles();
// Starts decoding the shared art on threads of its own, ahead of LoadArt, which takes what
// they decoded (or decodes itself when nothing was started). Stopped unless LoadArt took it.
void StartArtDecoding();
void StopArtDecoding();
// How many threads decode the art (at most 3; 0 decodes each picture on the main thread as
// it is loaded, for comparison).
void SetArtDecodeThreads(unsigned threads);

// The game window's part of the start-up, from its fonts to the title entered, its pointers
// and the boxer's model: everything before the first title frame. False when a file the game
// needs could not be read; damaged then names it (or is empty when nothing can be said).
bool PrepareGameWindow(KDisplayWindow* window, std::string& damaged);

// Where the start-up's time goes: each stage noted as it ends (at most 64 a run, until
// cleared) with the steady clock's milliseconds and the main thread's processor time, so
// waiting tells itself from working. Read by the start-up bench.
struct StartupStage {
    const char* name;
    double ms;
    double cpuMs;
};
void MarkStartupStage(const char* name);
const std::vector<StartupStage>& StartupStages();
void ClearStartupStages();
