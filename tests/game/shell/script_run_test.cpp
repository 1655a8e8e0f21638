// SPDX-License-Identifier: GPL-3.0-or-later
/** @file script_run_test.cpp A script played tick by tick: the frame clock, when input
 *  arrives and goes, expectations that fail, and the end of a run letting go of everything. */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/clock.h"
#include "engine/input.h"
#include "game/shell/script_player.h"
#include "game/shell/script_probes.h"
#include "game/ui/shell_state.h"

namespace {

class ScriptRunTest : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("korvanta-script-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        shell = ShellState{};
        SetMouseButton(1, false);
        SetKeyState(KEY_F4, false);
    }
    void TearDown() override {
        scriptRun = ScriptRun{};
        SetRawClockSource(nullptr);
        SetMouseButton(1, false);
        std::filesystem::remove_all(folder);
    }
    bool Start(const std::string& text) {
        std::string path = (folder / "run.script").string();
        std::ofstream(path) << text;
        return StartScript(path, (folder / "shots").string());
    }
    std::filesystem::path folder;
};

TEST_F(ScriptRunTest, EveryTickIsSixteenMillisecondsOfGameTime) {
    ASSERT_TRUE(Start("frames 10\n"));
    BeginScript();
    uint32_t start = Milliseconds();
    for (int i = 0; i < 5; ++i) ScriptTick();
    EXPECT_EQ(Milliseconds() - start, 5 * SCRIPT_TICK_MS);
    EXPECT_FALSE(scriptRun.finished);
    for (int i = 0; i < 5; ++i) ScriptTick();
    EXPECT_TRUE(scriptRun.finished); // the tenth tick ends the script
    EXPECT_EQ(shell.quit, 1);
    EXPECT_EQ(ScriptExitStatus(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "shots"));
}

TEST_F(ScriptRunTest, AClickIsHeldForOneTickThenLetGo) {
    ASSERT_TRUE(Start("move 30 40\nclick 100 200\nframes 1\nexpect hovered 0\n"));
    BeginScript(); // the first frame sees the press
    EXPECT_EQ(MouseX(), 100);
    EXPECT_EQ(MouseY(), 200);
    EXPECT_TRUE(LeftButtonDown());
    ScriptTick(); // a wait turn, or the next frame: the release
    EXPECT_FALSE(LeftButtonDown());
    EXPECT_FALSE(scriptRun.finished);
    ScriptTick();
    ScriptTick();
    EXPECT_TRUE(scriptRun.finished);
    EXPECT_EQ(ScriptExitStatus(), 0);
}

TEST_F(ScriptRunTest, AFailedExpectationEndsTheRunAndLetsGoOfWhatWasHeld) {
    ASSERT_TRUE(Start("keydown F4\ndown\nexpect-screen 1\nframes 50\n"));
    shell.screen = SCREEN_LAUNCHER;
    testing::internal::CaptureStderr();
    BeginScript();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("run.script:3: expected screen 1, got 4"), std::string::npos) << said;
    EXPECT_TRUE(scriptRun.finished);
    EXPECT_EQ(ScriptExitStatus(), 1);
    EXPECT_EQ(shell.quit, 1);
    // A wait for the key or the button would otherwise never end.
    EXPECT_FALSE(IsKeyDown(KEY_F4));
    EXPECT_FALSE(LeftButtonDown());
    // Nothing after the failure runs, tick as the program may while it closes.
    size_t at = scriptRun.next;
    ScriptTick();
    EXPECT_EQ(scriptRun.next, at);
}

TEST_F(ScriptRunTest, ProbesAndTestAidsActOnTheShell) {
    ASSERT_TRUE(Start("notice 4\nexpect notice-page 4\nframes 1\nnotice 0\nexpect notice-page 0\n"
                      "expect options-open 0\n"));
    BeginScript();
    EXPECT_EQ(shell.noticePage, 4);
    EXPECT_FALSE(scriptRun.finished);
    ScriptTick();
    EXPECT_EQ(shell.noticePage, 0);
    EXPECT_TRUE(scriptRun.finished);
    EXPECT_EQ(ScriptExitStatus(), 0);
}

// A name in two tables would read only the first table's value, whatever the second screen means.
TEST(ScriptProbes, EveryNameStandsInOneTableOnly) {
    std::set<std::string> names;
    for (std::span<const Probe> table : ProbeTables())
        for (const Probe& probe : table) EXPECT_TRUE(names.insert(probe.name).second) << probe.name;
    EXPECT_GT(names.size(), 50u);
}

TEST_F(ScriptRunTest, TheLastShotIsWaitedForBeforeTheRunEnds) {
    ASSERT_TRUE(Start("frames 1\nshot last\n"));
    BeginScript();
    ScriptTick();
    // No frame has been shown since the shot was asked for: the run goes on until one is.
    EXPECT_FALSE(scriptRun.finished);
    ASSERT_EQ(scriptRun.pendingShots.size(), 1u);
    EXPECT_EQ(scriptRun.pendingShots[0], "last");
    ScriptBeforePresent(nullptr); // no window: nothing is written, nothing is lost
    EXPECT_FALSE(scriptRun.finished);
}

TEST_F(ScriptRunTest, AMaskIsWrittenBesideTheNextShotOnly) {
    ASSERT_TRUE(Start("mask 44 109 302 367\nshot masked\nshot plain\nframes 1\n"));
    BeginScript();
    std::ifstream mask(folder / "shots" / "masked.mask");
    int corners[4] = {};
    ASSERT_TRUE(mask >> corners[0] >> corners[1] >> corners[2] >> corners[3]);
    EXPECT_EQ(corners[0], 44);
    EXPECT_EQ(corners[3], 367);
    EXPECT_FALSE(std::filesystem::exists(folder / "shots" / "plain.mask"));
}

TEST_F(ScriptRunTest, AScriptThatCannotBeReadNeverStarts) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Start("frames 1\nframes x\n"));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("run.script:2:"), std::string::npos) << said;
    EXPECT_FALSE(ScriptActive());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartScript((folder / "missing.script").string(), folder.string()));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ScriptActive());
}

TEST_F(ScriptRunTest, AWaitThatPumpsNothingStillEnds) {
    ASSERT_TRUE(Start("frames 5\n"));
    BeginScript();
    // Nothing ticks the script here; the frame clock still moves after enough readings.
    WaitMilliseconds(40, false);
    EXPECT_FALSE(scriptRun.finished);
}

} // namespace
