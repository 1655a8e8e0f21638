// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the slot holding the old save or the new one, whole.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/atomic_file.h"
#include "game/saves/save_slot.h"
#include "game/saves/slot_layout.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "save_folder.h"

using save_test::SaveFolder;

namespace {
// The suite kills 200 saves; a longer run takes its count from the environment:
//   KORVANTA_KILLS=1000 build/test/bin/shell_tests --gtest_filter='*AKilledSave*'
int Kills() {
    const char* asked = std::getenv("KORVANTA_KILLS");
    int kills = asked ? std::atoi(asked) : 0;
    return kills > 0 ? kills : 200;
}
constexpr size_t MONEY_AT = 257;
} // namespace

TEST_F(SaveFolder, AKilledSaveNeverLeavesAHalfSlot) {
    Srand(41);
    world.month = 4;
    ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    world.money = 0;
    ASSERT_TRUE(SaveSlot(0));
    const std::vector<uint8_t> base = MakeSlotImage();
    std::mt19937 random(7);

    // Kill at moments spread over a few saves' time, so some kills land mid-save and
    // some after a save has finished, however fast this disk is.
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(SaveSlot(0));
    auto saveMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count() /
                            5;
    const unsigned window = static_cast<unsigned>(std::max<long long>(200, 6 * saveMicroseconds));

    int sawNewer = 0;
    int killedMidSave = 0; // kills that left a half-written temporary behind
    int32_t lastMoney = 0;
    const int kills = Kills();
    for (int kill = 0; kill < kills; ++kill) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Save over and over, each save with more money, until killed.
            for (int32_t money = lastMoney + 1;; ++money) {
                world.money = money;
                if (!SaveSlot(0)) _exit(3);
            }
        }
        usleep(static_cast<useconds_t>(random() % window));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";

        killedMidSave += std::filesystem::exists(TemporaryPathOf((folder / "slot0").string()));
        std::vector<uint8_t> slot = ReadBytes(folder / "slot0");
        ASSERT_EQ(slot.size(), base.size()) << "after kill " << kill;
        int32_t money = slot[MONEY_AT] | slot[MONEY_AT + 1] << 8 | slot[MONEY_AT + 2] << 16 |
                        slot[MONEY_AT + 3] << 24;
        ASSERT_GE(money, lastMoney);
        sawNewer += money > lastMoney;
        lastMoney = money;
        // Apart from the money and the archive key that goes with it, the slot is the same
        // save, byte for byte.
        for (size_t i = 0; i < 4; ++i) {
            slot[MONEY_AT + i] = base[MONEY_AT + i];
            slot[SLOT_ARCHIVE_KEY + i] = base[SLOT_ARCHIVE_KEY + i];
        }
        ASSERT_EQ(slot, base) << "after kill " << kill;
    }
    std::printf("[ kills    ] %d kills: %d mid-save, %d found a newer save whole, none torn\n",
                kills, killedMidSave, sawNewer);
    // Both kinds of moment must have been hit; how often depends on the machine's load.
    EXPECT_GT(sawNewer, 0);
    EXPECT_GT(killedMidSave, 0);

    // What the killed saves left behind is cleared at the next start, and the slot loads.
    RemoveUnfinishedSaves();
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathOf((folder / "slot0").string())));
    EXPECT_TRUE(LoadSlot(0));
    EXPECT_EQ(world.money, lastMoney);
}
