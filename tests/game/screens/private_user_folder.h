// SPDX-License-Identifier: GPL-3.0-or-later
// A per-user folder of the test's own, made empty and removed after: what a screen saves on
// its own (the month's autosave) never reaches another test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

struct PrivateUserFolder {
    std::filesystem::path home;
    PrivateUserFolder() {
        home = std::filesystem::temp_directory_path() /
               ("korvanta-screens-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    ~PrivateUserFolder() { std::filesystem::remove_all(home); }
    PrivateUserFolder(const PrivateUserFolder&) = delete;
    PrivateUserFolder& operator=(const PrivateUserFolder&) = delete;
};
