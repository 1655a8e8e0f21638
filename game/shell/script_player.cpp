// SPDX-License-Identifier: GPL-3.0-or-later
/** @file script_player.cpp Playing a script into the running program: the frame clock, input
 *  fed through the window as desktop events, expectations and screenshots. */
#include "game/shell/script_player.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/clock.h"
#include "engine/image_write.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/shell/screen_table.h"
#include "game/ui/shell_state.h"
#include "game/world/messages.h"
#include "game/world/world.h"

// The one script run. The clock, the pump, the step player and the present hook all share this
// state.
ScriptRun scriptRun;

namespace {

// A wait that pumps nothing would spin for ever on a clock that only ticks move; after this
// many readings without a tick the clock moves on by itself.
constexpr uint64_t READS_PER_IDLE_TICK = 100000;

// Installed as the raw clock by StartScript. Time advances only when ScriptTick adds
// SCRIPT_TICK_MS, unless 100001 readings come in a row without a tick, which moves the clock by
// one tick.
uint64_t FrameClock() {
    if (++scriptRun.readsSinceTick > READS_PER_IDLE_TICK) {
        scriptRun.readsSinceTick = 0;
        scriptRun.clock += SCRIPT_TICK_MS;
    }
    return scriptRun.clock;
}

// keysHeld and buttonHeld record what the script has pressed, so that ReleaseEverything can let go
// of it.
bool keysHeld[KEY_TABLE_SIZE];
bool buttonHeld = false;

// The window position that the window maps back to frame point (fx, fy); the frame point
// itself when no window position maps there exactly (a window smaller than the frame).
void FrameToWindow(KDisplayWindow* window, int fx, int fy, int* wx, int* wy) {
    FrameRect rect = window->FramePlacement();
    int frameW = window->Width(), frameH = window->Height();
    *wx = fx;
    *wy = fy;
    // With a missing placement or a zero size, the frame point is used as it is.
    if (rect.width <= 0 || rect.height <= 0 || frameW <= 0 || frameH <= 0) return;
    // The guess rounds f * extent / frame up. Then the first window position within two of it that
    // maps back, rounded down, to f is used. Example: extent 1600, frame 800, f 100 gives guess
    // 200; 198 and 199 map back to 99, and 200 maps back to 100, so 200 is used.
    auto solve = [](int f, int origin, int extent, int frame, int* out) {
        long long guess = origin + (static_cast<long long>(f) * extent + frame - 1) / frame;
        for (long long w = guess - 2; w <= guess + 2; ++w) {
            double back = (w - origin) * static_cast<double>(frame) / extent;
            if (static_cast<long long>(std::floor(back)) == f) {
                *out = static_cast<int>(w);
                return;
            }
        }
    };
    solve(fx, rect.x, rect.width, frameW, wx);
    solve(fy, rect.y, rect.height, frameH, wy);
}

void SendMove(int fx, int fy) {
    KDisplayWindow* window = CurrentDisplayWindow();
    if (window != nullptr) {
        int wx, wy;
        FrameToWindow(window, fx, fy, &wx, &wy);
        // The button state goes with the move, so a move while the button is held is reported as a
        // drag.
        window->InjectPointerMove(wx, wy, buttonHeld);
    }
    // Exactly the frame point, whatever the scaling made of it.
    SetMousePosition(fx, fy);
}

// Presses or releases the button at the pointer's current frame point. Without a window the press
// goes straight into the input state.
void SendButton(bool down) {
    buttonHeld = down;
    KDisplayWindow* window = CurrentDisplayWindow();
    if (window == nullptr) {
        SetMouseButton(1, down);
        return;
    }
    int fx = MouseX(), fy = MouseY();
    int wx, wy;
    FrameToWindow(window, fx, fy, &wx, &wy);
    window->InjectLeftButton(wx, wy, down);
    // The frame point is set again, so rounding in the window mapping cannot move where the press
    // lands.
    SetMousePosition(fx, fy);
}

void SendKey(int code, bool down) {
    // A code outside the key table is ignored, which keeps the keysHeld index in range.
    if (code < 0 || code >= KEY_TABLE_SIZE) return;
    keysHeld[code] = down;
    KDisplayWindow* window = CurrentDisplayWindow();
    if (window == nullptr) {
        SetKeyState(code, down);
        return;
    }
    window->InjectKey(code, down);
}

void SendCharacter(const std::string& utf8) {
    KDisplayWindow* window = CurrentDisplayWindow();
    // Without a window, typed characters are dropped.
    if (window == nullptr) return;
    window->InjectText(utf8.c_str());
}

// Whatever the script holds is let go, so every wait for a release ends.
void ReleaseEverything() {
    if (buttonHeld) SendButton(false);
    for (int code = 0; code < KEY_TABLE_SIZE; ++code)
        if (keysHeld[code]) SendKey(code, false);
}

// Only the first call does anything: it releases held input, sets shell.quit and asks the window
// to close.
void Finish() {
    if (scriptRun.finished) return;
    scriptRun.finished = true;
    ReleaseEverything();
    shell.quit = 1;
    if (KDisplayWindow* window = CurrentDisplayWindow()) window->RequestQuit();
}

// Reports in the same "file:line: what" form as parse errors, marks the run failed and ends it.
void Fail(const ScriptStep& step, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", scriptRun.script.fileName.c_str(), step.command->line,
                 what.c_str());
    scriptRun.failed = true;
    Finish();
}

