// SPDX-License-Identifier: GPL-3.0-or-later
/** @file tools_test.cpp Paths beside the program, the per-user folder, message boxes and
 *  the year. */
#include "engine/tools.h"

#include "tests/engine/temp_folder.h"

#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the program folder as a std::string, so each expected path below can be built with +.
std::string Folder() {
    return ProgramFolder();
}

TEST(ProgramFolder, IsTheFolderOfTheTestProgram) {
    InitProgramFolder("ignored-when-proc-works");
    const std::string folder = Folder();
    // Both sides are made canonical, so a relative form or a symbolic link of the same folder
    // still compares equal. The folder has no trailing '/', which lets ProgramPath add exactly
    // one.
    EXPECT_EQ(std::filesystem::canonical(folder), std::filesystem::canonical(KORVANTA_BIN_DIR));
    EXPECT_NE(folder.back(), '/');
}

TEST(ProgramPath, JoinsTheProgramFolder) {
    // Backslashes in the name become '/'. An empty name and a null name both give the folder
    // followed by a single '/'.
    EXPECT_EQ(std::string(ProgramPath("data/boxers.ini")), Folder() + "/data/boxers.ini");
    EXPECT_EQ(std::string(ProgramPath("data\\menu\\title.tga")), Folder() + "/data/menu/title.tga");
    EXPECT_EQ(std::string(ProgramPath("")), Folder() + "/");
    EXPECT_EQ(std::string(ProgramPath(nullptr)), Folder() + "/");
}

// Only one leading '/', '\' or ':' is removed before the join. In "//data" the second slash stays
// and shows up as "//" after the folder.
TEST(ProgramPath, DropsOneLeadingSeparator) {
    EXPECT_EQ(std::string(ProgramPath("/data/a")), Folder() + "/data/a");
    EXPECT_EQ(std::string(ProgramPath("\\data\\a")), Folder() + "/data/a");
    EXPECT_EQ(std::string(ProgramPath(":data")), Folder() + "/data");
    EXPECT_EQ(std::string(ProgramPath("//data")), Folder() + "//data") << "only one is dropped";
}

// A name that starts with a drive letter and a colon is returned on its own with its slashes
// turned forward, not joined to the folder. In "\C:\x" the leading separator is removed first, and
// then the drive is seen.
TEST(ProgramPath, KeepsDrivePaths) {
    EXPECT_EQ(std::string(ProgramPath("C:/games/save.dat")), "C:/games/save.dat");
    EXPECT_EQ(std::string(ProgramPath("D:\\saves\\a.dat")), "D:/saves/a.dat");
    EXPECT_EQ(std::string(ProgramPath("\\C:\\x")), "C:/x") << "the separator goes first";
}

// Every call returns the same buffer, so each call overwrites the result of the one before. A
// result longer than 1023 characters is cut: the folder, '/' and 5000 'p's keep only their first
// 1023 characters, and a 3002-character drive path is also cut to 1023.
TEST(ProgramPath, SharesOneBufferAndCutsLongPaths) {
    const char* first = ProgramPath("first");
    const char* second = ProgramPath("second");
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::string(first), Folder() + "/second") << "the first result is gone";

    const std::string longPath(5000, 'p');
    const std::string result = ProgramPath(longPath.c_str());
    EXPECT_EQ(result.size(), 1023u);
    EXPECT_EQ(result, (Folder() + "/" + longPath).substr(0, 1023));
    const std::string longDrive = "C:" + std::string(3000, 'd');
    EXPECT_EQ(std::string(ProgramPath(longDrive.c_str())), longDrive.substr(0, 1023));
}

TEST(NormalizeSlashes, TurnsBackslashesForward) {
    // The change is made in place. The doubled backslash becomes "//", the trailing '/' is kept,
    // and a null pointer is accepted without effect.
    char path[] = "data\\fight\\\\ring.k3d/";
    NormalizeSlashes(path);
    EXPECT_STREQ(path, "data/fight//ring.k3d/");
    NormalizeSlashes(nullptr);
}

