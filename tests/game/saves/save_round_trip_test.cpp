// SPDX-License-Identifier: GPL-3.0-or-later
// A career saved and loaded comes back exactly, in the byte layout every build shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/saves/checksum.h"
#include "game/saves/save_slot.h"
#include "game/ui/shell_state.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "game/world/world_json.h"
#include "save_folder.h"

using save_test::messages;
using save_test::SaveFolder;

namespace {

// A world with something in every block: a stable, fights, books, selections.
void MakeCareer(uint32_t seed) {
    Srand(seed);
    world.month = 4;
    ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    std::snprintf(world.managerName, sizeof world.managerName, "%s",
                  "Abcdefghijklmnopqrstuvwxyz01234"); // 31 characters
    world.stableCount = 2;
    for (int slot = 0; slot < 2; ++slot) {
        int boxer = 100 + 7 * slot;
        world.manager.stable[slot] = static_cast<int16_t>(boxer);
        world.boxers[boxer].owner = OWNER_PLAYER;
        world.boxers[boxer].contractMonths = 24;
        world.boxers[boxer].rankHistory[3] = 12;
        world.booked[slot] = 1;
    }
    // Boxer 100 waits for his fight next month; 107 fought his: the save writes slot 0 as
    // booked and slot 1 as free, whatever the flags held.
    world.fights[0] = {
        100, 205, 5, static_cast<int16_t>(world.year), WINNER_NOT_FOUGHT, -1, -1, 0, 0, 0, 40, 10};
    world.fights[1] = {107, 206, 3, 2026, 107, 4, -1, 1, 88, 80, 31, 12};
    world.manager.reputation = 3.4f;
    world.manager.counters[COUNTER_WINS] = 7;
    world.careerEarnings = 70000;
    world.money = -1234;
    world.searchResultCount = 3;
    world.searchResults[0] = 55;
    world.searchResults[1] = 66;
    world.searchResults[2] = 77;
    world.opponent = 205;
    world.selectedBoxer = 100;
    world.selectedSlot = 1;
    world.viewCategory = 9;
    world.recentResults[9] = 1;
    world.talked[1] = 1;
    world.redMonths = 4;
    world.managerAgeNoticeShown = 1;
    world.managerPanelOpen = 1;
}

int16_t I16At(const std::vector<uint8_t>& image, size_t at) {
    return static_cast<int16_t>(image[at] | image[at + 1] << 8);
}

} // namespace

TEST_F(SaveFolder, ASavedCareerLoadsBackExactly) {
    MakeCareer(21);
    const std::vector<uint8_t> image = MakeSlotImage();
    ASSERT_TRUE(SaveSlot(3));
    EXPECT_EQ(ReadBytes(folder / "slot3"), image);
    // The file keeps only the low 16 bits of the career earnings.
    world.careerEarnings &= 0xFFFF;
    const std::string before = WorldToJson();

    // Play on a different world, then load.
    MakeCareer(22);
    world.careerEarnings = 5;
    world.redMonths = 0;
    world.managerPanelOpen = 0;
    ASSERT_TRUE(LoadSlot(3));
    EXPECT_EQ(WorldToJson(), before);
    EXPECT_EQ(MakeSlotImage(), image);
    EXPECT_EQ(world.manager.stable[1], 107);
    EXPECT_EQ(world.fights[1].winner, 107);
    EXPECT_EQ(world.managerPanelOpen, 1);
    // The months in the red survive a load, or a bankrupt career could start afresh.
    EXPECT_EQ(world.redMonths, 4);
    EXPECT_EQ(world.managerAgeNoticeShown, 1);
    EXPECT_EQ(world.careerEarnings, 70000 & 0xFFFF);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaveFolder, TheTitleNamesManagerMonthAndYear) {
    MakeCareer(23);
    world.year = 2031;
    ASSERT_TRUE(SaveSlot(0));
    char title[SAVE_TITLE_BYTES];
    ReadSlotTitle(0, title);
    EXPECT_STREQ(title, "Abcdefghijklmnopqrstuvwxyz01234 (May 2031)");
    // The rest of the title block is zeros.
    std::vector<uint8_t> file = ReadBytes(folder / "slot0");
    for (size_t i = std::strlen(title); i < SAVE_TITLE_BYTES; ++i) ASSERT_EQ(file[i], 0);

    ReadSlotTitle(9, title);
    EXPECT_STREQ(title, "Empty Savegame Slot");
    // A foreign title without its end is cut, not read past.
    WriteBytes(folder / "slot8", std::vector<uint8_t>(SAVE_SLOT_BYTES, 'x'));
    ReadSlotTitle(8, title);
    EXPECT_EQ(std::strlen(title), SAVE_TITLE_BYTES - 1u);
}