void Expect(const ScriptStep& step, const std::string& name, const std::string& wanted,
            const std::string& got) {
    // Compares text. Number probes were already put in canonical form by the parser, so the value
    // read from the probe must print the same way.
    if (got != wanted) Fail(step, "expected " + name + " " + wanted + ", got " + got);
}

// The mask asked for goes with this shot only, as DIR/NAME.mask: "x1 y1 x2 y2".
void WriteShotMask(const ScriptStep& step) {
    int* mask = scriptRun.nextShotMask;
    // A mask is pending only when X2 >= X1, which the parser guarantees for mask commands. After
    // each use the mask is reset to 0 0 -1 -1, so the next shot has no mask.
    if (mask[2] < mask[0]) return;
    const std::string path = scriptRun.shotFolder + "/" + step.text + ".mask";
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr ||
        std::fprintf(file, "%d %d %d %d\n", mask[0], mask[1], mask[2], mask[3]) < 0) {
        std::fprintf(stderr, "%s:%d: the mask of shot %s could not be written to %s\n",
                     scriptRun.script.fileName.c_str(), step.command->line, step.text.c_str(),
                     path.c_str());
        // A mask that cannot be written marks the run failed but does not stop it, and the shot is
        // still queued.
        scriptRun.failed = true;
    }
    if (file != nullptr) std::fclose(file);
    mask[0] = mask[1] = 0;
    mask[2] = mask[3] = -1;
}

void Do(const ScriptStep& step) {
    switch (step.kind) {
        case ScriptStep::WAIT: break;
        case ScriptStep::MOVE: SendMove(step.a, step.b); break;
        case ScriptStep::BUTTON_DOWN: SendButton(true); break;
        case ScriptStep::BUTTON_UP: SendButton(false); break;
        case ScriptStep::KEY_DOWN: SendKey(step.a, true); break;
        case ScriptStep::KEY_UP: SendKey(step.a, false); break;
        case ScriptStep::CHARACTER: SendCharacter(step.text); break;
        case ScriptStep::SHOT:
            // The mask file is written now. The picture itself is written by ScriptBeforePresent
            // before the frame is shown.
            WriteShotMask(step);
            scriptRun.pendingShots.push_back(step.text);
            break;
        case ScriptStep::MASK:
            scriptRun.nextShotMask[0] = step.command->a;
            scriptRun.nextShotMask[1] = step.command->b;
            scriptRun.nextShotMask[2] = step.command->c;
            scriptRun.nextShotMask[3] = step.command->d;
            break;
        case ScriptStep::EXPECT_SCREEN:
            Expect(step, "screen", std::to_string(step.a), std::to_string(shell.screen));
            break;
        case ScriptStep::EXPECT:
            Expect(step, step.command->probe, step.text, ProbeValue(step.command->probe));
            break;
        case ScriptStep::NOTICE: shell.noticePage = static_cast<int16_t>(step.a); break;
        // A refused screen is not reported here; an expect-screen command can check the outcome.
        case ScriptStep::SCREEN: GoToScreen(step.a); break;
        case ScriptStep::MESSAGE:
            if (step.a == 0)
                world.message = 0;
            else
                RaiseMessage(step.a);
            break;
        case ScriptStep::QUIT:
            // A shot asked for is still written: the run ends once the next frame is shown.
            if (!scriptRun.pendingShots.empty())
                scriptRun.next = scriptRun.steps.size();
            else
                Finish();
            break;
    }
}

