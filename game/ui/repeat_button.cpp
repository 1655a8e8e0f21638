// SPDX-License-Identifier: GPL-3.0-or-later
/** @file repeat_button.cpp The held button's timing. */
#include "game/ui/repeat_button.h"

#include "game/ui/sound_effects.h"

void RepeatButton::Reset(uint32_t now) {
    held = -1;
    repeating = false;
    refusalHeard = false;
    delay = delays.first;
    // Backdated by the first delay so that Due holds at once: first 400 and now 1000 give lastStep
    // 600, and 1000 - 600 >= 400.
    lastStep = now - static_cast<uint32_t>(delays.first);
}

bool RepeatButton::Due(int button, uint32_t now) {
    if (button != held) {
        held = button;
        repeating = false;
        delay = delays.first;
    }
    return button >= 0 && now - lastStep >= static_cast<uint32_t>(delay);
}

void RepeatButton::Acted(uint32_t now) {
    if (repeating) {
        // Only repeats shorten the delay, so the second step waits the full first delay. With step
        // 50, fastest 100 and beyondFastest 75, a delay of 100 becomes 75 and then stays at 75.
        int sooner = delay - delays.step;
        if (sooner < delays.fastest)
            sooner = delays.beyondFastest > 0 ? delays.beyondFastest : delays.fastest;
        delay = static_cast<int16_t>(sooner);
    }
    repeating = true;
    lastStep = now;
}

void RepeatButton::Refused(uint32_t now) {
    if (refusalHeard && now - lastRefusal < static_cast<uint32_t>(delays.refusalGap)) return;
    PlaySound(SOUND_EFFECT_CANCEL);
    refusalHeard = true;
    lastRefusal = now;
}