TEST_F(SaveFolder, BlocksStandAtTheirOffsetsLittleEndian) {
    MakeCareer(24);
    world.money = 0x01020304;
    world.boxers[1].wins = 0x1234;
    world.fights[2].rounds = 12;
    world.manager.age = 44;
    std::vector<uint8_t> image = MakeSlotImage();
    ASSERT_EQ(image.size(), static_cast<size_t>(SAVE_SLOT_BYTES));

    EXPECT_EQ(image[257], 0x04);
    EXPECT_EQ(image[260], 0x01);
    EXPECT_EQ(I16At(image, 255), 2);               // stable count
    EXPECT_EQ(I16At(image, 5405), 3);              // search result count
    EXPECT_EQ(image[5871], 1);                     // first booked flag
    EXPECT_EQ(image[5872], 0);                     // the second: his fight was fought
    EXPECT_EQ(I16At(image, 5877), 205);            // the chosen opponent
    EXPECT_EQ(I16At(image, 5879), 55);             // the second copy of the result head
    EXPECT_EQ(I16At(image, 5889), 70000 & 0xFFFF); // career earnings, low half
    EXPECT_EQ(image[5891], 1);                     // manager panel open
    EXPECT_EQ(image[5893], 1);                     // talked flag of slot 1
    EXPECT_EQ(I16At(image, 5898 + 4), 44);         // manager's age
    float reputation;
    std::memcpy(&reputation, &image[5898 + 8], 4);
    EXPECT_FLOAT_EQ(reputation, 3.4f);
    EXPECT_EQ(I16At(image, 5898 + 12 + 2), 107); // stable slot 1
    EXPECT_EQ(I16At(image, 10698 + 116 + 20), 0x1234);
    EXPECT_EQ(I16At(image, 10698 + 116 * 100 + 14), OWNER_PLAYER);
    EXPECT_EQ(I16At(image, 300698 + 24 * 2 + 22), 12);
    EXPECT_EQ(I16At(image, 300698 + 24 * 1 + 8), 107); // fight 1's winner
    EXPECT_EQ(image[300698 + 24 * 1 + 14], 1);         // unanimous
    EXPECT_EQ(I16At(image, 540716), 1);                // the newest recent result
    EXPECT_EQ(I16At(image, 5898 + 48), 4);             // months in the red, in reserved bytes
    // Then the archive key: the checksum of the image with the key's own bytes still zero.
    std::vector<uint8_t> unkeyed = image;
    std::fill_n(unkeyed.begin() + 5898 + 52, 4, 0);
    const uint32_t key = LaneChecksum(unkeyed.data(), unkeyed.size());
    EXPECT_EQ(image[5898 + 52] | image[5898 + 53] << 8 | image[5898 + 54] << 16, key & 0xFFFFFF);
    EXPECT_EQ(image[5898 + 55], key >> 24);
    for (size_t i = 5898 + 56; i < 10698; ++i) ASSERT_EQ(image[i], 0) << i;
}

TEST_F(SaveFolder, TheLaterCopyOfTheResultHeadWins) {
    MakeCareer(25);
    std::vector<uint8_t> image = MakeSlotImage();
    image[5879] = 9; // second copy says boxer 9, the list at 405 says 55
    image[5880] = 0;
    std::string problem;
    ASSERT_TRUE(LoadSlotImage(image.data(), image.size(), problem)) << problem;
    EXPECT_EQ(world.searchResults[0], 9);
    EXPECT_EQ(world.searchResults[1], 66);
}

TEST_F(SaveFolder, BookedFlagsLoadAsTheFightTableSays) {
    MakeCareer(25);
    std::vector<uint8_t> image = MakeSlotImage();
    // A save whose flags strayed from its fights: slot 0 waits for a fight, slot 1 does not.
    image[5871] = 0;
    image[5872] = 1;
    std::string problem;
    ASSERT_TRUE(LoadSlotImage(image.data(), image.size(), problem)) << problem;
    EXPECT_EQ(world.booked[0], 1);
    EXPECT_EQ(world.booked[1], 0);
}
