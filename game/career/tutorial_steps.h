// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tutorial_steps.h The quick-start tour as data: ten steps, each with the screen its
 *  panel shows on, the panel's side, title and text, the actions that move it on, the step
 *  they lead to and the clip spoken on the way; and the one rule that moves the tour. */
#pragma once
#include <cstdint>

// The actions of the player a step can wait for; a step waits for one or more of them.
enum TutorialTrigger : uint16_t {
    TUTORIAL_TRAINING_TAB = 1 << 0,      // the overview's training tab
    TUTORIAL_TO_FINANCES = 1 << 1,       // the navigation button to the finances
    TUTORIAL_PANEL_FORWARD = 1 << 2,     // the finances' panel forward arrow
    TUTORIAL_TO_RANKINGS = 1 << 3,       // the navigation button to the rankings
    TUTORIAL_OWN_BOXER_ARROW = 1 << 4,   // either arrow under "Select one of your boxers"
    TUTORIAL_OPPONENT_CHOSEN = 1 << 5,   // a click in the ranking list that chose an opponent
    TUTORIAL_BOXER_CANNOT_BOOK = 1 << 6, // a list click refused for the boxer's own state
    TUTORIAL_FIGHT_BOOKED = 1 << 7,      // OK booked the fight
    TUTORIAL_BOOKING_REFUSED = 1 << 8,   // OK was refused
    TUTORIAL_TO_NEXT_MONTH = 1 << 9,     // the navigation button to the next month
    TUTORIAL_NEXT_MONTH_CLICK = 1 << 10, // any click on the next-month screen
};

// The screens a panel shows on, by their numbers (the shell's screen table checks them).
enum TutorialScreen : int16_t {
    TUTORIAL_NO_PANEL = 0,
    TUTORIAL_ON_OVERVIEW = 3,
    TUTORIAL_ON_FINANCES = 5,
    TUTORIAL_ON_RANKINGS = 6,
    TUTORIAL_ON_NEXT_MONTH = 11,
};

enum TutorialSide : uint8_t { TUTORIAL_RIGHT, TUTORIAL_LEFT };

struct TutorialStep {
    int16_t screen; // where its panel shows
    TutorialSide side;
    const char* title;
    const char* text;
    uint16_t movedOnBy;  // triggers that move the tour on
    int16_t next;        // the step they lead to; TUTORIAL_ENDS switches the tour off
    int8_t clip;         // spoken on the way on, 1..8; 0 none
    uint16_t turnedBack; // triggers that send the tour back, 0 none
    int16_t back;        // the step they send it back to
    bool showsWayOut;    // the panel adds how to leave the tour: this step can be stuck
};

constexpr int TUTORIAL_STEP_COUNT = 10;
constexpr int16_t TUTORIAL_ENDS = -1;
constexpr int TUTORIAL_CLIP_COUNT = 8;
// Spoken as the overview is entered at step 0.
constexpr int TUTORIAL_WELCOME_CLIP = 1;
// Added under the panel's text on a step that a boxer's state can keep from moving on.
constexpr const char* TUTORIAL_WAY_OUT = "Press F1 to leave the tutorial.";

extern const TutorialStep tutorialSteps[TUTORIAL_STEP_COUNT];

struct TutorialState {
    uint8_t on = 0;
    int16_t step = 0;
};

// What one trigger did to the tour.
struct TutorialMove {
    bool moved = false;
    int clip = 0; // to speak now, 0 none
};

// The one rule: when the tour is on and its step waits for `trigger`, the step moves on (or
// back), and the clip of the move is returned. Anything else changes nothing.
TutorialMove AdvanceTutorial(TutorialState& state, TutorialTrigger trigger);
// F1: the tour flips on or off and starts again at step 0.
void ToggleTutorial(TutorialState& state);
// The step whose panel shows on `screen`, or -1 (tour off, or another screen's step).
int TutorialPanelStep(const TutorialState& state, int screen);
// The file of clip 1..8, "data/snd/tutorial01.ogg" ..; null for any other number.
const char* TutorialClipFile(int clip);
