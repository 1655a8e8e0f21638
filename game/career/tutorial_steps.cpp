// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tutorial_steps.cpp The quick-start tour's ten steps and the rule that walks them. */
#include "game/career/tutorial_steps.h"

namespace {

// Steps 8 and 9 share this panel, so it stays up through the first click on the next-month screen,
// and the second click ends the tour.
constexpr const char* FINAL_TITLE = "FINAL STEP";
constexpr const char* FINAL_TEXT =
    "In this screen you can advance time by one month, but if you have a fight scheduled you "
    "need to play it first. To do that you have 2 options: click on the Eye icon to play the "
    "match interactively, or the Monitor icon to play it instantly.\nThis quick tutorial has "
    "ended, you now know the basics of the game, but remember that there are many other "
    "options and tricks that need to be discovered!\nClick any button to end tutorial.";

// Clip n is entry n - 1. Clip 1 is the welcome, and clips 2..8 are spoken by the moves out of
// steps 0..4, 6 and 7.
constexpr const char* CLIP_FILES[TUTORIAL_CLIP_COUNT] = {
    "data/snd/tutorial01.ogg", "data/snd/tutorial02.ogg", "data/snd/tutorial03.ogg",
    "data/snd/tutorial04.ogg", "data/snd/tutorial05.ogg", "data/snd/tutorial06.ogg",
    "data/snd/tutorial07.ogg", "data/snd/tutorial08.ogg",
};

} // namespace

// Step 5 also moves on when the list refuses the boxer himself (unfit, resting, booked): every
// click would be refused, and the tour would wait for ever. Step 6 waits for a booking that
// can be refused again and again, so a refused OK takes the tour back to step 5, whose panel
// says how to leave.
// clang-format off
const TutorialStep tutorialSteps[TUTORIAL_STEP_COUNT] = {
    {TUTORIAL_ON_OVERVIEW, TUTORIAL_RIGHT, "QUICKSTART TUTORIAL",
     "This is a brief tutorial, you can follow it now or press F1 to quit. In future, if you "
     "want to see this tutorial again, simply press F1 while you are in this screen.\n \n"
     "Now click on the TRAINING Button on the left to set the training schedule for the "
     "current boxer.",
     TUTORIAL_TRAINING_TAB, 1, 2, 0, 0, false}, // 0
    {TUTORIAL_ON_OVERVIEW, TUTORIAL_RIGHT, "TRAIN YOUR BOXERS",
     "You have 25 training points to distribute for each boxer. Each training type has "
     "different effects. If you don't train your boxers, their skills will slowly go down.\n"
     "Once assigned, training points remain set and you can come in this screen again only "
     "if you want to change the training distribution.\nWhen done click on Finances Screen.",
     TUTORIAL_TO_FINANCES, 2, 3, 0, 0, false}, // 1
    {TUTORIAL_ON_FINANCES, TUTORIAL_RIGHT, "FINANCES",
     "The equipment that your boxers have at their disposal will greatly influence their "
     "progresses. If you have enough money is always a good idea to invest in a better one. "
     "But be careful not to spend too much! \nNow click on right arrow in top-left corner to "
     "learn about Sponsors.",
     TUTORIAL_PANEL_FORWARD, 3, 4, 0, 0, false}, // 2
    {TUTORIAL_ON_FINANCES, TUTORIAL_RIGHT, "ADVERTISING",
     "You must always keep an eye on money. If your bank account goes in red, the game ends. "
     "To prevent this, you can look at the various offers from sponsors. \nDepending on your "
     "boxers charisma, you can get offers here and earn a bit of money.\nNow head to Rankings "
     "Screen.",
     TUTORIAL_TO_RANKINGS, 4, 5, 0, 0, false}, // 3
    {TUTORIAL_ON_RANKINGS, TUTORIAL_LEFT, "RANKINGS SCREEN",
     "Here you can do 2 things: see the rankings of the 17 different weight categories, and "
     "also arrange a new fight. To browse the categories now, click on the arrows in the "
     "top-left part of screen. You can change the currently displayed page using the arrows "
     "on bottom-right.\nWhen done, click on the left/right arrow under Select one of your "
     "boxers text to automatically center the ranking display to one of your boxers.",
     TUTORIAL_OWN_BOXER_ARROW, 5, 6, 0, 0, false}, // 4
    {TUTORIAL_ON_RANKINGS, TUTORIAL_LEFT, "RANKINGS SCREEN",
     "The red flashing name is one of your boxers. Click on any blue name to challenge that "
     "boxer. The rank difference of the 2 boxers must be 5 positions maximum. Once you click "
     "on a name, you'll see the opponent statistics in this part of the screen (this "
     "tutorial windows will close).\nAfter that, choose a date and click on OK button and the "
     "tutorial will show you the last steps. ",
     TUTORIAL_OPPONENT_CHOSEN | TUTORIAL_BOXER_CANNOT_BOOK, 6, 0, 0, 0, true}, // 5
    {TUTORIAL_NO_PANEL, TUTORIAL_RIGHT, "", "",
     TUTORIAL_FIGHT_BOOKED, 7, 7, TUTORIAL_BOOKING_REFUSED, 5, false}, // 6
    {TUTORIAL_ON_RANKINGS, TUTORIAL_RIGHT, "FIGHT SET!",
     "Very good, now you have scheduled a fight on the date shown in the left part of the "
     "screen. At this point you can choose to arrange more fights with your other boxers, or "
     "go directly to the Next Month screen to play this fight. Go in Next Month screen now to "
     "finish the tutorial.",
     TUTORIAL_TO_NEXT_MONTH, 8, 8, 0, 0, false}, // 7
    {TUTORIAL_ON_NEXT_MONTH, TUTORIAL_RIGHT, FINAL_TITLE, FINAL_TEXT,
     TUTORIAL_NEXT_MONTH_CLICK, 9, 0, 0, 0, false}, // 8
    {TUTORIAL_ON_NEXT_MONTH, TUTORIAL_RIGHT, FINAL_TITLE, FINAL_TEXT,
     TUTORIAL_NEXT_MONTH_CLICK, TUTORIAL_ENDS, 0, 0, 0, false}, // 9
};
// clang-format on
static_assert(sizeof tutorialSteps / sizeof tutorialSteps[0] == TUTORIAL_STEP_COUNT);

