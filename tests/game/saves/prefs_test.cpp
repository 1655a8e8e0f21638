// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file: its defaults, its bytes, and files that are not one.
#include <gtest/gtest.h>

#include "game/saves/prefs.h"
#include "save_folder.h"

using save_test::SaveFolder;

TEST_F(SaveFolder, MissingOrShortPrefsLeaveTheDefaults) {
    prefs.windowed = 1;
    ReadPrefs();
    EXPECT_EQ(prefs.windowed, 0);
    EXPECT_EQ(prefs.useSoftwareRenderer, 1);
    EXPECT_EQ(prefs.firstRunDone, 0);

    WriteBytes(folder / "prefs", std::vector<uint8_t>(20, 0xFF));
    ReadPrefs();
    EXPECT_EQ(prefs.useSoftwareRenderer, 1);
    EXPECT_EQ(prefs.language, 0);
}

TEST_F(SaveFolder, PrefsRoundTripByteForByte) {
    prefs = Prefs{};
    prefs.windowed = 1;
    prefs.useSoftwareRenderer = 0;
    prefs.language = 3;
    prefs.searchView = 1;
    prefs.firstRunDone = 1;
    ASSERT_TRUE(WritePrefs());

    std::vector<uint8_t> file = ReadBytes(folder / "prefs");
    ASSERT_EQ(file.size(), static_cast<size_t>(PREFS_BYTES));
    EXPECT_EQ(file[5], 1);
    EXPECT_EQ(file[6], 0);
    EXPECT_EQ(file[8], 3);
    EXPECT_EQ(file[9], 0);
    EXPECT_EQ(file[11], 1);
    EXPECT_EQ(file[60], 1);
    EXPECT_EQ(file[4], 0); // reserved bytes are written as zero

    prefs = Prefs{};
    ReadPrefs();
    EXPECT_EQ(prefs.windowed, 1);
    EXPECT_EQ(prefs.useSoftwareRenderer, 0);
    EXPECT_EQ(prefs.language, 3);
    EXPECT_EQ(prefs.searchView, 1);
    EXPECT_EQ(prefs.firstRunDone, 1);

    // Reserved bytes of another build's file are not read: the same options come back.
    file[0] = file[12] = file[61] = 0x77;
    WriteBytes(folder / "prefs", file);
    prefs = Prefs{};
    ReadPrefs();
    EXPECT_EQ(prefs.windowed, 1);
    EXPECT_EQ(prefs.language, 3);
    EXPECT_EQ(prefs.firstRunDone, 1);
}

// Values no build writes take their defaults, one by one, and the file is made sound again.
TEST_F(SaveFolder, PrefsOutOfRangeTakeTheirDefaultsAndTheFileIsRewritten) {
    struct Damage {
        size_t at;
        uint8_t value;
    };
    const Damage damages[] = {{5, 7}, {6, 200}, {8, 0xE7}, {9, 0x03}, {11, 2}, {60, 255}};
    const std::vector<uint8_t> sound = [] {
        Prefs p;
        p.windowed = 1;
        p.useSoftwareRenderer = 0;
        p.language = 2;
        p.searchView = 1;
        p.firstRunDone = 1;
        return MakePrefsImage(p);
    }();
    for (const Damage& d : damages) {
        SCOPED_TRACE("byte " + std::to_string(d.at));
        std::vector<uint8_t> file = sound;
        file[d.at] = d.value;
        WriteBytes(folder / "prefs", file);
        ReadPrefs();
        EXPECT_LE(prefs.windowed, 1);
        EXPECT_LE(prefs.useSoftwareRenderer, 1);
        EXPECT_TRUE(prefs.language >= 0 && prefs.language <= 3);
        EXPECT_LE(prefs.searchView, 1);
        EXPECT_LE(prefs.firstRunDone, 1);
        std::vector<uint8_t> rewritten = ReadBytes(folder / "prefs");
        EXPECT_EQ(rewritten, MakePrefsImage(prefs));
        // Only the damaged value went back to its default.
        for (size_t i : {5, 6, 8, 11, 60}) {
            if (i != d.at && !(i == 8 && d.at == 9)) {
                EXPECT_EQ(rewritten[i], sound[i]) << i;
            }
        }
    }
    Prefs defaults;
    Prefs wild;
    wild.windowed = 7;
    wild.useSoftwareRenderer = 200;
    wild.language = 999;
    EXPECT_TRUE(NormalizePrefs(wild));
    EXPECT_EQ(wild.windowed, defaults.windowed);
    EXPECT_EQ(wild.useSoftwareRenderer, defaults.useSoftwareRenderer);
    EXPECT_EQ(wild.language, defaults.language);
    EXPECT_FALSE(NormalizePrefs(wild));
}

TEST_F(SaveFolder, TheSearchViewIsKeptInItsOwnByteAtOnce) {
    prefs = Prefs{};
    prefs.windowed = 1;
    prefs.firstRunDone = 1;
    ASSERT_TRUE(WritePrefs());
    prefs.windowed = 0; // F11 in the game: in memory only
    ASSERT_TRUE(StoreSearchView(1));
    std::vector<uint8_t> file = ReadBytes(folder / "prefs");
    ASSERT_EQ(file.size(), static_cast<size_t>(PREFS_BYTES));
    EXPECT_EQ(file[11], 1);
    EXPECT_EQ(file[5], 1) << "the window mode stays as the launcher wrote it";
    EXPECT_EQ(file[60], 1);
    EXPECT_EQ(prefs.searchView, 1);

    // A restart finds the view where it was left.
    prefs = Prefs{};
    ReadPrefs();
    EXPECT_EQ(prefs.searchView, 1);
    ASSERT_TRUE(StoreSearchView(0));
    EXPECT_EQ(ReadBytes(folder / "prefs")[11], 0);

    // With no file yet, the defaults go with it.
    std::filesystem::remove(folder / "prefs");
    ASSERT_TRUE(StoreSearchView(1));
    file = ReadBytes(folder / "prefs");
    ASSERT_EQ(file.size(), static_cast<size_t>(PREFS_BYTES));
    EXPECT_EQ(file[6], 1);
    EXPECT_EQ(file[11], 1);
}
