// SPDX-License-Identifier: GPL-3.0-or-later
/** @file archive_command_test.cpp korvanta-sim archive: a slot whose archive holds a fight
 *  played on the shown pacing (with inputs) and one decided at once prints both, the first
 *  with its cards round by round, and --replay finds the fight ending as it did; a damaged
 *  archive, an empty slot and a bad command line end with their statuses. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/tools.h"
#include "game/fight/fight_archive.h"
#include "game/fight/fight_replay.h"
#include "game/fight/fight_result.h"
#include "game/saves/save_slot.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "tests/game/sim/run_sim.h"

using namespace sim_test;

namespace {

// Boxer indexes used as the two corners of every booked fight.
constexpr int PLAYER = 20, OPPONENT = 21;

// Overwrites the fight record at index with a fresh, unfought bout between PLAYER and OPPONENT in
// the world's current month and year, with no KO or TKO round (-1) and a purse of 300.
void Book(int index, int rounds) {
    FightRecord& f = world.fights[index];
    f = FightRecord{};
    f.boxerA = PLAYER;
    f.boxerB = OPPONENT;
    f.month = static_cast<int16_t>(world.month);
    f.year = static_cast<int16_t>(world.year);
    f.winner = WINNER_NOT_FOUGHT;
    f.koRound = f.tkoRound = -1;
    f.rounds = static_cast<int16_t>(rounds);
    f.purse = 300;
}

// The fight night's notes around the rules, as the screens take them, with a speed change
// and a knockdown key in round 2 and SPACE between rounds 1 and 2.
void WatchAFight(int index) {
    // Recording starts before the fight is prepared so that everything after it is noted; each
    // input below is noted just before it is applied, which is what lets the replay repeat it.
    BeginFightRecording(index);
    ASSERT_TRUE(PrepareFight(fight, index, nullptr));
    uint32_t now = 50000;
    for (;;) {
        NoteCornerRules(fight);
        EnterCorner(fight);
        // The player's fighter is hurt by 20 in the corner before round 1.
        if (fight.round == 1) {
            HurtPlayerFighter(fight, 20);
            NoteFightInput(fight, INPUT_HURT, 20);
        }
        // Even rounds are watched in the ring and odd ones as commentary, so both views are
        // recorded.
        fight.view = static_cast<int16_t>(fight.round % 2 == 0 ? VIEW_RING : VIEW_COMMENTARY);
        NoteRoundStart(fight, now);
        StartRound(fight, now);
        FightStepResult step = FIGHT_GOES_ON;
        // Each frame advances the round by 17 to 29 ms (17 + frame % 13), and the cap of 100000
        // frames keeps a round that never ends from looping forever.
        for (int frame = 0; frame < 100000 && step == FIGHT_GOES_ON; ++frame) {
            step = PaceShownRound(fight, 17 + frame % 13);
            if (step != FIGHT_GOES_ON) break;
            if (frame == 300 && fight.round == 1) {
                NoteFightInput(fight, INPUT_SPEED, 1);
                SetFightSpeed(fight, 1);
            }
            // The knockdown is keyed only when no count is already running.
            if (frame == 900 && fight.round == 1 && fight.count == COUNT_NONE) {
                NoteFightInput(fight, INPUT_KNOCK_DOWN);
                KnockOpponentDown(fight);
            }
            // In commentary view the round is closed by hand once its clock runs out; in the ring
            // the pacing ends it.
            if (fight.view == VIEW_COMMENTARY && fight.clock < 1) {
                NoteFightInput(fight, INPUT_CLOSE_ROUND);
                step = CloseRound(fight);
            }
        }
        NoteRoundEnd(fight);
        if (step == FIGHT_OVER) break;
        // The next round starts 30 seconds of clock time after the last paced moment.
        now = fight.pacedTo + 30000;
    }
    FinishFightRecording(index);
}

class ArchiveCommand : public testing::Test {
protected:
    std::filesystem::path home;
    // Points XDG_DATA_HOME at a fresh folder for this process, so the save and its fight archive
    // land there. With seed 77 it records two fights, 30 watched over 8 rounds and 31 decided at
    // once over 10, then saves slot 2.
    void SetUp() override {
        home = std::filesystem::temp_directory_path() /
               ("korvanta-archive-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        Srand(77);
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        fightArchive = FightArchive{};
        Book(30, 8);
        WatchAFight(30);
        Book(31, 10);
        BeginFightRecording(31);
        ASSERT_TRUE(DecideFightInstantly(31));
        FinishFightRecording(31);
        ASSERT_EQ(fightArchive.fights.size(), 2u);
        ASSERT_TRUE(SaveSlot(2));
    }
    // Clears the global archive and fight state so that later tests start empty.
    void TearDown() override {
        fightArchive = FightArchive{};
        fight = FightState{};
        std::filesystem::remove_all(home);
        unsetenv("XDG_DATA_HOME");
    }
    Result Archive(const std::string& options) { return Sim("archive " + options, true); }
};

} // namespace

TEST_F(ArchiveCommand, PrintsTheCardsAndReplaysTheFightToTheSameEnd) {
    // The first archived fight is the watched one, and replaying it in process must match, before
    // the command line is tried at all.
    const ArchivedFight& watched = fightArchive.fights[0];
    ASSERT_EQ(watched.kind, ARCHIVED_WATCHED);
    FightReplay replay;
    ASSERT_TRUE(ReplayWholeFight(replay, watched));
    EXPECT_TRUE(replay.faithful) << "a fight paced as the screen paces it replays the same";

    const Result r = Archive("--slot=2 --replay");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Fight archive of slot 2: 2 fights"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Rnd  Judge 1  Judge 2  Judge 3"), std::string::npos) << r.out;
    // The round-1 row of a card table appears exactly once, so only the watched fight prints
    // cards.
    EXPECT_EQ(Count(r.out, "\n      1  "), 1) << r.out;
    EXPECT_NE(r.out.find("(watched, " + std::to_string(watched.roundCount) + " rounds)"),
              std::string::npos);
    EXPECT_NE(r.out.find("Replayed: the same blows, cards and ending."), std::string::npos);
    EXPECT_NE(r.out.find("(decided at once)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Skill sums"), std::string::npos) << r.out;

    // The slot may be given as "--slot 2" as well as "--slot=2"; --fight=2 prints that fight
    // alone, so exactly one '#' appears.
    const Result second = Archive("--slot 2 --fight=2");
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(Count(second.out, "#"), 1) << second.out;
    EXPECT_NE(second.out.find("#2"), std::string::npos);
}

TEST_F(ArchiveCommand, ADamagedArchiveAnEmptySlotAndABadLineEndWithTheirStatus) {
    const std::filesystem::path archive = std::filesystem::path(UserDataFolder()) / "slot2.fights";
    ASSERT_TRUE(std::filesystem::exists(archive)) << archive;
    {
        // Overwrites the byte at offset 40 with 0x55 in place, without changing the file's length.
        std::fstream f(archive, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(40);
        f.put('\x55');
    }
    Result r = Archive("--slot=2");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("cannot be loaded"), std::string::npos) << r.out;
    // An empty slot ends with status 1 like a damaged archive, while no options at all and slot 10
    // are refused as a bad command line with status 2.
    r = Archive("--slot=7");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("holds no save"), std::string::npos) << r.out;
    EXPECT_EQ(Archive("").status, 2);
    EXPECT_EQ(Archive("--slot=10").status, 2);
}
