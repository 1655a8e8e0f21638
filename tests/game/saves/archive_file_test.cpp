// SPDX-License-Identifier: GPL-3.0-or-later
/** @file archive_file_test.cpp The fight archive beside the saves: saved and loaded with a
 *  slot and with an autosave; a damaged, foreign or hostile archive refused alone with a
 *  message while the career loads; a missing one is an empty archive; the archive keeps the
 *  newest fights only. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "game/fight/fight_archive.h"
#include "game/saves/archive_file.h"
#include "game/saves/autosave.h"
#include "game/saves/save_slot.h"
#include "game/saves/slot_layout.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "game/world/world_json.h"
#include "save_folder.h"

using namespace save_test;

namespace {

ArchivedFight WatchedFight(int index, int inputs) {
    ArchivedFight e;
    e.kind = ARCHIVED_WATCHED;
    e.fightIndex = static_cast<int16_t>(index);
    e.before = FightRecord{7, 8, 3, 2031, WINNER_NOT_FOUGHT, -1, -1, 0, 0, 0, 900, 4};
    e.after = e.before;
    e.after.winner = 7;
    e.after.koRound = 3;
    e.boxerA = world.boxers[7];
    e.boxerB = world.boxers[8];
    e.startRandom = 0xDEADBEEF;
    e.roundCount = 3;
    for (int r = 0; r < 3; ++r) {
        ArchivedRound& round = e.rounds[r];
        round.cornerRandom = 100u + r;
        round.startRandom = 200u + r;
        round.startTime = 5000u * r;
        round.settings[1] = 2;
        round.view = static_cast<int16_t>(r % 2);
        round.cards[0][0] = 9;
        round.cards[0][1] = 10;
        round.stats[1] = {3, 12, 1, 61.5f};
        round.digest = 0x0123456789ABCDEFull + r;
    }
    for (int i = 0; i < inputs; ++i)
        e.inputs.push_back({static_cast<uint8_t>(i % 3), INPUT_SPEED,
                            static_cast<int16_t>(1 + i % 3), i == 0 ? BETWEEN_ROUNDS : 37u * i});
    return e;
}

// The checksum written anew, so a change gets past it to the checks behind.
void Reseal(std::vector<uint8_t>& image) {
    const size_t body = image.size() - 4;
    const uint32_t sum = ArchiveChecksum(image.data(), body);
    for (int i = 0; i < 4; ++i) image[body + i] = static_cast<uint8_t>(sum >> (8 * i));
}

class FightArchiveFile : public SaveFolder {
protected:
    std::string saved;
    std::vector<uint8_t> archiveImage;

    void SetUp() override {
        SaveFolder::SetUp();
        Srand(41);
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        fightArchive = FightArchive{};
        KeepArchivedFight(fightArchive, WatchedFight(12, 40));
        ArchivedFight instant = WatchedFight(13, 0);
        instant.kind = ARCHIVED_INSTANT;
        instant.roundCount = 0;
        KeepArchivedFight(fightArchive, instant);
        archiveImage = MakeArchiveImage(fightArchive, 1);
        ASSERT_TRUE(SaveSlot(3));
        saved = WorldToJson();
    }
    void TearDown() override {
        fightArchive = FightArchive{};
        SaveFolder::TearDown();
    }
    // Another game in play, and no archive, so a load must bring both back.
    void ChangeTheGame() {
        Srand(42);
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        fightArchive = FightArchive{};
        messages.clear();
    }
    // Slot 3 loads whole with an empty archive and one message naming the words.
    void ExpectArchiveRefused(const std::string& words) {
        ChangeTheGame();
        KeepArchivedFight(fightArchive, WatchedFight(1, 1)); // the game's own archive goes too
        EXPECT_TRUE(LoadSlot(3));
        EXPECT_EQ(WorldToJson(), saved) << "the career loads";
        EXPECT_TRUE(fightArchive.fights.empty());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("fight archive"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(words), std::string::npos) << messages[0];
    }
};

} // namespace

TEST_F(FightArchiveFile, TheArchiveIsSavedAndLoadedWithItsSlotAndItsAutosave) {
    EXPECT_TRUE(std::filesystem::exists(folder / "slot3.fights"));
    ChangeTheGame();
    ASSERT_TRUE(LoadSlot(3));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(fightArchive.fights.size(), 2u);
    EXPECT_EQ(MakeArchiveImage(fightArchive, 1), archiveImage) << "every field comes back";
    EXPECT_EQ(fightArchive.fights[0].inputs[0].at, BETWEEN_ROUNDS);
    EXPECT_EQ(fightArchive.fights[0].rounds[2].digest, 0x0123456789ABCDEFull + 2);

    std::string error;
    ASSERT_TRUE(WriteAutosave(error)) << error;
    AutosaveSummary list[AUTOSAVE_COUNT];
    ASSERT_EQ(ListAutosaves(list), 1);
    ChangeTheGame();
    std::string problem;
    ASSERT_TRUE(LoadAutosave(list[0].serial, problem)) << problem;
    EXPECT_EQ(MakeArchiveImage(fightArchive, 1), archiveImage);
}

TEST_F(FightArchiveFile, ADamagedArchiveIsRefusedAloneAndTheCareerLoads) {
    const std::filesystem::path path = folder / "slot3.fights";
    const std::vector<uint8_t> good = ReadBytes(path);
    std::vector<uint8_t> flipped = good;
    flipped[flipped.size() / 2] ^= 0x40;
    WriteBytes(path, flipped);
    ExpectArchiveRefused("checksum");

    WriteBytes(path, std::vector<uint8_t>(good.begin(), good.begin() + 30));
    ExpectArchiveRefused("checksum");
    WriteBytes(path, {'n', 'o', 't'});
    ExpectArchiveRefused("not a fight archive");

    // Counts out of range behind a checksum that holds: refused, never read past the end.
    std::vector<uint8_t> hostile = good;
    hostile[8 + 8] = 0xFF; // the fight count
    Reseal(hostile);
    WriteBytes(path, hostile);
    ExpectArchiveRefused("lie");
    hostile = good;
    hostile[8 + 12 + 4 + 2 * 24 + 2 * 116 + 4] = 0x7F; // the first fight's round count
    Reseal(hostile);
    WriteBytes(path, hostile);
    ExpectArchiveRefused("lie");
}

TEST_F(FightArchiveFile, AnArchiveOfAnotherSaveIsRefusedAndAMissingOneIsEmpty) {
    // Slot 4 holds another game; its archive beside slot 3 belongs to no save there.
    ChangeTheGame();
    KeepArchivedFight(fightArchive, WatchedFight(2, 2));
    ASSERT_TRUE(SaveSlot(4));
    std::filesystem::copy_file(folder / "slot4.fights", folder / "slot3.fights",
                               std::filesystem::copy_options::overwrite_existing);
    ExpectArchiveRefused("another save");

    std::filesystem::remove(folder / "slot3.fights");
    ChangeTheGame();
    KeepArchivedFight(fightArchive, WatchedFight(1, 1));
    EXPECT_TRUE(LoadSlot(3));
    EXPECT_EQ(WorldToJson(), saved);
    EXPECT_TRUE(fightArchive.fights.empty()) << "a save from before the archive has none";
    EXPECT_TRUE(messages.empty());
}

TEST_F(FightArchiveFile, AnArchiveOfTheFirstVersionLoadsBesideTheSaveItWasWrittenWith) {
    // A save from before the archive key (zeros where the key stands) and its archive, which
    // holds the checksum of that save's whole image as it was then.
    std::vector<uint8_t> oldSave = ReadBytes(folder / "slot3");
    std::fill_n(oldSave.begin() + SLOT_ARCHIVE_KEY, 4, 0);
    std::vector<uint8_t> oldArchive = archiveImage;
    const uint32_t tag = SaveImageTag(oldSave.data(), oldSave.size());
    for (int i = 0; i < 4; ++i) {
        oldArchive[8 + i] = i == 0 ? 1 : 0; // the version
        oldArchive[12 + i] = static_cast<uint8_t>(tag >> (8 * i));
    }
    Reseal(oldArchive);
    WriteBytes(folder / "slot3", oldSave);
    WriteBytes(folder / "slot3.fights", oldArchive);
    ChangeTheGame();
    ASSERT_TRUE(LoadSlot(3));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(MakeArchiveImage(fightArchive, 1), archiveImage);

    // Beside a save that has changed since, it is another save's.
    oldSave[0] ^= 1; // the title's first letter
    WriteBytes(folder / "slot3", oldSave);
    ASSERT_TRUE(LoadSlot(3));
    saved = WorldToJson();
    ExpectArchiveRefused("another save");
}

TEST_F(FightArchiveFile, TheArchiveKeepsTheNewestFightsOfTheCareer) {
    FightArchive archive;
    for (int i = 0; i < ARCHIVE_FIGHTS_KEPT + 5; ++i)
        KeepArchivedFight(archive, WatchedFight(i, 0));
    ASSERT_EQ(archive.fights.size(), static_cast<size_t>(ARCHIVE_FIGHTS_KEPT));
    EXPECT_EQ(archive.fights.front().fightIndex, 5);
    EXPECT_EQ(archive.fights.back().fightIndex, ARCHIVE_FIGHTS_KEPT + 4);
    // Full archives of long fights stay small beside a slot's half megabyte.
    for (ArchivedFight& e : archive.fights) e = WatchedFight(e.fightIndex, 200);
    EXPECT_LT(MakeArchiveImage(archive, 0).size(), 100000u);
}
