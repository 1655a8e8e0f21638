// SPDX-License-Identifier: GPL-3.0-or-later
/** @file script_player.h Scripted mode: recorded input fed into the real program on a fixed
 *  frame clock, with expectations and screenshots, for the end-to-end tests and for anyone
 *  who wants to see a screen without clicking. */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class KDisplayWindow;

// Every presented frame and every turn of a wait loop is one tick of this many ms.
constexpr uint32_t SCRIPT_TICK_MS = 16;

enum ScriptCommandKind : int {
    SCRIPT_FRAMES,        // frames N
    SCRIPT_MOVE,          // move X Y
    SCRIPT_DOWN,          // down
    SCRIPT_UP,            // up
    SCRIPT_CLICK,         // click X Y
    SCRIPT_KEY,           // key NAME
    SCRIPT_KEY_DOWN,      // keydown NAME
    SCRIPT_KEY_UP,        // keyup NAME
    SCRIPT_TYPE,          // type TEXT
    SCRIPT_SHOT,          // shot NAME
    SCRIPT_EXPECT_SCREEN, // expect-screen N
    SCRIPT_EXPECT,        // expect PROBE VALUE
    SCRIPT_NOTICE,        // notice N: shows notice page N (a test aid)
    SCRIPT_MESSAGE,       // message N: raises popup message N (a test aid)
    SCRIPT_QUIT,          // quit
    SCRIPT_SCREEN,        // screen N: enters screen N as a move to it would (a test aid)
    SCRIPT_MASK,          // mask X1 Y1 X2 Y2: the next shot's renderers may differ in there
};

struct ScriptCommand {
    ScriptCommandKind kind;
    int line; // in the script file, from 1
    int a = 0, b = 0, c = 0, d = 0;
    std::string text; // the key's name, the typed text, the shot's name, the probe's value
    std::string probe;
};

struct Script {
    std::string fileName;
    std::vector<ScriptCommand> commands;
};

// Reads a script from its text. False with `error` as "file:line: what is wrong" for the
// first line that is not a command of the format.
bool ParseScript(const std::string& text, const std::string& fileName, Script* script,
                 std::string* error);
// The same from a file; a file that cannot be read is an error too.
bool ReadScriptFile(const std::string& path, Script* script, std::string* error);

// The engine key code of a key name of the format (ESCAPE, RETURN, F1, A, 7, LEFT...);
// -1 for a name it does not know.
int ScriptKeyCode(const std::string& name);

// Whether `name` is a probe an expectation may read, and whether its value is text (the rest
// of the line) rather than a number.
bool KnownProbe(const std::string& name);
bool TextProbe(const std::string& name);
// The probe's value now, as the script compares it.
std::string ProbeValue(const std::string& name);

// One step of a command: an action done at once, or one tick to let pass.
struct ScriptStep {
    enum Kind : int {
        WAIT,
        MOVE,
        BUTTON_DOWN,
        BUTTON_UP,
        KEY_DOWN,
        KEY_UP,
        CHARACTER, // text: one character in UTF-8
        SHOT,
        EXPECT_SCREEN,
        EXPECT,
        NOTICE,
        MESSAGE,
        QUIT,
        SCREEN,
        MASK,
    } kind;
    const ScriptCommand* command;
    int a = 0, b = 0;
    std::string text;
};
// The steps of a whole script, in order: a click is a move, a press, a tick, a release and a
// tick; typed text a character and a tick per character; and so on.
std::vector<ScriptStep> ScriptSteps(const Script& script);

// Runs the loaded script against the program: the shell calls ScriptTick after every
// presented frame and every turn of a wait loop.
struct ScriptRun {
    bool active = false;
    Script script; // the steps point into its commands
    bool failed = false;
    bool finished = false; // every step done (or a failure), the program asked to end
    std::string shotFolder;
    std::vector<ScriptStep> steps;
    size_t next = 0;
    std::vector<std::string> pendingShots; // written from the next frame shown
    // The rectangle the next shot's renderers may draw differently (x1, y1, x2, y2,
    // inclusive), written beside it as NAME.mask for the shot comparison; none when
    // x2 < x1.
    int nextShotMask[4] = {0, 0, -1, -1};
    uint64_t clock = 0; // the frame clock in ms
    uint64_t ticks = 0;
    uint64_t readsSinceTick = 0;
};
extern ScriptRun scriptRun;

// Loads the script and switches the program onto the frame clock. False (with the reason on
// standard error) when the script cannot be read or the shot folder cannot be made.
bool StartScript(const std::string& scriptPath, const std::string& shotFolder);
bool ScriptActive();
// The steps up to the first tick, before the first frame.
void BeginScript();
// One tick: the clock moves on 16 ms and the script runs up to its next tick.
void ScriptTick();
// The present of a scripted frame: writes the shot asked for, if any, from this frame.
void ScriptBeforePresent(KDisplayWindow* window);
// Installs the message pump that ticks the script on each turn of a wait (after every new
// window, which installs its own).
void InstallScriptPump();
// The exit status of the run: 0 when every expectation held, 1 otherwise.
int ScriptExitStatus();
// Ends the run early (the program quits): releases what the script held.
void StopScript();