// Runs the steps up to the next tick. With every step done (and every shot written) the
// run is over.
void RunUntilWait() {
    // A WAIT stops the loop without being used up; ScriptTick steps over it on the next tick.
    while (!scriptRun.finished && scriptRun.next < scriptRun.steps.size()) {
        const ScriptStep& step = scriptRun.steps[scriptRun.next];
        if (step.kind == ScriptStep::WAIT) return;
        ++scriptRun.next;
        Do(step);
    }
    if (scriptRun.next >= scriptRun.steps.size() && scriptRun.pendingShots.empty()) Finish();
}

// Installed as the message pump. Each pump handles the window's messages first and then moves the
// script one tick.
void ScriptPump() {
    if (KDisplayWindow* window = CurrentDisplayWindow()) window->PumpMessages();
    ScriptTick();
}

} // namespace

// The script is parsed before the shot folder is made, so a bad script leaves no folder behind.
bool StartScript(const std::string& scriptPath, const std::string& shotFolder) {
    std::string error;
    Script script;
    if (!ReadScriptFile(scriptPath, &script, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    std::error_code failure;
    std::filesystem::create_directories(shotFolder, failure);
    if (failure || !std::filesystem::is_directory(shotFolder)) {
        std::fprintf(stderr, "%s: the shot folder cannot be made\n", shotFolder.c_str());
        return false;
    }
    scriptRun = ScriptRun{};
    scriptRun.script = std::move(script);
    // The steps are built only after the script is moved into scriptRun, so their command pointers
    // point into the script kept there.
    scriptRun.steps = ScriptSteps(scriptRun.script);
    scriptRun.shotFolder = shotFolder;
    scriptRun.active = true;
    // The frame clock is set last, after a fully prepared run.
    SetRawClockSource(FrameClock);
    return true;
}

bool ScriptActive() {
    return scriptRun.active;
}

// Runs the steps that come before the first WAIT, before any frame has passed.
void BeginScript() {
    if (!scriptRun.active) return;
    RunUntilWait();
}

void ScriptTick() {
    if (!scriptRun.active) return;
    // The clock keeps advancing after the run has finished, so code still waiting on time goes on
    // moving.
    scriptRun.clock += SCRIPT_TICK_MS;
    ++scriptRun.ticks;
    scriptRun.readsSinceTick = 0;
    if (scriptRun.finished) return;
    if (scriptRun.next < scriptRun.steps.size() &&
        scriptRun.steps[scriptRun.next].kind == ScriptStep::WAIT)
        ++scriptRun.next;
    RunUntilWait();
}

void ScriptBeforePresent(KDisplayWindow* window) {
    // Every pending shot is saved as a PNG before the frame is presented. Any failure marks the
    // run failed, and the run then ends.
    if (!scriptRun.active || scriptRun.pendingShots.empty() || window == nullptr) return;
    for (const std::string& name : scriptRun.pendingShots) {
        std::string path = scriptRun.shotFolder + "/" + name + ".png";
        if (!window->SaveFrameToFile(path.c_str(), FRAME_PNG, 0, 0)) {
            std::fprintf(stderr, "%s: shot %s could not be written to %s\n",
                         scriptRun.script.fileName.c_str(), name.c_str(), path.c_str());
            scriptRun.failed = true;
        }
    }
    scriptRun.pendingShots.clear();
    if (scriptRun.failed || scriptRun.next >= scriptRun.steps.size()) Finish();
}

void InstallScriptPump() {
    if (scriptRun.active) SetMessagePump(ScriptPump);
}

int ScriptExitStatus() {
    return scriptRun.failed ? 1 : 0;
}

// Lets go of held input and stops the steps without setting shell.quit.
void StopScript() {
    if (!scriptRun.active) return;
    ReleaseEverything();
    scriptRun.finished = true;
}
