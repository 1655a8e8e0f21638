// SPDX-License-Identifier: GPL-3.0-or-later
// A private per-user folder for each test, and the message boxes it raised.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/tools.h"
#include "game/world/world.h"

namespace save_test {

inline std::vector<std::string> messages;
inline void RecordMessage(const char* caption, const char* text) {
    messages.push_back(std::string(caption) + ": " + text);
}

class SaveFolder : public testing::Test {
protected:
    std::filesystem::path home;
    std::filesystem::path folder; // where the slots go

    void SetUp() override {
        home = std::filesystem::temp_directory_path() /
               ("korvanta-saves-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        folder = std::filesystem::path(UserDataFolder());
        messages.clear();
        SetMessageBoxHandler(RecordMessage);
        // Each test's career starts from a blank world: making a world keeps the books, and
        // another test's books need not be a career's.
        world = *std::make_unique<World>();
    }
    void TearDown() override {
        SetMessageBoxHandler(nullptr);
        unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(home);
    }

    static std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
};

} // namespace save_test
