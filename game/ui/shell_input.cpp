// SPDX-License-Identifier: GPL-3.0-or-later
/** @file shell_input.cpp Waiting for the left button to come up, so that one press acts once. */
#include "game/ui/shell_input.h"

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"

void WaitButtonRelease(KDisplayWindow* window) {
    if (window == nullptr) window = CurrentDisplayWindow();
    // With no window nothing could ever bring the release.
    if (window == nullptr) return;
    // Each turn pumps the window's events through the installed pump (which also moves a
    // scripted run on) and rests a moment instead of spinning. A window being closed ends
    // the wait too: its release may never come.
    while (LeftButtonDown() && !window->QuitRequested()) WaitMilliseconds(1, true);
}

void WaitButtonRelease() {
    WaitButtonRelease(shellObjects.window);
}

int PressedHotspot(int first, int last) {
    const int hotspot = shell.hovered;
    if (!LeftButtonDown() || hotspot < first || hotspot > last || hotspot <= 0) return 0;
    PlaySound(SOUND_EFFECT_CLICK);
    WaitButtonRelease();
    return hotspot;
}
