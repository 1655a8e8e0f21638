// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_replay_test.cpp Fights played through the corner and the fight screens with
 *  random inputs (settings, views, speeds, D, P, SPACE, the towel, the commentary's close),
 *  archived as they are played, then replayed: every round ends with the digest it was
 *  played to, the fight ends the same, and the world is untouched by the replay, whether it
 *  runs at once or on the replay screen at any speed with F4 pressed on the way. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/clock.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/fight/fight_archive.h"
#include "game/fight/fight_replay.h"
#include "game/fight/fight_result.h"
#include "game/screens/fight_night.h"
#include "game/screens/replay_screen.h"
#include "game/shell/main_loop.h"
#include "game/shell/screen_table.h"
#include "game/ui/picture_slots.h"
#include "game/ui/screen_request.h"
#include "game/ui/shell_state.h"
#include "game/world/random.h"
#include "tests/game/fight/fight_test_world.h"

using namespace fight_test;

namespace {

static_assert(std::is_trivially_copyable_v<World>, "the world is compared byte for byte");

uint64_t fakeNow = 0;
uint64_t FakeClock() {
    return fakeNow;
}
void LetGoOfKeys() {
    ++fakeNow;
    for (int key : {KEY_D, KEY_P, KEY_SPACE, KEY_F4}) SetKeyState(key, false);
}

constexpr int SETTING_Y[3] = {194, 326, 458};
constexpr int SETTING_X = 680, START_RING_X = 320, START_COMMENTARY_X = 480, START_Y = 518;
constexpr int SPEED_BUTTON_X[3] = {551, 651, 751}, SPEED_BUTTON_Y = 448;
constexpr int TOWEL_X = 780, TOWEL_Y = 405, CLOSE_X = 300, CLOSE_Y = 550;
constexpr int REPLAY_8X_X = 767, REPLAY_SPEED_Y = 405;

class FightReplayTest : public testing::Test {
protected:
    void SetUp() override {
        SetOpenGLRenderer(false);
        fakeNow = 1000;
        SetRawClockSource(&FakeClock);
        SetMessagePump(&LetGoOfKeys);
        InitInput();
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        SetRawClockSource(nullptr);
        SetMouseButton(1, false);
        FreePictures();
        fight = FightState{};
        fightArchive = FightArchive{};
        TakeScreenRequest(); // what the result's leaving asked for is not the next test's
    }
    // One frame as the main loop runs it: the global keys, the screen, the input.
    void Frame(int ms = 16) {
        fakeNow += static_cast<uint64_t>(ms);
        HandleGlobalKeys();
        DrawScreen();
        HandleInput();
    }
    void PressAt(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        Frame(dice.Below(30) + 1);
        SetMouseButton(1, false);
        Frame(dice.Below(30) + 1);
    }
    void PressKey(int key) {
        SetKeyState(key, true);
        Frame(dice.Below(30) + 1);
    }
    bool OneIn(int n) { return dice.Below(n) == 0; }

    // The eye icon, then the player's inputs at random until the result screen.
    void PlayAtRandom() {
        shell = ShellState{};
        shell.screen = SCREEN_NEXT_MONTH;
        world.message = 0;
        TakeScreenRequest();
        WatchFight(FIGHT);
        ApplyScreenRequest();
        ASSERT_EQ(shell.screen, SCREEN_CORNER);
        for (int frames = 0; frames < 60000 && shell.screen != SCREEN_RESULT; ++frames) {
            if (shell.screen == SCREEN_CORNER) {
                for (int s = 0; s < 3; ++s)
                    if (OneIn(2)) PressAt(SETTING_X, SETTING_Y[s]);
                if (OneIn(4)) PressKey(KEY_SPACE);
                PressAt(OneIn(2) ? START_RING_X : START_COMMENTARY_X, START_Y);
                continue;
            }
            ASSERT_EQ(shell.screen, SCREEN_FIGHT);
            // Frames of any length a display might give, and now and then an input.
            const int roll = dice.Below(6000);
            if (roll < 6)
                PressAt(SPEED_BUTTON_X[dice.Below(3)], SPEED_BUTTON_Y);
            else if (roll < 8)
                PressKey(KEY_D);
            else if (roll < 9)
                PressKey(KEY_P);
            else if (roll < 11)
                PressKey(KEY_SPACE);
            else if (roll < 12 && OneIn(4))
                PressAt(TOWEL_X, TOWEL_Y);
            else if (fight.view == VIEW_COMMENTARY && (fight.clock < 1 || FightStopped(fight)) &&
                     OneIn(20))
                PressAt(CLOSE_X, CLOSE_Y);
            else
                Frame(dice.Below(40) + 1);
        }
        ASSERT_EQ(shell.screen, SCREEN_RESULT);
        LeaveFightResult(); // the purse paid, as the result screen's click pays it
        TakeScreenRequest();
    }

    PortableRandom dice;
};

TEST_F(FightReplayTest, FightsPlayedWithRandomInputsReplayRoundByRoundToTheSameDigests) {
    int onPoints = 0, stopped = 0, commentaryRounds = 0, ringRounds = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        dice.state = seed * 7919;
        Srand(seed);
        MakeWorld(45 + 3.0f * (seed % 4), 44 + 2.0f * (seed % 3), 3);
        fight = FightState{};
        fightArchive = FightArchive{};
        PlayAtRandom();
        ASSERT_EQ(fightArchive.fights.size(), 1u);
        const ArchivedFight& entry = fightArchive.fights.back();
        ASSERT_EQ(entry.kind, ARCHIVED_WATCHED);
        ASSERT_GE(entry.roundCount, 1);
        const FightState played = fight;
        (FightStopped(played) ? stopped : onPoints) += 1;
        for (int r = 0; r < entry.roundCount; ++r)
            (entry.rounds[r].view == VIEW_COMMENTARY ? commentaryRounds : ringRounds) += 1;

        const auto worldBefore = std::make_unique<World>(world);
        const uint32_t randomBefore = RandomState();
        FightReplay replay;
        ASSERT_TRUE(ReplayWholeFight(replay, entry));
        EXPECT_TRUE(replay.over);
        ASSERT_EQ(replay.roundsEnded, entry.roundCount);
        for (int r = 0; r < entry.roundCount; ++r)
            EXPECT_EQ(replay.digests[r], entry.rounds[r].digest) << "round " << r + 1;
        EXPECT_TRUE(replay.faithful);
        // The same blows, cards and ending as the fight left them.
        EXPECT_EQ(std::memcmp(replay.state.cards, played.cards, sizeof played.cards), 0);
        EXPECT_EQ(std::memcmp(replay.state.rounds, played.rounds, sizeof played.rounds), 0);
        EXPECT_EQ(std::memcmp(&replay.record, &world.fights[FIGHT], sizeof(FightRecord)), 0);
        EXPECT_EQ(RoundDigest(replay.state, replay.record),
                  RoundDigest(played, world.fights[FIGHT]));
        // Nothing of the world moved.
        EXPECT_EQ(std::memcmp(worldBefore.get(), &world, sizeof(World)), 0);
        EXPECT_EQ(RandomState(), randomBefore);
    }
    // The fights cover both endings and both views.
    EXPECT_GT(onPoints, 0);
    EXPECT_GT(stopped, 0);
    EXPECT_GT(commentaryRounds, 0);
    EXPECT_GT(ringRounds, 0);
}

TEST_F(FightReplayTest, TheReplayScreenPlaysTheFightAgainAtAnySpeedAndBooksNothing) {
    dice.state = 4242;
    Srand(3);
    MakeWorld(48, 46, 3);
    PlayAtRandom();
    ASSERT_EQ(fightArchive.fights.size(), 1u);
    const ArchivedFight entry = fightArchive.fights.back();
    const auto worldBefore = std::make_unique<World>(world);
    const uint32_t randomBefore = RandomState();

    shell.screen = SCREEN_OVERVIEW;
    ASSERT_TRUE(ShowFightReplay(FIGHT));
    ApplyScreenRequest();
    ASSERT_EQ(shell.screen, SCREEN_REPLAY);
    EXPECT_EQ(ReplayRoundShown(), 1);
    PressAt(REPLAY_8X_X, REPLAY_SPEED_Y);
    EXPECT_EQ(ReplaySpeedShown(), 8);
    for (int frames = 0; frames < 40000 && !ReplayOverShown(); ++frames) {
        if (frames % 500 == 0) {
            SetKeyState(KEY_F4, true);
            Frame(dice.Below(40) + 1);
        }
        Frame(dice.Below(40) + 1);
    }
    EXPECT_EQ(ReplayOverShown(), 1);
    EXPECT_EQ(ReplayFaithfulShown(), 1);
    EXPECT_EQ(ReplayCardsShown(), 1) << "the cards follow the end";
    EXPECT_EQ(shell.screen, SCREEN_REPLAY);
    EXPECT_EQ(std::memcmp(worldBefore.get(), &world, sizeof(World)), 0);
    EXPECT_EQ(RandomState(), randomBefore);
    EXPECT_EQ(fightArchive.fights.size(), 1u);
    EXPECT_EQ(fightArchive.fights.back().rounds[0].digest, entry.rounds[0].digest);
}

TEST_F(FightReplayTest, TheMonitorsFightIsArchivedWithItsSkillSumsAndIsNotReplayed) {
    Srand(5);
    MakeWorld(60, 30, 3);
    const BoxerRecord player = world.boxers[PLAYER];
    BeginFightRecording(FIGHT);
    ASSERT_TRUE(DecideFightInstantly(FIGHT));
    ShowFightResult(FIGHT);
    LeaveFightResult();
    ASSERT_EQ(fightArchive.fights.size(), 1u);
    const ArchivedFight& e = fightArchive.fights.back();
    EXPECT_EQ(e.kind, ARCHIVED_INSTANT);
    EXPECT_EQ(std::memcmp(&e.boxerA, &player, sizeof player), 0) << "the boxer as he was";
    EXPECT_EQ(e.after.winner, world.fights[FIGHT].winner);
    EXPECT_FALSE(Replayable(e));
    const InstantSummary s = SummaryOfInstant(e);
    EXPECT_EQ(s.difference, std::abs(s.sumA - s.sumB));
    EXPECT_EQ(s.sumA, ArchivedSkillSum(player));
    EXPECT_GT(s.sumA, s.sumB);
}

} // namespace