class UserDataFolderTest : public ::testing::Test {
protected:
    TempFolder folder;
};

// An absolute XDG_DATA_HOME gets "/Korvanta" appended, and the missing folders "deep/er/share" on
// the way are made. Calling again when the folder already exists gives the same path.
TEST_F(UserDataFolderTest, UsesAnAbsoluteXdgDataHomeAndMakesIt) {
    const std::string dataHome = folder / "deep/er/share";
    EnvironmentChange xdg("XDG_DATA_HOME", dataHome.c_str());
    const std::string result = UserDataFolder();
    EXPECT_EQ(result, dataHome + "/Korvanta");
    EXPECT_TRUE(std::filesystem::is_directory(result));
    EXPECT_EQ(std::string(UserDataFolder()), result) << "an existing folder is fine";
}

// An empty, relative or unset XDG_DATA_HOME falls back to HOME plus ".local/share/Korvanta". A
// relative value is never made into a folder under HOME.
TEST_F(UserDataFolderTest, FallsBackToHomeWhenXdgIsEmptyRelativeOrUnset) {
    EnvironmentChange home("HOME", folder.Path().c_str());
    const std::string expected = folder / ".local/share/Korvanta";
    // The null entry makes EnvironmentChange unset the variable, so all three cases run inside one
    // loop.
    for (const char* xdg : {"", "relative/share", static_cast<const char*>(nullptr)}) {
        EnvironmentChange setting("XDG_DATA_HOME", xdg);
        EXPECT_EQ(std::string(UserDataFolder()), expected) << (xdg ? xdg : "(unset)");
    }
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    EXPECT_FALSE(std::filesystem::exists(folder / "relative"));
}

// Never the program's folder instead: the game runs without keeping anything, and says why.
TEST_F(UserDataFolderTest, IsNoneWithTheReasonWhenItCannotBeMadeOrWritten) {
    // A plain file called "share" blocks making "share/Korvanta". UserDataFolder then returns an
    // empty string, and UserDataFolderProblem gives the reason together with the full path.
    folder.Write("share", "a file where the folder should be");
    const std::string blocked = folder / "share";
    {
        EnvironmentChange xdg("XDG_DATA_HOME", blocked.c_str());
        EXPECT_STREQ(UserDataFolder(), "");
        const std::string why = UserDataFolderProblem();
        EXPECT_NE(why.find(blocked + "/Korvanta cannot be made"), std::string::npos) << why;
    }
    // The blocked setting was restored when the inner block ended. A working folder then clears
    // the stored problem text.
    EnvironmentChange xdg("XDG_DATA_HOME", (folder / "fine").c_str());
    EXPECT_EQ(std::string(UserDataFolder()), folder / "fine/Korvanta");
    EXPECT_STREQ(UserDataFolderProblem(), "");
    if (geteuid() == 0) return; // root writes anywhere
    // With mode 0500 the folder can be read but not written. The earlier call found this same
    // folder usable, so this call has to check again instead of reusing its last answer.
    chmod((folder / "fine/Korvanta").c_str(), 0500);
    EXPECT_STREQ(UserDataFolder(), "");
    EXPECT_NE(std::string(UserDataFolderProblem()).find("cannot be written"), std::string::npos);
    // Write permission is given back so that TempFolder can delete the folder.
    chmod((folder / "fine/Korvanta").c_str(), 0700);
}

// The second report of the same path prints nothing. Each line has the form "korvanta: <path> is
// left out: <reason>".
TEST(ReportSkippedFile, NamesEachFileOnceOnStandardError) {
    ::testing::internal::CaptureStderr();
    ReportSkippedFile("data/gfx/once.jpg", "it is missing");
    ReportSkippedFile("data/gfx/once.jpg", "it is missing");
    ReportSkippedFile("data/snd/other.ogg", "it is damaged");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "korvanta: data/gfx/once.jpg is left out: it is missing\n"
              "korvanta: data/snd/other.ogg is left out: it is damaged\n");
}

