// SPDX-License-Identifier: GPL-3.0-or-later
/** @file rankings_screen_test.cpp The rankings screen driven as a player drives it, and drawn
 *  by the software renderer: the tour moves on only for a click that chose an opponent, a
 *  blank row and a step to nowhere are refused with the refusal sound alone, a blank row
 *  draws nothing, the scouts' blur leaves the world's draws alone frame after frame, and its
 *  text lands where the art leaves room for it. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <iterator>
#include <string>

#include "engine/font.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/career/booking.h"
#include "game/career/ranking_view.h"
#include "game/screens/rankings_screen.h"
#include "game/screens/screens.h"
#include "game/shell/screen_table.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/generate.h"
#include "game/world/interface_texts.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "tests/game/text_layout.h"

namespace {

constexpr int CATEGORY = 16;

int BoxerOfRank(int rank) {
    for (int i = 0; i < BOXER_COUNT; ++i) {
        if (world.boxers[i].category == CATEGORY && world.boxers[i].rank == rank) return i;
    }
    return -1;
}

// A fresh world whose stable holds the boxers of ranks 20 and 50 of category 16, fit to fight.
void WorldWithTwoBoxers() {
    Srand(5);
    world.month = 4;
    ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    int slot = 0;
    for (int rank : {20, 50}) {
        const int boxer = BoxerOfRank(rank);
        ASSERT_GE(boxer, 0);
        world.manager.stable[slot++] = static_cast<int16_t>(boxer);
        world.boxers[boxer].owner = OWNER_PLAYER;
        world.boxers[boxer].fitness = 8;
        world.boxers[boxer].contractMonths = 24;
    }
    world.message = 0;
    world.managerPanelOpen = 0;
}

// Rank 5 of the category leaves for another: its row stays empty.
void EmptyTheRowOfRank5() {
    BoxerRecord& b = world.boxers[BoxerOfRank(5)];
    b.category = CATEGORY - 1;
    b.rank = 150;
}

// The middle of the row showing `rank` on the first page.
int RowY(int rank) {
    return 124 + 17 * (rank - 1) + 8;
}

class RankingsScreen : public testing::Test {
protected:
    void SetUp() override {
        WorldWithTwoBoxers();
        shell.noticePage = 0;
        shell.tutorialOn = 0;
        shell.tutorialStep = 0;
        SetMouseButton(1, false);
        shell.buttonDown = 0;
    }
    void TearDown() override {
        SetMouseButton(1, false);
        shell.tutorialOn = 0;
        FreeSounds(); // a tour clip may have started the music stream
    }
    void Enter() {
        shell.screen = SCREEN_RANKINGS;
        EnterScreen();
    }
    // One frame with the button pressed at (x, y), then a frame with it up.
    void PressAt(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        HandleInput();
        SetMouseButton(1, false);
        shell.buttonDown = 0;
        HandleInput();
    }
};

} // namespace

TEST_F(RankingsScreen, TheTourMovesOnForAChosenOpponentOrABoxerWhoCannotChooseAndNeverStrands) {
    Enter();
    shell.tutorialOn = 1;
    shell.tutorialStep = 4;
    PressAt(353, 191); // the next own boxer
    EXPECT_EQ(shell.tutorialStep, 5);
    PressAt(111, 191); // back to the first, ranked 20, on the first page
    EXPECT_EQ(RankingsPageStart(), 0);

    PressAt(600, RowY(20)); // his own row: the click's fault, the tour waits
    EXPECT_EQ(world.message, 1);
    world.message = 0;
    EXPECT_EQ(shell.tutorialStep, 5);
    // Unfit, every row would be refused: the tour goes on rather than wait for ever...
    world.boxers[world.manager.stable[0]].fitness = 1;
    PressAt(600, RowY(18));
    EXPECT_EQ(world.message, 34);
    world.message = 0;
    EXPECT_EQ(shell.tutorialStep, 6);
    // ...and the OK that cannot book brings back the panel that says how to leave.
    PressAt(230, 472);
    EXPECT_NE(world.message, 0);
    world.message = 0;
    EXPECT_EQ(shell.tutorialStep, 5);

    world.boxers[world.manager.stable[0]].fitness = 8;
    PressAt(600, RowY(18));
    EXPECT_EQ(world.opponent, BoxerOfRank(18));
    EXPECT_EQ(shell.tutorialStep, 6);
    PressAt(230, 472); // OK
    EXPECT_EQ(world.message, 0);
    EXPECT_EQ(world.booked[0], 1);
    EXPECT_EQ(shell.tutorialStep, 7);
}

TEST_F(RankingsScreen, ABlankRowOrAStepToNowhereIsRefusedWithTheRefusalSoundAlone) {
    EmptyTheRowOfRank5();
    Enter();
    const int clicks = SoundRequests(SOUND_EFFECT_CLICK);
    int refusals = SoundRequests(SOUND_EFFECT_CANCEL);
    PressAt(600, RowY(5));
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), ++refusals);
    EXPECT_EQ(world.message, 0);
    EXPECT_EQ(world.opponent, -1);

    PressAt(498, 480); // the previous page, from the first
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), ++refusals);
    EXPECT_EQ(RankingsPageStart(), 0);
    const int month = RankingsFightMonth();
    PressAt(111, 421); // the date back, from next month
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), ++refusals);
    EXPECT_EQ(RankingsFightMonth(), month);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks);

    PressAt(728, 480); // the next page goes
    EXPECT_EQ(RankingsPageStart(), 20);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks + 1);
}

namespace {

class RankingsDrawing : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(false, false));
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->OpenGameWindow(800, 600, 32, true, "rankings"));
        window->SetFrameRateLimit(-1);
        font = std::make_unique<KBitmapFont>("data/gfx/tinyfont.png", smallGlyphs);
        shellObjects.smallFont = font.get();
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
        ASSERT_TRUE(LoadPicture(PICTURE_SLOT_RANKS, "data/gfx/RANKS.jpg", 0));
        WorldWithTwoBoxers();
        SetMousePosition(5, 5); // over no row
    }
    void TearDown() override {
        FreePictures();
        shellObjects.smallFont = nullptr;
        font.reset();
        window.reset();
    }
    std::vector<uint32_t> Frame() {
        window->SetBackgroundColor(0, 0, 0, 1);
        window->SetView(0, 0, 0, 1, true);
        DrawRankingsScreen();
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(window->ReadFrame(&pixels));
        return pixels;
    }
    // The pixels of the rectangle x1..x2, y1..y2 (inclusive), row by row.
    static std::vector<uint32_t> Part(const std::vector<uint32_t>& frame, int x1, int y1, int x2,
                                      int y2) {
        std::vector<uint32_t> part;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) part.push_back(frame[static_cast<size_t>(y) * 800 + x]);
        return part;
    }

    std::unique_ptr<KDisplayWindow> window;
    std::unique_ptr<KBitmapFont> font;
};

} // namespace

TEST_F(RankingsDrawing, ABlankRowShowsOnlyItsStripe) {
    EmptyTheRowOfRank5();
    shell.screen = SCREEN_RANKINGS;
    EnterScreen();
    std::vector<uint32_t> screen = Frame();
    window->SetView(0, 0, 0, 1, true);
    DrawSprite(PICTURE_SLOT_RANKS, 0, 0, 800, 600, 0, 0, PICTURE_OPAQUE);
    std::vector<uint32_t> sheet;
    ASSERT_TRUE(window->ReadFrame(&sheet));
    const int top = 124 + 17 * 4;
    EXPECT_EQ(Part(screen, 433, top, 756, top + 15), Part(sheet, 433, top, 756, top + 15));
    // The row above holds a boxer and shows him.
    EXPECT_NE(Part(screen, 433, top - 17, 756, top - 2), Part(sheet, 433, top - 17, 756, top - 2));
}

TEST_F(RankingsDrawing, TheScoutsBlurLeavesTheWorldsDrawsAloneFrameAfterFrame) {
    shell.screen = SCREEN_RANKINGS;
    EnterScreen();
    world.opponent = static_cast<int16_t>(BoxerOfRank(18));
    world.manager.attributes[ATTRIBUTE_SCOUTING] = 6; // some stats seen, some not
    Srand(31337);
    const uint32_t generator = RandomState();
    std::vector<uint32_t> first = Part(Frame(), 50, 312, 410, 375);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Part(Frame(), 50, 312, 410, 375), first) << "frame " << frame;
    EXPECT_EQ(RandomState(), generator);
}

namespace {

// The relative luminance of a 0xAARRGGBB pixel: what an eye that confuses hues still sees.
double Luminance(uint32_t pixel) {
    const auto linear = [](uint32_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((pixel >> 16) & 255) + 0.7152 * linear((pixel >> 8) & 255) +
           0.0722 * linear(pixel & 255);
}

// The middling luminance along the top pixel line of list row i, clear of its text.
double RowEdgeLuminance(const std::vector<uint32_t>& frame, int i) {
    std::vector<double> line;
    for (int x = 440; x <= 750; ++x) line.push_back(Luminance(frame[(124 + 17 * i) * 800 + x]));
    std::nth_element(line.begin(), line.begin() + line.size() / 2, line.end());
    return line[line.size() / 2];
}

} // namespace

// The own boxer's bar is red and the chosen opponent's green: they must differ by more than
// hue, by the contrast asked of the parts of an interface (3:1).
TEST_F(RankingsDrawing, TheChosenOpponentStandsApartFromTheOwnBoxerByMoreThanHue) {
    shell.screen = SCREEN_RANKINGS;
    world.selectedSlot = 0;
    EnterScreen();
    const int own = world.manager.stable[0];
    world.opponent = static_cast<int16_t>(BoxerOfRank(world.boxers[own].rank - 2));
    int ownRow = -1, opponentRow = -1;
    for (int i = 0; i < 20; ++i) {
        const int boxer = world.rankingRows[RankingsPageStart() + i];
        if (boxer == own) ownRow = i;
        if (boxer == world.opponent) opponentRow = i;
    }
    ASSERT_GE(ownRow, 0);
    ASSERT_GE(opponentRow, 0);
    const std::vector<uint32_t> frame = Frame();
    const double ownEdge = RowEdgeLuminance(frame, ownRow);
    const double opponentEdge = RowEdgeLuminance(frame, opponentRow);
    const double lighter = std::max(ownEdge, opponentEdge),
                 darker = std::min(ownEdge, opponentEdge);
    EXPECT_GE((lighter + 0.05) / (darker + 0.05), 3.0) << ownEdge << " against " << opponentEdge;
}

namespace {

// The widest entry of a name pool, by the game's font.
int WidestName(KBitmapFont& font, const NameEntry* pool, int count) {
    int widest = 1;
    for (int k = 1; k <= count; ++k)
        if (font.TextWidth(pool[k].name) > font.TextWidth(pool[widest].name)) widest = k;
    return widest;
}

class RankingsText : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(false, false));
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->OpenGameWindow(800, 600, 32, true, "rankings text"));
        font = GlyphRecorder::MakeFont(smallGlyphs, &recorder);
        shellObjects.smallFont = font.get();
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
        WorldWithTwoBoxers();
        shell.hovered = 0;
    }
    void TearDown() override {
        shellObjects.smallFont = nullptr;
        font.reset();
        window.reset();
        shell.hovered = 0;
    }
    // Draws the screen and adds whatever of its text is out of place.
    void Check(const std::vector<TextArea>& areas, const std::string& state) {
        recorder->Clear();
        DrawRankingsScreen();
        ++states;
        glyphs += recorder->Glyphs().size();
        for (const std::string& fault : TextLayoutFaults(recorder->Glyphs(), areas))
            if (faults.size() < 10) faults.push_back(state + ": " + fault);
    }
    static std::vector<TextArea> Areas(const char* state) {
        std::vector<TextArea> areas = TextAreasOf("rankings"), more = TextAreasOf(state);
        areas.insert(areas.end(), more.begin(), more.end());
        return areas;
    }

    std::unique_ptr<KDisplayWindow> window;
    std::unique_ptr<KBitmapFont> font;
    GlyphRecorder* recorder = nullptr;
    std::vector<std::string> faults;
    int states = 0;
    size_t glyphs = 0;
};

} // namespace

TEST_F(RankingsText, EveryTextStaysInItsFieldAndOffTheLabelsAndArrows) {
    // The own boxer and the opponent carry the widest names of the pools, the opponent the
    // widest nation, and every stat has two digits.
    const int first = WidestName(*font, world.firstNames, world.firstNameCount);
    const int surname = WidestName(*font, world.surnames, world.surnameCount);
    int nation = 1;
    for (int n = 1; n <= NATION_COUNT; ++n)
        if (font->TextWidth(world.nations[n].longName) >
            font->TextWidth(world.nations[nation].longName))
            nation = n;
    const int own = world.manager.stable[0], opponent = BoxerOfRank(18);
    for (int boxer : {own, opponent}) {
        BoxerRecord& b = world.boxers[boxer];
        b.firstName = static_cast<int16_t>(first);
        b.lastName = static_cast<int16_t>(surname);
        b.nation = static_cast<int16_t>(nation);
        b.age = 40;
        for (float& skill : b.skill) skill = 99;
    }
    shell.screen = SCREEN_RANKINGS;
    EnterScreen();
    world.opponent = static_cast<int16_t>(opponent);
    world.manager.attributes[ATTRIBUTE_SCOUTING] = 8;

    // Every category and page, the pointer over each part of the screen in turn.
    const std::vector<TextArea> open = Areas("rankings_date");
    const int points[][2] = {{300, 120}, {300, 190}, {300, 240}, {300, 340},
                             {300, 420}, {600, 300}, {5, 5}};
    for (int category = 1; category <= CATEGORY_COUNT; ++category) {
        world.viewCategory = static_cast<int16_t>(category);
        BuildRankingRows(category);
        const auto& p = points[category % std::size(points)];
        SetMousePosition(p[0], p[1]);
        Check(open, "category " + std::to_string(category));
    }
    for (int hovered = 7; hovered <= 15; ++hovered) {
        shell.hovered = static_cast<int16_t>(hovered);
        Check(open, "hint of hotspot " + std::to_string(hovered));
    }
    shell.hovered = 0;
    for (int fitness : {1, 8}) {
        world.boxers[own].fitness = static_cast<int16_t>(fitness);
        Check(open, "fitness " + std::to_string(fitness));
    }

    // Booked: the panel's date and a three-figure purse, and the cancel button's hint.
    world.boxers[own].fitness = 8;
    ASSERT_GE(BookFight(0, opponent, 11, world.year), 0);
    world.fights[ShownBooking(0)].purse = 999;
    shell.hovered = 0;
    EnterScreen();
    const std::vector<TextArea> booked = Areas("rankings_booked");
    for (int hovered : {0, 16}) {
        shell.hovered = static_cast<int16_t>(hovered);
        for (const auto& p : points) {
            SetMousePosition(p[0], p[1]);
            Check(booked, "booked, hotspot " + std::to_string(hovered));
        }
    }
    EXPECT_GT(glyphs, size_t(states) * 200) << "the screen printed its text";
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_EQ(all, "");
}
