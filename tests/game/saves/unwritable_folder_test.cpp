// SPDX-License-Identifier: GPL-3.0-or-later
// A folder the player may not write to: the save is reported as failed, naming the folder,
// and the slot keeps its previous save.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "game/saves/save_slot.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "save_folder.h"

using save_test::messages;
using save_test::SaveFolder;

namespace {
constexpr uid_t NOBODY = 65534;
}

TEST_F(SaveFolder, AnUnwritableFolderFailsLoudlyAndKeepsTheOldSave) {
    Srand(51);
    world.month = 4;
    ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    ASSERT_TRUE(SaveSlot(2));
    const std::vector<uint8_t> previous = ReadBytes(folder / "slot2");

    // Tests run as root, who may write anywhere: the save is tried as an ordinary user
    // in a child process instead.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to drop to another user";
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        if (setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(2);
        world.money = 999;
        bool saved = SaveSlot(2);
        std::string said = messages.empty() ? "" : messages.back();
        if (write(pipeEnds[1], said.data(), said.size()) < 0) _exit(4);
        _exit(saved ? 1 : 0);
    }
    close(pipeEnds[1]);
    std::string said;
    char buffer[512];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) said.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must report its failure";
    EXPECT_NE(said.find("Can't find save directory"), std::string::npos) << said;
    EXPECT_NE(said.find(folder.string()), std::string::npos) << said;
    EXPECT_EQ(ReadBytes(folder / "slot2"), previous);
}