// These are filled in by RecordMessage, so the test can see what ShowMessage passed to the
// installed handler.
std::string lastCaption;
std::string lastText;
int messages = 0;
void RecordMessage(const char* caption, const char* text) {
    lastCaption = caption;
    lastText = text;
    ++messages;
}

TEST(ShowMessage, GoesToTheInstalledHandlerElseToStandardError) {
    messages = 0;
    SetMessageBoxHandler(RecordMessage);
    ShowMessage("Korvanta", "The data folder is missing.");
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(lastCaption, "Korvanta");
    EXPECT_EQ(lastText, "The data folder is missing.");

    // With no handler installed, ShowMessage writes "caption: text" on standard error. The
    // unchanged count shows that the old handler was not called.
    SetMessageBoxHandler(nullptr);
    ::testing::internal::CaptureStderr();
    ShowMessage("Error", "boxer01.k3d");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: boxer01.k3d\n");
    EXPECT_EQ(messages, 1);
}

TEST(CurrentYear, IsTheLocalYear) {
    const int year = CurrentYear();
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900. The bounds below are only a plausibility check on the clock.
    EXPECT_EQ(year, local.tm_year + 1900);
    EXPECT_GE(year, 2024);
    EXPECT_LE(year, 2200);
}

} // namespace

TEST(WrapMessageLines, BreaksAtSpacesKeepsLongWordsAndOwnBreaks) {
    // At width 9, "one two" (7 characters) fits, but adding " three" would make 13, so the line
    // breaks there. "three four" would be 10, so it breaks again.
    EXPECT_EQ(WrapMessageLines("one two three four", 9), "one two\nthree\nfour");
    // A word longer than the width is not split. It goes on a line of its own.
    EXPECT_EQ(WrapMessageLines("a /a/path/longer/than/the/line b", 8),
              "a\n/a/path/longer/than/the/line\nb");
    EXPECT_EQ(WrapMessageLines("first line\nsecond", 40), "first line\nsecond");
    // Runs of spaces collapse to one, and spaces at either end are dropped. The embedded newline
    // above is kept as a break.
    EXPECT_EQ(WrapMessageLines("  spaced   out  ", 40), "spaced out");
    EXPECT_EQ(WrapMessageLines(nullptr, 10), "");
    // Every line of a save's long reason fits the box.
    const std::string reason = WrapMessageLines(
        "The save in /home/player/.local/share/Korvanta/slot0 cannot be loaded: boxer 4's "
        "owner is 5, outside -3..0. Your current game is unchanged.",
        72);
    // Each line up to a newline is checked, and the remainder after the last newline is checked
    // below, so every line of the wrapped reason is held to 72 characters.
    size_t start = 0;
    for (size_t end; (end = reason.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 72u);
    EXPECT_LE(reason.size() - start, 72u);
    EXPECT_NE(reason.find("unchanged."), std::string::npos);
}

TEST(OpenForReading, APipeInAFilesPlaceOpensAtOnceAndReadsNothing) {
    TempFolder folder;
    const std::string pipe = folder / "settings";
    // A FIFO takes the place of a regular file. The test would hang here if OpenForReading waited
    // for a writer.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    FILE* file = OpenForReading(pipe.c_str());
    ASSERT_NE(file, nullptr);
    char byte;
    // With no writer on the pipe, the first read returns no bytes.
    EXPECT_EQ(std::fread(&byte, 1, 1, file), 0u);
    std::fclose(file);
    EXPECT_EQ(OpenForReading((folder / "missing").c_str()), nullptr);
    // A regular file still opens and gives back exactly its 2 bytes.
    FILE* plain = OpenForReading(folder.Write("prefs", "ab").c_str());
    ASSERT_NE(plain, nullptr);
    char bytes[3] = {};
    EXPECT_EQ(std::fread(bytes, 1, 3, plain), 2u);
    EXPECT_STREQ(bytes, "ab");
    std::fclose(plain);
}