// The state changes in place, and the returned move tells the caller whether anything happened and
// which clip to play.
TutorialMove AdvanceTutorial(TutorialState& state, TutorialTrigger trigger) {
    TutorialMove move;
    // When the tour is off or its step lies outside the table, the move comes back unmoved with
    // clip 0 and the state is left alone.
    if (!state.on || state.step < 0 || state.step >= TUTORIAL_STEP_COUNT) return move;
    const TutorialStep& step = tutorialSteps[state.step];
    // Triggers are bit flags tested with &, so one step can wait for several: step 5 moves on for
    // a chosen opponent or for a boxer who cannot book. The move-on mask is tested first, so a
    // trigger that is in both masks moves the tour on.
    if (step.movedOnBy & trigger) {
        move.moved = true;
        move.clip = step.clip;
        // Step 9's move ends the tour: it is switched off and its step is set back to 0.
        if (step.next == TUTORIAL_ENDS) {
            state.on = 0;
            state.step = 0;
        } else {
            state.step = step.next;
        }
    } else if (step.turnedBack & trigger) {
        // Turning back speaks no clip. A booking refused at step 6 goes back to step 5, whose
        // showsWayOut is set.
        move.moved = true;
        state.step = step.back;
    }
    return move;
}

void ToggleTutorial(TutorialState& state) {
    // F1 during the tour switches it off, and a second press restarts it at step 0; it never
    // resumes where it stopped.
    state.on = state.on ? 0 : 1;
    state.step = 0;
}

int TutorialPanelStep(const TutorialState& state, int screen) {
    if (!state.on || state.step < 0 || state.step >= TUTORIAL_STEP_COUNT) return -1;
    const TutorialStep& step = tutorialSteps[state.step];
    // Step 6 has no panel, so while it waits for OK this returns -1 on every screen.
    return step.screen != TUTORIAL_NO_PANEL && step.screen == screen ? state.step : -1;
}

const char* TutorialClipFile(int clip) {
    // Clip 1 maps to CLIP_FILES[0]; 0, negative numbers and 9 or more give null.
    return clip >= 1 && clip <= TUTORIAL_CLIP_COUNT ? CLIP_FILES[clip - 1] : nullptr;
}
