// SPDX-License-Identifier: GPL-3.0-or-later
/** @file focus_order_test.cpp The keyboard's Tab order as data: every enabled hotspot of every
 *  screen is a stop that a Tab walk reaches and that a press at its point would hit, and the
 *  places tested by position lie inside the frame. */
#include <gtest/gtest.h>

#include <set>

#include "game/fight/fight_state.h"
#include "game/shell/screen_table.h"
#include "game/ui/focus_order.h"
#include "game/ui/hotspots.h"
#include "game/ui/shell_state.h"
#include "game/world/generate.h"
#include "game/world/interface_texts.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {

class FocusOrderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Srand(11);
        world.month = 4;
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
        // Two boxers in the stable, so the overview shows stable buttons to walk.
        int slot = 0;
        for (int i = 0; i < BOXER_COUNT && slot < 2; ++i) {
            if (world.boxers[i].owner != OWNER_FREE) continue;
            world.boxers[i].owner = OWNER_PLAYER;
            world.boxers[i].contractMonths = 12;
            world.manager.stable[slot++] = static_cast<int16_t>(i);
        }
    }
    void SetUp() override {
        world.message = 0;
        world.managerPanelOpen = 0;
        shell.noticePage = 0;
        shell.tutorialOn = 0;
    }
    void TearDown() override {
        shell.screen = SCREEN_TITLE;
        DisableAllHotspots();
    }

    // Enters the screen and checks each of its enabled hotspots against its focus order.
    static void ExpectEveryHotspotReachable(int screen, const char* what) {
        SCOPED_TRACE(what);
        shell.screen = static_cast<int16_t>(screen);
        EnterScreen();
        const auto order = FocusOrder(screen);
        // Walking Tab from no focus round the order once visits every enabled stop.
        std::set<int> walked;
        int stop = -1;
        for (size_t step = 0; step < order.size(); ++step) {
            stop = NextFocusStop(screen, stop, true);
            if (stop < 0) break;
            walked.insert(order[size_t(stop)].hotspot);
        }
        int enabled = 0;
        for (int n = 1; n < hotspots.count; ++n) {
            if (hotspots.records[n].group < 0) continue;
            ++enabled;
            EXPECT_TRUE(walked.count(n)) << "hotspot " << n << " is never focused";
            for (const FocusStop& s : order) {
                if (s.hotspot != n) continue;
                int x = 0, y = 0;
                ASSERT_TRUE(FocusPressPoint(s, 0, &x, &y)) << "hotspot " << n;
                EXPECT_EQ(FindHoveredHotspot(float(x), float(y)), n);
            }
        }
        EXPECT_GT(enabled + int(walked.count(0)), 0) << "nothing to focus";
    }
};

TEST_F(FocusOrderTest, EveryEnabledHotspotOfEveryScreenIsReached) {
    for (int screen = 1; screen <= SCREEN_COUNT; ++screen) {
        if (screen == SCREEN_FIGHT) continue; // each of its views below
        ExpectEveryHotspotReachable(screen, ("screen " + std::to_string(screen)).c_str());
    }
    for (int tab = 1; tab <= 4; ++tab) {
        world.overviewTab = static_cast<int16_t>(tab);
        ExpectEveryHotspotReachable(SCREEN_OVERVIEW,
                                    ("overview tab " + std::to_string(tab)).c_str());
    }
    world.overviewTab = 1;
}

TEST_F(FocusOrderTest, BothViewsOfTheFightScreenAreWalked) {
    // The ring shows the speeds; the commentary adds its two scroll buttons.
    for (const int view : {VIEW_RING, VIEW_COMMENTARY}) {
        fight.view = static_cast<int16_t>(view);
        ExpectEveryHotspotReachable(SCREEN_FIGHT, view == VIEW_RING ? "ring" : "commentary");
    }
    fight.view = VIEW_RING;
}

TEST_F(FocusOrderTest, OrdersNameEachStopOnceAndPlacesLieInTheFrame) {
    for (int screen = 0; screen <= SCREEN_COUNT; ++screen) {
        std::set<int> seen;
        for (const FocusStop& s : FocusOrder(screen)) {
            if (s.hotspot > 0) {
                EXPECT_LT(s.hotspot, HOTSPOT_COUNT);
                EXPECT_TRUE(seen.insert(s.hotspot).second)
                    << "screen " << screen << " lists hotspot " << s.hotspot << " twice";
                continue;
            }
            ASSERT_GT(s.count, 0);
            for (int place = 0; place < s.count; ++place) {
                int x = 0, y = 0, w = 0, h = 0;
                FocusStopRect(s, place, &x, &y, &w, &h);
                EXPECT_GE(x, 0);
                EXPECT_GE(y, 0);
                EXPECT_LE(x + w, GAME_WIDTH);
                EXPECT_LE(y + h, GAME_HEIGHT);
            }
        }
        if (IsCareerScreen(screen)) {
            // The number keys 1..6 press the navigation: every career screen lists it.
            for (int button = 1; button <= 6; ++button) EXPECT_TRUE(seen.count(button));
        }
    }
}

TEST_F(FocusOrderTest, AScreenWithNothingEnabledHasNoFocus) {
    shell.screen = SCREEN_RANKINGS;
    DisableAllHotspots();
    hotspots.count = 17;
    // The ranking list is tested by position, so it is still a stop.
    const int stop = NextFocusStop(SCREEN_RANKINGS, -1, true);
    ASSERT_GE(stop, 0);
    EXPECT_EQ(FocusOrder(SCREEN_RANKINGS)[size_t(stop)].hotspot, 0);
    EXPECT_EQ(NextFocusStop(SCREEN_NONE, -1, true), -1);
    EXPECT_EQ(NextFocusStop(SCREEN_RESULT, 0, false), 0);
}

} // namespace
