// SPDX-License-Identifier: GPL-3.0-or-later
/** @file next_month_screen_test.cpp The next-month and result screens driven as a player drives
 *  them: a fight decided by the monitor is booked once however often the result screen is
 *  entered and its purse paid once, by the click that leaves; the button waits for the fights,
 *  then moves the month on under its notice; a career that ends shows its message alone and
 *  the next click starts a new world on the title; the result's lines follow the outcome; and
 *  the screen's text lands where the art leaves room for it. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/career/booking.h"
#include "game/career/next_month.h"
#include "game/fight/fight_result.h"
#include "game/fight/fight_state.h"
#include "game/screens/fight_night.h"
#include "game/screens/next_month_screen.h"
#include "game/screens/result_screen.h"
#include "game/screens/screens.h"
#include "game/shell/screen_table.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/generate.h"
#include "game/world/interface_texts.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "tests/game/screens/private_user_folder.h"
#include "tests/game/text_layout.h"

namespace {

constexpr int CATEGORY = 16;
constexpr int MONITOR_X = 740, EYE_X = 450, ROW0_Y = 140;
constexpr int NEXT_X = 380, NEXT_Y = 478;

int BoxerOfRank(int rank) {
    for (int i = 0; i < BOXER_COUNT; ++i)
        if (world.boxers[i].category == CATEGORY && world.boxers[i].rank == rank) return i;
    return -1;
}

// A fresh world whose stable holds the boxer ranked 20 of category 16, with a fight booked
// against the boxer ranked 18 for next month. Returns the fight.
int WorldWithADueFight() {
    Srand(11);
    world.month = 4;
    if (!GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data")) return -1;
    for (int16_t& slot : world.manager.stable) slot = -1;
    const int own = BoxerOfRank(20);
    world.manager.stable[0] = static_cast<int16_t>(own);
    world.stableCount = 1;
    world.boxers[own].owner = OWNER_PLAYER;
    world.boxers[own].fitness = 8;
    world.boxers[own].contractMonths = 24;
    world.boxers[own].contractPercent = 20;
    for (int16_t& c : world.manager.counters) c = 0;
    for (int16_t& r : world.recentResults) r = 0;
    world.careerEarnings = 0;
    world.message = 0;
    world.careerOver = 0;
    world.contractWarningShown = 0;
    world.managerPanelOpen = 0;
    int month, year;
    NextMonth(month, year);
    return BookFight(0, BoxerOfRank(18), month, year);
}

class NextMonthScreen : public testing::Test {
protected:
    PrivateUserFolder userFolder; // the quick start and the month autosave
    void SetUp() override {
        due = WorldWithADueFight();
        ASSERT_GE(due, 0);
        shell.noticePage = 0;
        shell.tutorialOn = 0;
        shell.tutorialStep = 0;
        SetMouseButton(1, false);
        shell.buttonDown = 0;
        shell.screen = SCREEN_NEXT_MONTH;
        EnterScreen();
    }
    void TearDown() override {
        SetMouseButton(1, false);
        shell.tutorialOn = 0;
        FreeSounds(); // the title's music, when a career ended
    }
    // One frame with the button pressed at (x, y), then a frame with it up: what the shell
    // does with a click, the closing of a notice or a message first.
    static void PressAt(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        shell.buttonDown = 1;
        HandleInput();
        SetMouseButton(1, false);
        shell.buttonDown = 0;
        HandleInput();
    }
    // What booking the fight changed: both records, the ranks and the manager's counters.
    std::vector<int> Booked() const {
        const FightRecord& f = world.fights[due];
        std::vector<int> booked;
        for (int boxer : {f.boxerA, f.boxerB}) {
            const BoxerRecord& b = world.boxers[boxer];
            booked.insert(booked.end(), {b.wins, b.draws, b.losses, b.koWins, b.rank});
        }
        for (int16_t c : world.manager.counters) booked.push_back(c);
        for (int16_t r : world.recentResults) booked.push_back(r);
        return booked;
    }
    int due = -1;
};

} // namespace

TEST_F(NextMonthScreen, AResultIsBookedOnceAndItsPurseCreditedOnceByTheClickThatLeaves) {
    ASSERT_EQ(NextMonthRowCount(), 1);
    EXPECT_EQ(NextMonthRow(0), due);
    const std::vector<int> before = Booked();
    const int money = world.money;

    PressAt(MONITOR_X, ROW0_Y);
    ASSERT_EQ(shell.screen, SCREEN_RESULT);
    EXPECT_EQ(CurrentFight(), due);
    EXPECT_NE(world.fights[due].winner, WINNER_NOT_FOUGHT);
    const std::vector<int> booked = Booked();
    EXPECT_NE(booked, before);
    const int16_t* counters = world.manager.counters;
    EXPECT_EQ(counters[COUNTER_WINS] + counters[COUNTER_DRAWS] + counters[COUNTER_LOSSES], 1);
    EXPECT_EQ(world.money, money); // the purse waits for the click

    // F4 enters the screen again, and the fight's end may be shown once more: nothing is
    // booked a second time.
    EnterScreen();
    EnterScreen();
    ShowFightResult(due);
    HandleInput(); // the move it asks for
    EXPECT_EQ(shell.screen, SCREEN_RESULT);
    EXPECT_EQ(Booked(), booked);
    EXPECT_EQ(world.money, money);

    const int paid = world.fights[due].purse - PurseCut(due);
    PressAt(400, 300);
    EXPECT_EQ(shell.screen, SCREEN_NEXT_MONTH);
    EXPECT_EQ(world.money, money + paid);
    EXPECT_EQ(world.careerEarnings, paid);
    EXPECT_EQ(FightAwaitingPurse(), -1);
    EXPECT_EQ(NextMonthRowCount(), 0); // the fight is fought

    // The result screen entered again by any other way pays nothing more.
    ASSERT_TRUE(GoToScreen(SCREEN_RESULT));
    EnterScreen();
    PressAt(400, 300);
    EXPECT_EQ(shell.screen, SCREEN_NEXT_MONTH);
    EXPECT_EQ(world.money, money + paid);
    EXPECT_EQ(Booked(), booked);
}

TEST_F(NextMonthScreen, TheInjuryBoxTakesTheFirstClickAndThePurseTheNext) {
    PressAt(MONITOR_X, ROW0_Y);
    ASSERT_EQ(shell.screen, SCREEN_RESULT);
    ::fight.seriousInjury = MARKER_TOWEL;
    EXPECT_NE(std::string(InjuryNotice()).find("Throw the Towel"), std::string::npos);
    const int money = world.money;
    PressAt(400, 300);
    EXPECT_EQ(shell.screen, SCREEN_RESULT);
    EXPECT_EQ(::fight.seriousInjury, MARKER_NONE);
    EXPECT_EQ(world.money, money);
    PressAt(400, 300);
    EXPECT_EQ(shell.screen, SCREEN_NEXT_MONTH);
    EXPECT_GT(world.money, money);
}

TEST_F(NextMonthScreen, TheEyeIconLeadsTheFightIntoTheCornerBeforeItsFirstRound) {
    const int refusals = SoundRequests(SOUND_EFFECT_CANCEL);
    PressAt(EYE_X, ROW0_Y);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), refusals);
    EXPECT_EQ(shell.screen, SCREEN_CORNER);
    EXPECT_EQ(CurrentFight(), due);
    EXPECT_EQ(::fight.round, 0);
    EXPECT_EQ(world.fights[due].winner, WINNER_NOT_FOUGHT);
}

TEST_F(NextMonthScreen, TheButtonWaitsForTheFightsThenMovesTheMonthOnUnderItsNotice) {
    const int month = world.month;
    PressAt(NEXT_X, NEXT_Y);
    EXPECT_EQ(world.message, 29);
    EXPECT_EQ(world.month, month);
    EXPECT_EQ(shell.noticePage, 0);
    PressAt(NEXT_X, NEXT_Y); // the popup takes this click, and nothing else does
    EXPECT_EQ(world.message, 0);
    EXPECT_EQ(world.month, month);

    PressAt(MONITOR_X, ROW0_Y);
    PressAt(400, 300);
    ASSERT_EQ(shell.screen, SCREEN_NEXT_MONTH);
    // The tour's last two steps end on any click here.
    shell.tutorialOn = 1;
    shell.tutorialStep = 8;
    PressAt(NEXT_X, NEXT_Y);
    EXPECT_EQ(world.month, month + 1);
    EXPECT_GE(shell.noticePage, 1);
    EXPECT_LE(shell.noticePage, 9);
    EXPECT_EQ(shell.tutorialStep, 9);
    PressAt(200, 450); // the notice takes the click
    EXPECT_EQ(shell.noticePage, 0);
    EXPECT_EQ(shell.tutorialStep, 9);
    world.message = 0; // whatever news the month brought
    PressAt(200, 450);
    EXPECT_EQ(shell.tutorialOn, 0);
    EXPECT_EQ(shell.tutorialStep, 0);
}

TEST_F(NextMonthScreen, ACareerThatEndsShowsItsMessageAloneAndTheNextClickGoesToTheTitle) {
    PressAt(MONITOR_X, ROW0_Y);
    PressAt(400, 300);
    ASSERT_EQ(shell.screen, SCREEN_NEXT_MONTH);
    // The only boxer's last month of contract, already warned of.
    const int own = world.manager.stable[0];
    world.boxers[own].contractMonths = 1;
    world.contractWarningShown = 1;
    const int month = world.month;
    PressAt(NEXT_X, NEXT_Y);
    EXPECT_EQ(world.message, 33);
    EXPECT_EQ(world.careerOver, 1);
    EXPECT_EQ(world.month, month);
    EXPECT_EQ(shell.noticePage, 0); // no new month began
    EXPECT_EQ(shell.screen, SCREEN_NEXT_MONTH);

    world.boxers[0].age = -7; // no generated boxer is that young
    PressAt(NEXT_X, NEXT_Y);
    EXPECT_EQ(world.message, 0);
    EXPECT_EQ(world.careerOver, 0);
    EXPECT_EQ(shell.screen, SCREEN_TITLE);
    EXPECT_GE(world.boxers[0].age, 16); // a new world
}

namespace {

class ResultLinesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
    }
    void SetUp() override {
        index = WorldWithADueFight();
        ASSERT_GE(index, 0);
        ::fight.fightIndex = static_cast<int16_t>(index);
        f = &world.fights[index];
        f->purse = 200;
        world.boxers[f->boxerA].contractPercent = 20;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const ResultLine& line : ResultLines())
            texts.push_back(line.text + " @" + std::to_string(line.y));
        return texts;
    }
    int index = -1;
    FightRecord* f = nullptr;
};

} // namespace

TEST_F(ResultLinesTest, EachOutcomeHasItsLines) {
    EXPECT_TRUE(ResultLines().empty()); // not fought yet
    BoxerRecord& a = world.boxers[f->boxerA];
    const std::string initial = std::string(1, world.firstNames[a.firstName].name[0]) + ". " +
                                world.surnames[a.lastName].name;

    f->winner = WINNER_DRAW;
    f->scoreA = f->scoreB = 300;
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           initial + " fights to a draw! @510", "The judges' cards: 100 - 100 @530",
                           "Purse: 200 $  -  Boxer's cut: 40 $ @550", "Click to continue @580"}));

    f->winner = f->boxerA;
    f->koRound = 3;
    EXPECT_EQ(Texts()[0], "VICTORY! " + initial + " wins the fight! @510");
    EXPECT_EQ(Texts()[1], "Knockout in round 3 @530");
    a.rank = 1; // he holds the title now
    EXPECT_NE(Texts()[0].find("champion of the world"), std::string::npos);

    // Beaten on the cards, but with the better cards: no cards line for such a record.
    f->winner = f->boxerB;
    f->koRound = -1;
    f->unanimous = 1;
    f->scoreA = 290;
    f->scoreB = 280;
    EXPECT_EQ(Texts(), (std::vector<std::string>{initial + " loses the fight. @510",
                                                 "Purse: 200 $  -  Boxer's cut: 40 $ @550",
                                                 "Click to continue @580"}));
    f->scoreB = 300;
    EXPECT_EQ(Texts()[1], "Unanimous decision: 100 - 96 @530");

    // A boxer without a surname goes by his given name alone.
    a.rank = 5;
    a.lastName = 0;
    const std::string given = world.firstNames[a.firstName].name;
    EXPECT_EQ(Texts()[0], given + " loses the fight. @510");
}

namespace {

// The widest entry of a name pool, by the game's font.
int WidestName(KBitmapFont& font, const NameEntry* pool, int count) {
    int widest = 1;
    for (int k = 1; k <= count; ++k)
        if (font.TextWidth(pool[k].name) > font.TextWidth(pool[widest].name)) widest = k;
    return widest;
}

class NextMonthText : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(false, false));
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->OpenGameWindow(800, 600, 32, true, "next month text"));
        font = GlyphRecorder::MakeFont(smallGlyphs, &recorder);
        shellObjects.smallFont = font.get();
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
        ASSERT_GE(WorldWithADueFight(), 0);
        shell.hovered = 0;
    }
    void TearDown() override {
        shellObjects.smallFont = nullptr;
        font.reset();
        window.reset();
        shell.hovered = 0;
    }
    void Check(const std::string& state) {
        recorder->Clear();
        DrawNextMonthScreen();
        ++states;
        glyphs += recorder->Glyphs().size();
        for (const std::string& fault : TextLayoutFaults(recorder->Glyphs(), areas))
            if (faults.size() < 10) faults.push_back(state + ": " + fault);
    }

    std::unique_ptr<KDisplayWindow> window;
    std::unique_ptr<KBitmapFont> font;
    GlyphRecorder* recorder = nullptr;
    std::vector<TextArea> areas = TextAreasOf("next_month");
    std::vector<std::string> faults;
    int states = 0;
    size_t glyphs = 0;
};

} // namespace

TEST_F(NextMonthText, EveryTextStaysInItsFieldAndOffTheLabelsAndIcons) {
    // Six fights due, every boxer in them with the widest names of the pools, in the category
    // with the widest name, and counters of many figures.
    const int first = WidestName(*font, world.firstNames, world.firstNameCount);
    const int surname = WidestName(*font, world.surnames, world.surnameCount);
    int category = 1;
    for (int c = 1; c <= CATEGORY_COUNT; ++c)
        if (font->TextWidth(world.categories[c].name) >
            font->TextWidth(world.categories[category].name))
            category = c;
    int month, year;
    NextMonth(month, year);
    for (int j = 0; j < 6; ++j) {
        const int own = 100 + j, other = 200 + j;
        world.manager.stable[j] = static_cast<int16_t>(own);
        for (int boxer : {own, other}) {
            BoxerRecord& b = world.boxers[boxer];
            b.firstName = static_cast<int16_t>(first);
            b.lastName = static_cast<int16_t>(surname);
            b.nation = 1;
            b.category = static_cast<int16_t>(category);
        }
        world.boxers[own].owner = OWNER_PLAYER;
        FightRecord& f = world.fights[700 + j];
        f = FightRecord{};
        f.boxerA = static_cast<int16_t>(own);
        f.boxerB = static_cast<int16_t>(other);
        f.month = static_cast<int16_t>(month);
        f.year = static_cast<int16_t>(year);
        f.winner = WINNER_NOT_FOUGHT;
        f.rounds = 12;
    }
    world.stableCount = 6;
    for (int16_t& c : world.manager.counters) c = 9999;
    world.careerEarnings = 1999999999;
    for (int k = 0; k < RECENT_RESULTS; ++k) world.recentResults[k] = static_cast<int16_t>(k % 4);
    shell.screen = SCREEN_NEXT_MONTH;
    EnterScreen();
    ASSERT_EQ(NextMonthRowCount(), 6);
    for (int hovered : {0, 1, 7, 13, 19}) {
        shell.hovered = static_cast<int16_t>(hovered);
        SetMousePosition(hovered == 0 ? 200 : 5, hovered == 0 ? 300 : 5);
        Check("six rows, hotspot " + std::to_string(hovered));
    }
    // A month with nothing due, and a boxer without a surname on either side.
    world.boxers[100].nation = 9;
    world.boxers[201].nation = 9;
    Check("given names alone");
    world.month = (world.month + 6) % 12;
    EnterScreen();
    ASSERT_EQ(NextMonthRowCount(), 0);
    Check("no fight due");
    EXPECT_GT(glyphs, size_t(states) * 150) << "the screen printed its text";
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_EQ(all, "");
}
