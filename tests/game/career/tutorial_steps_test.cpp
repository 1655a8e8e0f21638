// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tutorial_steps_test.cpp The quick-start tour as data and as a walk: every step moved
 *  on by its own action only, the clips on the way, F1 in the middle, and the ways out of a
 *  step a boxer's state would hold for ever. */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <set>
#include <vector>

#include "game/career/tutorial_steps.h"

namespace {

// Every trigger, one bit each.
std::vector<TutorialTrigger> AllTriggers() {
    std::vector<TutorialTrigger> all;
    for (int bit = 0; bit <= 10; ++bit) all.push_back(static_cast<TutorialTrigger>(1 << bit));
    return all;
}

TEST(TutorialSteps, EveryPanelHasItsTitleAndTextAndTheSidesAreRightExceptTheFirstRankingSteps) {
    for (int k = 0; k < TUTORIAL_STEP_COUNT; ++k) {
        const TutorialStep& s = tutorialSteps[k];
        SCOPED_TRACE(k);
        EXPECT_NE(s.movedOnBy, 0) << "every step waits for something";
        EXPECT_TRUE(s.next == TUTORIAL_ENDS || (s.next >= 0 && s.next < TUTORIAL_STEP_COUNT));
        EXPECT_GE(s.clip, 0);
        EXPECT_LE(s.clip, TUTORIAL_CLIP_COUNT);
        EXPECT_EQ(s.side, k == 4 || k == 5 ? TUTORIAL_LEFT : TUTORIAL_RIGHT);
        if (s.screen == TUTORIAL_NO_PANEL) continue;
        EXPECT_GT(std::strlen(s.title), 0u);
        EXPECT_GT(std::strlen(s.text), 100u);
    }
    EXPECT_EQ(tutorialSteps[6].screen, TUTORIAL_NO_PANEL) << "the booking is made unhindered";
    EXPECT_STREQ(tutorialSteps[8].text, tutorialSteps[9].text);
    EXPECT_STREQ(tutorialSteps[0].title, "QUICKSTART TUTORIAL");
    EXPECT_STREQ(tutorialSteps[7].title, "FIGHT SET!");
}

TEST(TutorialSteps, EachStepIsMovedOnByItsOwnActionAloneAndTheWalkSpeaksEveryClipOnce) {
    const int16_t screens[] = {3, 3, 5, 5, 6, 6, 0, 6, 11, 11};
    const int expectedClips[] = {2, 3, 4, 5, 6, 0, 7, 8, 0, 0};
    TutorialState state;
    state.on = 1;
    std::set<int> spoken;
    for (int k = 0; k < TUTORIAL_STEP_COUNT; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(state.step, k);
        EXPECT_EQ(tutorialSteps[k].screen, screens[k]);
        // Nothing but its own actions (or the one that sends it back) moves it.
        for (TutorialTrigger t : AllTriggers()) {
            if ((tutorialSteps[k].movedOnBy | tutorialSteps[k].turnedBack) & t) continue;
            TutorialState before = state;
            EXPECT_FALSE(AdvanceTutorial(state, t).moved) << t;
            EXPECT_EQ(state.step, before.step);
        }
        const auto own = static_cast<TutorialTrigger>(std::bit_floor(tutorialSteps[k].movedOnBy));
        const TutorialMove move = AdvanceTutorial(state, own);
        EXPECT_TRUE(move.moved);
        EXPECT_EQ(move.clip, expectedClips[k]);
        if (move.clip) {
            EXPECT_TRUE(spoken.insert(move.clip).second) << "clip spoken twice";
        }
    }
    EXPECT_EQ(state.on, 0) << "the last click ends the tour";
    EXPECT_EQ(state.step, 0);
    EXPECT_EQ(spoken.size(), 7u) << "clips 2..8; clip 1 welcomes on the overview";
    EXPECT_EQ(spoken.count(TUTORIAL_WELCOME_CLIP), 0u);
    EXPECT_FALSE(AdvanceTutorial(state, TUTORIAL_TRAINING_TAB).moved) << "off, nothing moves";
}

TEST(TutorialSteps, F1InTheMiddleEndsTheTourAndAgainRestartsItAtTheFirstStep) {
    TutorialState state;
    state.on = 1;
    state.step = 4;
    ToggleTutorial(state);
    EXPECT_EQ(state.on, 0);
    EXPECT_EQ(state.step, 0);
    EXPECT_EQ(TutorialPanelStep(state, 3), -1);
    ToggleTutorial(state);
    EXPECT_EQ(state.on, 1);
    EXPECT_EQ(state.step, 0);
    EXPECT_EQ(TutorialPanelStep(state, 3), 0);
}

TEST(TutorialSteps, AStepShowsItsPanelOnItsOwnScreenOnlyAndTheBookingStepShowsNone) {
    TutorialState state;
    state.on = 1;
    state.step = 7;
    EXPECT_EQ(TutorialPanelStep(state, 6), 7);
    for (int screen : {3, 5, 7, 11, 12}) EXPECT_EQ(TutorialPanelStep(state, screen), -1) << screen;
    state.step = 6;
    for (int screen = 0; screen <= 12; ++screen) EXPECT_EQ(TutorialPanelStep(state, screen), -1);
    state.step = 99; // a step no table holds shows nothing and moves nowhere
    EXPECT_EQ(TutorialPanelStep(state, 6), -1);
    EXPECT_FALSE(AdvanceTutorial(state, TUTORIAL_FIGHT_BOOKED).moved);
}

TEST(TutorialSteps, ABoxerWhoCannotBookNeverStrandsTheTour) {
    TutorialState state;
    state.on = 1;
    state.step = 5;
    // Every list click refused for the boxer himself still moves the tour on...
    EXPECT_TRUE(AdvanceTutorial(state, TUTORIAL_BOXER_CANNOT_BOOK).moved);
    EXPECT_EQ(state.step, 6);
    // ...and a refused OK brings back the panel that says how to leave.
    const TutorialMove back = AdvanceTutorial(state, TUTORIAL_BOOKING_REFUSED);
    EXPECT_TRUE(back.moved);
    EXPECT_EQ(back.clip, 0);
    EXPECT_EQ(state.step, 5);
    EXPECT_TRUE(tutorialSteps[5].showsWayOut);
    EXPECT_NE(std::strstr(TUTORIAL_WAY_OUT, "F1"), nullptr);
    // A refusal anywhere else changes nothing.
    state.step = 7;
    EXPECT_FALSE(AdvanceTutorial(state, TUTORIAL_BOOKING_REFUSED).moved);
    EXPECT_EQ(state.step, 7);
}

TEST(TutorialSteps, TheClipsAreTheEightVoiceFiles) {
    EXPECT_STREQ(TutorialClipFile(1), "data/snd/tutorial01.ogg");
    EXPECT_STREQ(TutorialClipFile(8), "data/snd/tutorial08.ogg");
    EXPECT_EQ(TutorialClipFile(0), nullptr);
    EXPECT_EQ(TutorialClipFile(9), nullptr);
}

} // namespace
