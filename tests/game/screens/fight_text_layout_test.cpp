// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_text_layout_test.cpp The text of a fight night -- the corner, both views of
 *  the fight, the result -- and of its replay lands where the art leaves room for it: inside
 *  the fields of tools/art/text_areas.tsv, off the painted labels and keepouts, frame after
 *  frame of a whole fight with long names. */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/fight/fight_archive.h"
#include "game/fight/fight_state.h"
#include "game/screens/fight_night.h"
#include "game/screens/replay_screen.h"
#include "game/shell/screen_table.h"
#include "game/ui/picture_slots.h"
#include "game/ui/screen_request.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/world/interface_texts.h"
#include "game/world/random.h"
#include "tests/game/fight/fight_test_world.h"
#include "tests/game/screens/private_user_folder.h"
#include "tests/game/text_layout.h"

using namespace fight_test;

namespace {

uint64_t fakeNow = 0;
uint64_t FakeClock() {
    return fakeNow;
}
void LetGo() {
    ++fakeNow;
}

constexpr int START_RING_X = 320, START_COMMENTARY_X = 480, START_Y = 518;
constexpr int FAST_X = 751, FAST_Y = 448; // the fight's very fast button
constexpr int REPLAY_VIEW_Y = 433, REPLAY_8X_X = 767, REPLAY_SPEED_Y = 405;
constexpr int REPLAY_RING_X = 554, REPLAY_COMMENTARY_X = 651, REPLAY_CARDS_X = 748;

class FightText : public testing::Test {
protected:
    PrivateUserFolder userFolder;
    static void SetUpTestSuite() {
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
    }
    void SetUp() override {
        SetOpenGLRenderer(false);
        Srand(9);
        // Names as long as the world's tables hold, so the widest lines are the ones drawn.
        MakeWorld(48, 47, 2);
        Name(PLAYER, 1, "Maximilianus", "Wolfenbargersonn");
        Name(OPPONENT, 2, "Bartholomeus", "Vandermeulenbroek");
        fakeNow = 1000;
        SetRawClockSource(&FakeClock);
        SetMessagePump(&LetGo);
        InitInput();
        shell = ShellState{};
        shell.screen = SCREEN_NEXT_MONTH;
        world.message = 0;
        TakeScreenRequest();
        font = GlyphRecorder::MakeFont(smallGlyphs, &recorder);
        shellObjects.smallFont = font.get();
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        SetRawClockSource(nullptr);
        SetMouseButton(1, false);
        InitInput();
        FreePictures();
        shellObjects.smallFont = nullptr;
        font.reset();
        fight = FightState{};
        fightArchive = FightArchive{};
        world.message = 0;
    }
    // The fields of what the screen shows now: the fight's and the replay's views share the
    // head-up display and differ on the left.
    std::vector<TextArea> AreasShown() const {
        std::vector<std::string> names;
        switch (shell.screen) {
            case SCREEN_CORNER: names = {"corner"}; break;
            case SCREEN_RESULT: names = {"result"}; break;
            case SCREEN_FIGHT:
                names = {"fight",
                         fight.view == VIEW_COMMENTARY ? "fight_commentary" : "fight_ring"};
                break;
            case SCREEN_REPLAY:
                names = {"fight", "replay"};
                if (ReplayCardsShown())
                    names.push_back("replay_cards");
                else
                    names.push_back(ReplayViewShown() == VIEW_COMMENTARY ? "fight_commentary"
                                                                         : "fight_ring");
                break;
            default: break;
        }
        std::vector<TextArea> areas;
        for (const std::string& name : names)
            for (const TextArea& a : TextAreasOf(name)) areas.push_back(a);
        return areas;
    }
    // One frame: the screen drawn and its glyphs checked, then the input.
    void Frame(int ms = 16) {
        fakeNow += static_cast<uint64_t>(ms);
        recorder->Clear();
        DrawScreen();
        const std::vector<TextArea> areas = AreasShown();
        if (!areas.empty()) {
            ++framesChecked;
            glyphs += recorder->Glyphs().size();
            for (const std::string& f : TextLayoutFaults(recorder->Glyphs(), areas))
                faults.insert("screen " + std::to_string(shell.screen) + ": " + f);
        } else {
            faults.insert("screen " + std::to_string(shell.screen) + " has no text areas");
        }
        HandleInput();
    }
    void PressAt(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        Frame();
        SetMouseButton(1, false);
        Frame();
    }
    std::string Report() const {
        std::string out;
        int n = 0;
        for (const std::string& f : faults) {
            if (++n > 400) break;
            out += f + "\n";
        }
        return out + std::to_string(faults.size()) + " faults";
    }

    std::unique_ptr<KBitmapFont> font;
    GlyphRecorder* recorder = nullptr;
    std::set<std::string> faults;
    int framesChecked = 0;
    size_t glyphs = 0;
};

TEST_F(FightText, AFightNightAndItsReplayKeepEveryTextInItsFields) {
    WatchFight(FIGHT);
    ApplyScreenRequest();
    ASSERT_EQ(shell.screen, SCREEN_CORNER);
    // The rounds alternate between the ring and the play-by-play, at the fastest pace.
    int rounds = 0;
    for (int frames = 0; frames < 40000 && shell.screen != SCREEN_RESULT; ++frames) {
        if (shell.screen == SCREEN_CORNER) {
            Frame();
            PressAt(rounds++ % 2 == 0 ? START_RING_X : START_COMMENTARY_X, START_Y);
            if (shell.screen == SCREEN_FIGHT) PressAt(FAST_X, FAST_Y);
            continue;
        }
        Frame();
        // The play-by-play waits for a click on its "continue" picture.
        if (fight.view == VIEW_COMMENTARY && frames % 200 == 0) PressAt(350, 550);
    }
    ASSERT_EQ(shell.screen, SCREEN_RESULT);
    ASSERT_GE(rounds, 2) << "both views were seen";
    for (int k = 0; k < 5; ++k) Frame();
    LeaveFightResult();
    TakeScreenRequest();

    shell.screen = SCREEN_OVERVIEW;
    ASSERT_TRUE(ShowFightReplay(FIGHT));
    ApplyScreenRequest();
    ASSERT_EQ(shell.screen, SCREEN_REPLAY);
    PressAt(REPLAY_8X_X, REPLAY_SPEED_Y);
    for (int frames = 0; frames < 40000 && !ReplayOverShown(); ++frames) {
        if (frames % 300 == 0)
            PressAt(frames % 600 == 0 ? REPLAY_COMMENTARY_X : REPLAY_RING_X, REPLAY_VIEW_Y);
        Frame();
    }
    ASSERT_EQ(ReplayCardsShown(), 1);
    for (int k = 0; k < 5; ++k) Frame();

    EXPECT_GT(framesChecked, 500);
    EXPECT_GT(glyphs, 100000u) << "the screens drew their text with the recorded font";
    EXPECT_TRUE(faults.empty()) << Report();
}

} // namespace
