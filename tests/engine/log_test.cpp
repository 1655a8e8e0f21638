// SPDX-License-Identifier: GPL-3.0-or-later
/** @file log_test.cpp The log makes its files only when switched on. */
#include "engine/log.h"

#include "tests/engine/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// These are the files mode 1 creates in the current folder.
const char* const LOG_NAMES[] = {"infos.log", "errors.log", "fatals.log", "debug.log"};

// The file is read whole in binary, so contents are compared byte for byte.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(LogFile, SwitchedOffModeMakesNoFiles) {
    TempFolder folder;
    // The log works in the current folder, so each test moves into its own empty TempFolder.
    CurrentFolderChange inFolder(folder.Path());
    {
        // Mode 2 creates no file, even when an error is written.
        KLogFile log(2);
        log.Write(KLogFile::ERRORS, "never written");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(LogFile, ModeOneWritesLinesToTheirChannels) {
    TempFolder folder;
    CurrentFolderChange inFolder(folder.Path());
    {
        KLogFile log(1);
        // In mode 1, all four files exist as soon as the log is constructed.
        for (const char* name : LOG_NAMES) EXPECT_TRUE(std::filesystem::exists(name)) << name;
        log.Write(KLogFile::ERRORS, "missing boxer01.k3d");
        log.Write(KLogFile::ERRORS, "second");
        log.SetEnabled(KLogFile::DEBUG, false);
        log.Write(KLogFile::DEBUG, "switched off");
        // The test expects a channel value outside the enum to write nothing and not fail.
        log.Write(static_cast<KLogFile::Channel>(7), "no such channel");
        EXPECT_EQ(Contents("errors.log"), "missing boxer01.k3d\nsecond\n")
            << "lines are on disk before the log closes";
    }
    // INFOS was never written, and DEBUG was switched off before its only line.
    EXPECT_EQ(Contents("infos.log"), "");
    EXPECT_EQ(Contents("debug.log"), "");
}

TEST(LogFile, ModeOneTruncatesAnEarlierLog) {
    TempFolder folder;
    CurrentFolderChange inFolder(folder.Path());
    // A file from an earlier run, which mode 1 must empty on construction.
    folder.Write("infos.log", "from the last run\n");
    { KLogFile log(1); }
    EXPECT_EQ(Contents("infos.log"), "");
}

TEST(LogFile, EngineLogIsOneSwitchedOffInstance) {
    TempFolder folder;
    CurrentFolderChange inFolder(folder.Path());
    // Every call returns the same instance. It is switched off, so writing leaves the folder
    // empty.
    KLogFile& log = EngineLog();
    EXPECT_EQ(&log, &EngineLog());
    log.Write(KLogFile::INFOS, "nowhere");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
