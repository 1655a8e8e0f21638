// SPDX-License-Identifier: GPL-3.0-or-later
/** @file data_path_test.cpp Data files found whatever the case of their names. */
#include "engine/data_path.h"

#include "tests/engine/temp_folder.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// Each test gets its own TempFolder, so every path starts from folder.Path() joined with "/".
// Lookups stay absolute unless a CurrentFolderChange makes them relative.
class DataPathTest : public ::testing::Test {
protected:
    // The tests read an empty result as "not found", since missing components, null and empty
    // input all give "".
    std::string Resolve(const std::string& path) { return ResolveDataPath(path.c_str()); }

    // The first line of a file opened through OpenDataFile, or "<none>".
    std::string FirstLine(const std::string& path) {
        // Opening through OpenDataFile rather than fopen means the case-insensitive lookup is also
        // exercised when opening.
        FILE* file = OpenDataFile(path.c_str(), "rb");
        if (file == nullptr) return "<none>";
        // The buffer is zero-filled and fgets stops after 63 bytes or a newline. The short,
        // newline-free contents the tests write come back whole.
        char line[64] = {};
        const bool read = std::fgets(line, sizeof line, file) != nullptr;
        std::fclose(file);
        return read ? line : "";
    }

    TempFolder folder;
};

TEST_F(DataPathTest, ExactNamesComeBackAsTheyAre) {
    const std::string path = folder.Write("data/boxer01.k3d", "exact");
    EXPECT_EQ(Resolve(path), path);
    EXPECT_EQ(FirstLine(path), "exact");
}

TEST_F(DataPathTest, EveryComponentMatchesIgnoringCase) {
    folder.Write("data/fight/boxer01.k3d", "found");
    EXPECT_EQ(Resolve(folder / "DATA/Fight/Boxer01.K3D"), folder / "data/fight/boxer01.k3d");
    EXPECT_EQ(FirstLine(folder / "Data/FIGHT/boxer01.k3D"), "found");
}

TEST_F(DataPathTest, RelativePathsStartAtTheCurrentFolder) {
    folder.Write("data/boxer01.k3d", "relative");
    CurrentFolderChange inFolder(folder.Path());
    // The result stays relative, with each component replaced by its spelling on disk.
    EXPECT_EQ(Resolve("DATA/Boxer01.K3D"), "data/boxer01.k3d");
    EXPECT_EQ(Resolve("./Data/../DATA/boxer01.K3D"), "./data/../data/boxer01.k3d")
        << "dot components are kept";
    EXPECT_EQ(FirstLine("DATA/Boxer01.K3D"), "relative");
}

TEST_F(DataPathTest, AnExactNameBeatsOtherCases) {
    folder.Write("menu/Title.tga", "upper");
    folder.Write("menu/title.tga", "lower");
    folder.Write("menu/TITLE.TGA", "all upper");
    EXPECT_EQ(FirstLine(folder / "menu/title.tga"), "lower");
    EXPECT_EQ(FirstLine(folder / "menu/Title.tga"), "upper");
    // No entry is spelled "tItle.tga", so byte order decides. "TITLE.TGA" and "Title.tga" differ
    // at their second byte, 'I' (0x49) against 'i' (0x69), and uppercase sorts first.
    EXPECT_EQ(Resolve(folder / "menu/tItle.tga"), folder / "menu/TITLE.TGA")
        << "without an exact name the first in byte order wins";
}

TEST_F(DataPathTest, BackslashesSeparateFolders) {
    folder.Write("data/sounds/bell.wav", "bell");
    const std::string windowsStyle = folder.Path() + "\\DATA\\Sounds\\BELL.wav";
    EXPECT_EQ(Resolve(windowsStyle), folder / "data/sounds/bell.wav");
    EXPECT_EQ(FirstLine(windowsStyle), "bell");
}

TEST_F(DataPathTest, MissingComponentsGiveNothing) {
    folder.Write("data/boxer01.k3d", "x");
    EXPECT_EQ(Resolve(folder / "data/boxer02.k3d"), "");
    EXPECT_EQ(Resolve(folder / "nodata/boxer01.k3d"), "");
    // A component that names a file cannot be descended into, so resolution gives "" instead of a
    // path.
    EXPECT_EQ(Resolve(folder / "data/boxer01.k3d/inside"), "") << "a file is not a folder";
    EXPECT_EQ(Resolve(""), "");
    EXPECT_EQ(ResolveDataPath(nullptr), "");
    EXPECT_EQ(OpenDataFile((folder / "data/Boxer02.k3d").c_str(), "rb"), nullptr);
    EXPECT_EQ(OpenDataFile(nullptr, "rb"), nullptr);
}

TEST_F(DataPathTest, WritingANewFileResolvesOnlyItsFolder) {
    folder.Write("saves/keep.txt", "");
    // For a mode that creates the file, only the folder components must exist. The new name keeps
    // the caller's spelling "Career1.SAV", which the Resolve below confirms.
    FILE* file = OpenDataFile((folder / "SAVES/Career1.SAV").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("saved", file);
    std::fclose(file);
    EXPECT_EQ(Resolve(folder / "saves/Career1.SAV"), folder / "saves/Career1.SAV");
    EXPECT_EQ(FirstLine(folder / "saves/career1.sav"), "saved");
    // A missing folder component makes the open fail in write mode as well.
    EXPECT_EQ(OpenDataFile((folder / "nosuchfolder/a.sav").c_str(), "wb"), nullptr);
}

} // namespace
