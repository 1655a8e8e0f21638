// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged, truncated, oversized and foreign saves are refused whole: the game in play
// stays exactly as it was, and the player is told why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <sys/stat.h>

#include "game/saves/save_slot.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "game/world/world_json.h"
#include "save_folder.h"

using save_test::messages;
using save_test::SaveFolder;

namespace {

class DamagedSave : public SaveFolder {
protected:
    std::vector<uint8_t> good;
    std::string inPlay;

    void SetUp() override {
        SaveFolder::SetUp();
        Srand(31);
        world.month = 4;
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        good = MakeSlotImage();
        // The game in play differs from the save, so a half-load would show.
        Srand(32);
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        inPlay = WorldToJson();
    }

    void Put16(std::vector<uint8_t>& image, size_t at, int value) {
        image[at] = static_cast<uint8_t>(value);
        image[at + 1] = static_cast<uint8_t>(value >> 8);
    }

    // Loading the file from slot 5 is refused with a message mentioning the words.
    void ExpectRefused(const std::vector<uint8_t>& file, const std::string& words) {
        WriteBytes(folder / "slot5", file);
        messages.clear();
        EXPECT_FALSE(LoadSlot(5));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(words), std::string::npos) << messages[0];
        EXPECT_EQ(WorldToJson(), inPlay);
    }
};

} // namespace

TEST_F(DamagedSave, WrongSizesAreRefusedWhole) {
    ExpectRefused(std::vector<uint8_t>(good.begin(), good.begin() + 300000), "bytes");
    ExpectRefused({}, "bytes");
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    ExpectRefused(longer, "bytes");
}

TEST_F(DamagedSave, IndicesOutsideTheirTablesAreRefused) {
    struct Damage {
        size_t at;
        int value;
        const char* words;
    };
    const Damage damages[] = {
        {10698 + 116 * 7 + 74, 18, "category"},     // boxer 7's category
        {10698 + 116 * 9 + 16, 0, "nation"},        // boxer 9's nation
        {10698 + 116 * 2 + 4, 30000, "first name"}, // past the first-name pool
        {10698 + 116 * 3 + 28, 39, "portrait"},
        {10698 + 116 * 4 + 14, 5, "owner"},
        {5898 + 12, 2600, "stable"},        // a stable slot past the boxer table
        {5898 + 12, 40, "contract"},        // a stable boxer who is not the player's
        {300698 + 24 * 3, 2500, "fight 3"}, // a fight's first boxer
        {261, 12, "month"},
        {5405, 2501, "search result count"},
        {255, 7, "stable count"},
        {5669, 18, "rankings category"},
        {540698, 4, "recent result"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.words);
        std::vector<uint8_t> file = good;
        Put16(file, d.at, d.value);
        ExpectRefused(file, d.words);
    }

    std::vector<uint8_t> file = good;
    float notANumber = std::nanf("");
    std::memcpy(&file[10698 + 32], &notANumber, 4);
    ExpectRefused(file, "boxer 0's strength");

    file = good;
    std::memset(&file[269], 'A', 32); // a manager name without its end
    ExpectRefused(file, "name");
}

TEST_F(DamagedSave, ValuesThatDisagreeAreRefused) {
    constexpr size_t BOXERS = 10698, FIGHTS = 300698;
    // A fight of this year between boxers 5 and 6: 10 rounds, won by 5 in the third.
    auto withFight = [&](int rounds, int winner, int koRound) {
        std::vector<uint8_t> file = good;
        const int year = file[265] | file[266] << 8;
        const int fields[] = {5, 6, 3, year, winner, koRound, -1};
        for (int k = 0; k < 7; ++k) Put16(file, FIGHTS + 24 * 3 + 2 * k, fields[k]);
        Put16(file, FIGHTS + 24 * 3 + 22, rounds);
        return file;
    };
    {
        std::string problem;
        std::vector<uint8_t> fine = withFight(10, 5, 3);
        ASSERT_TRUE(LoadSlotImage(fine.data(), fine.size(), problem)) << problem;
        inPlay = WorldToJson();
    }
    ExpectRefused(withFight(9, 5, 3), "fight 3's rounds");
    ExpectRefused(withFight(10, 7, 3), "fight 3's winner");
    ExpectRefused(withFight(10, 5, 11), "fight 3's knockout round");
    std::vector<uint8_t> fight = withFight(10, 5, 3);
    Put16(fight, FIGHTS + 24 * 3 + 12, 11);
    ExpectRefused(fight, "fight 3's stoppage round");
    fight = withFight(10, 5, 3);
    Put16(fight, FIGHTS + 24 * 3 + 2, 5); // boxer 5 against himself
    ExpectRefused(fight, "fight 3's second boxer");
    fight = withFight(10, 5, 3);
    Put16(fight, FIGHTS + 24 * 3, -1); // a free record
    Put16(fight, FIGHTS + 24 * 3 + 22, 7);
    ExpectRefused(fight, "fight 3's rounds");

    std::vector<uint8_t> file = good;
    Put16(file, BOXERS + 116 * 4 + 14, 0); // the player's, but in no stable slot
    ExpectRefused(file, "boxer 4's owner");
    file = good;
    Put16(file, BOXERS + 116 * 4 + 14, -2);
    ExpectRefused(file, "boxer 4's owner");
    file = good;
    Put16(file, BOXERS + 116 * 8 + 20, 2); // two wins,
    Put16(file, BOXERS + 116 * 8 + 26, 3); // three of them by knockout
    ExpectRefused(file, "boxer 8's knockout wins");
    file = good;
    std::memset(file.data(), 'T', 255); // a title without its end
    ExpectRefused(file, "title");
}

TEST_F(DamagedSave, APipeInTheSlotsPlaceIsRefusedWithoutWaitingForAWriter) {
    ASSERT_EQ(mkfifo((folder / "slot5").c_str(), 0600), 0);
    messages.clear();
    EXPECT_FALSE(LoadSlot(5));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("not a plain file"), std::string::npos) << messages[0];
    EXPECT_EQ(WorldToJson(), inPlay);
}

TEST_F(DamagedSave, AMissingSlotIsSilentlyNothing) {
    EXPECT_FALSE(LoadSlot(6));
    EXPECT_FALSE(LoadSlot(-1));
    EXPECT_FALSE(LoadSlot(SAVE_SLOT_COUNT));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(WorldToJson(), inPlay);
}

TEST_F(DamagedSave, RandomDamageNeverHalfLoads) {
    std::mt19937 random(5);
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        std::vector<uint8_t> image = good;
        int hits = 1 + static_cast<int>(random() % 40);
        for (int h = 0; h < hits; ++h)
            image[random() % image.size()] = static_cast<uint8_t>(random());
        std::vector<uint8_t> before = MakeSlotImage();
        std::string problem;
        if (LoadSlotImage(image.data(), image.size(), problem)) {
            // Accepted damage only touched values without a range; they load as they stand.
            EXPECT_EQ(MakeSlotImage().size(), image.size());
        } else {
            ++refused;
            EXPECT_FALSE(problem.empty());
            ASSERT_EQ(MakeSlotImage(), before) << "a refused save changed the game";
        }
    }
    EXPECT_GT(refused, 0);
}
