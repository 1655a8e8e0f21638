// SPDX-License-Identifier: GPL-3.0-or-later
// The three autosaves: rotation, a damaged or half-written one refused alone, and the undo
// that brings back the month before with its generator.
#include <gtest/gtest.h>

#include <cstring>
#include <sys/types.h>

#include "engine/atomic_file.h"
#include "game/career/new_manager.h"
#include "game/saves/autosave.h"
#include "game/saves/checksum.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "save_folder.h"

using save_test::messages;
using save_test::SaveFolder;

namespace {

// Each test starts from the world generated with seed 7 and a quick-started career, in the folder
// the save fixture sets up, so serials and months are predictable from the first autosave on.
class Autosave : public SaveFolder {
protected:
    void SetUp() override {
        SaveFolder::SetUp();
        Srand(7);
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        QuickStart();
    }
    // The month moves on by one, and the game autosaves as after an advance.
    void AutosaveNextMonth() {
        // The month wraps at BOOK_MONTHS and the year moves on with it, so the last month of a
        // year becomes month 0 of the next.
        world.month = static_cast<int16_t>((world.month + 1) % BOOK_MONTHS);
        if (world.month == 0) ++world.year;
        std::string error;
        ASSERT_TRUE(WriteAutosave(error)) << error;
    }
};

TEST_F(Autosave, KeepsTheThreeNewestAndOverwritesOnlyTheOldest) {
    std::string error;
    ASSERT_TRUE(WriteAutosave(error));
    // Year and month are folded into one month count, so the later autosaves compare as first + 1,
    // + 2 and + 3 even across a new year.
    const int first = world.year * BOOK_MONTHS + world.month;
    for (int i = 0; i < 3; ++i) AutosaveNextMonth();
    AutosaveSummary list[AUTOSAVE_COUNT];
    ASSERT_EQ(ListAutosaves(list), 3);
    for (int i = 0; i < 3; ++i) {
        // Four writes give serials 1 to 4 and only three are kept, so serial 1 is overwritten; the
        // list comes newest first, with list[0] serial 4 and list[2] serial 2.
        EXPECT_EQ(list[i].serial, 4u - i);
        EXPECT_EQ(list[i].year * BOOK_MONTHS + list[i].month, first + 3 - i);
        EXPECT_EQ(list[i].manager, world.managerName);
    }
}

TEST_F(Autosave, AWriteKilledHalfWayLeavesAllThreeWhole) {
    std::string error;
    ASSERT_TRUE(WriteAutosave(error));
    AutosaveNextMonth();
    AutosaveNextMonth();
    // Every write through the file calls now fails, so the fourth autosave cannot finish over the
    // ring place of serial 1.
    FileSystemCalls failing = RealFileSystemCalls();
    failing.write = [](int, const void*, size_t) -> ssize_t { return -1; };
    SetFileSystemCalls(&failing);
    EXPECT_FALSE(WriteAutosave(error)); // it would have replaced the oldest
    // The real calls go back before listing, so only that one autosave meets the failing write.
    SetFileSystemCalls(nullptr);
    AutosaveSummary list[AUTOSAVE_COUNT];
    ASSERT_EQ(ListAutosaves(list), 3);
    EXPECT_EQ(list[0].serial, 3u);
    EXPECT_EQ(list[2].serial, 1u);
}

TEST_F(Autosave, ADamagedAutosaveIsRefusedAloneAndChangesNothing) {
    std::string error;
    ASSERT_TRUE(WriteAutosave(error));
    AutosaveNextMonth();
    // Flipping one bit in the middle of the autosave of serial 2 breaks its checksum while serial
    // 1's file stays untouched.
    std::vector<uint8_t> bytes = ReadBytes(AutosavePath(2));
    ASSERT_FALSE(bytes.empty());
    bytes[bytes.size() / 2] ^= 0x40;
    WriteBytes(AutosavePath(2), bytes);
    AutosaveSummary list[AUTOSAVE_COUNT];
    ASSERT_EQ(ListAutosaves(list), 1); // the one of serial 2, ring place 2, is gone
    EXPECT_EQ(list[0].serial, 1u);
    const int32_t money = world.money;
    // Money changed before the load would show any partial load; it must still read money + 5
    // after the refusal.
    world.money = money + 5;
    EXPECT_FALSE(ContinueAutosave({2, world.month, world.year, world.managerName}));
    EXPECT_EQ(world.money, money + 5);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Autosave, AnAutosaveOfTheFirstVersionWithItsBytewiseChecksumStillLoads) {
    std::string error;
    ASSERT_TRUE(WriteAutosave(error));
    std::vector<uint8_t> bytes = ReadBytes(AutosavePath(1));
    ASSERT_GT(bytes.size(), 12u);
    // Byte 8 holds the version; once it is 1, the last four bytes are rewritten little-endian with
    // the bytewise checksum that version expects.
    bytes[8] = 1; // the version, then its checksum
    const uint32_t sum = BytewiseChecksum(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<uint8_t>(sum >> (8 * i));
    WriteBytes(AutosavePath(1), bytes);
    AutosaveSummary list[AUTOSAVE_COUNT];
    ASSERT_EQ(ListAutosaves(list), 1);
    const int32_t money = world.money;
    // The money is moved off so a successful load can be seen bringing it back.
    world.money = money + 5;
    EXPECT_TRUE(ContinueAutosave(list[0]));
    EXPECT_EQ(world.money, money);
}

TEST_F(Autosave, UndoBringsBackTheMonthBeforeWithItsGenerator) {
    std::string error;
    ASSERT_TRUE(WriteAutosave(error));
    const int32_t money = world.money;
    const int16_t month = world.month;
    const uint32_t generator = RandomState();
    AutosaveNextMonth();
    AutosaveSummary target;
    ASSERT_TRUE(FindUndoTarget(target));
    EXPECT_EQ(target.month, month);
    // Money and the generator are both moved after the snapshot, so the undo has to restore each
    // of them.
    world.money = money - 100;
    Rand();
    ASSERT_TRUE(UndoLastMonth());
    EXPECT_EQ(world.month, month);
    EXPECT_EQ(world.money, money);
    EXPECT_EQ(RandomState(), generator);
    AutosaveSummary list[AUTOSAVE_COUNT];
    EXPECT_EQ(ListAutosaves(list), 1); // the undone month is not one to continue
    EXPECT_FALSE(FindUndoTarget(target));
}

TEST_F(Autosave, NoUndoIntoAnotherCareerOrAMonthNotInPlay) {
    std::string error;
    ASSERT_TRUE(WriteAutosave(error));
    AutosaveNextMonth();
    AutosaveSummary target;
    // With the game a month past the newest autosave, no undo target matches; stepping back leaves
    // the manager name as the only difference.
    world.month = static_cast<int16_t>((world.month + 1) % BOOK_MONTHS); // a slot of later
    EXPECT_FALSE(FindUndoTarget(target));
    world.month = static_cast<int16_t>((world.month + BOOK_MONTHS - 1) % BOOK_MONTHS);
    std::snprintf(world.managerName, sizeof world.managerName, "%s", "Somebody Else");
    EXPECT_FALSE(FindUndoTarget(target));
}

} // namespace
