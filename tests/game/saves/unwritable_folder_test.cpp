// SPDX-License-Identifier: GPL-3.0-or-later
// A folder the player may not write to, a full disk, no folder at all: the save is reported
// as failed with a caption saying which, naming the folder, and the slot keeps its previous
// save.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/atomic_file.h"
#include "game/saves/prefs.h"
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
    // A folder the player may not write to is not a missing one.
    EXPECT_NE(said.find("cannot be written to"), std::string::npos) << said;
    EXPECT_NE(said.find(folder.string()), std::string::npos) << said;
    EXPECT_EQ(ReadBytes(folder / "slot2"), previous);
}

namespace {
ssize_t DiskFull(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}
} // namespace

TEST_F(SaveFolder, AFullDiskIsToldAsAFullDisk) {
    Srand(52);
    world.month = 4;
    ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    ASSERT_TRUE(SaveSlot(3));
    const std::vector<uint8_t> previous = ReadBytes(folder / "slot3");
    FileSystemCalls full = RealFileSystemCalls();
    full.write = DiskFull;
    SetFileSystemCalls(&full);
    world.money = 4321;
    EXPECT_FALSE(SaveSlot(3));
    SetFileSystemCalls(nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The disk is full: ", 0), 0u) << messages[0];
    EXPECT_EQ(ReadBytes(folder / "slot3"), previous);
}

TEST_F(SaveFolder, WithoutAFolderTheGameSavesNothingAnywhere) {
    Srand(53);
    world.month = 4;
    ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    // A file where the per-user folder should be made.
    std::filesystem::remove_all(home);
    WriteBytes(home, {1, 2, 3});
    const auto programFolder = std::filesystem::path(ProgramFolder());
    const auto before = std::distance(std::filesystem::directory_iterator(programFolder), {});

    EXPECT_FALSE(SaveSlot(1));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Saving is off"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(home.string()), std::string::npos) << messages[0];
    EXPECT_FALSE(LoadSlot(1));
    char title[SAVE_TITLE_BYTES];
    ReadSlotTitle(1, title);
    EXPECT_STREQ(title, "Empty Savegame Slot");
    prefs.windowed = 1;
    EXPECT_FALSE(WritePrefs());
    ReadPrefs();
    EXPECT_EQ(prefs.windowed, 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(programFolder), {}), before)
        << "nothing may be written beside the program";
    std::filesystem::remove(home);
    std::filesystem::create_directories(home);
}
