// SPDX-License-Identifier: GPL-3.0-or-later
/** @file repeat_button.h A button that repeats while it is held: the first step at once, the
 *  next after a delay, each repeat a little sooner down to the fastest. Refusals are heard,
 *  but not on every frame of a held press. */
#pragma once
#include <cstdint>

struct RepeatDelays {
    int16_t first;      // ms before the second step
    int16_t step;       // each repeat comes this much sooner
    int16_t fastest;    // but never sooner than this
    int16_t refusalGap; // ms between two refusal sounds of one held press
    // When set, the delay a repeat would cut below `fastest` becomes this one instead (the
    // market's filters jump from 100 ms to 75 or 50); 0 keeps it at `fastest`.
    int16_t beyondFastest = 0;
};

class RepeatButton {
public:
    explicit RepeatButton(RepeatDelays delays) : delays(delays), delay(delays.first) {}

    // A fresh start: a press right now acts at once.
    void Reset(uint32_t now);
    // `button` is the one under the pointer while the left button is down, -1 for none;
    // true when it is due to act this frame. Another button starts over from the first delay.
    bool Due(int button, uint32_t now);
    // The due button acted: the next repeat comes sooner.
    void Acted(uint32_t now);
    // The due button was refused: the refusal sound, at most once per refusal gap.
    void Refused(uint32_t now);

private:
    RepeatDelays delays;
    int16_t delay;
    uint32_t lastStep = 0;
    int held = -1;
    bool repeating = false;
    bool refusalHeard = false;
    uint32_t lastRefusal = 0;
};
