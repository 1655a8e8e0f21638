// SPDX-License-Identifier: GPL-3.0-or-later
/** @file temp_folder.h A private folder for one test, removed with everything in it. */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kbase-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }

    // Writes bytes exactly as given (binary), making the folders on the way.
    std::string Write(std::string_view name, std::string_view bytes) const {
        const std::string full = *this / name;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return full;
    }

private:
    std::string path;
};

// Runs a test body in another current folder and comes back afterwards.
class CurrentFolderChange {
public:
    explicit CurrentFolderChange(const std::string& folder)
        : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolderChange() {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
    }
    CurrentFolderChange(const CurrentFolderChange&) = delete;
    CurrentFolderChange& operator=(const CurrentFolderChange&) = delete;

private:
    std::filesystem::path previous;
};

// Sets or unsets an environment variable for one test and puts the old value back.
class EnvironmentChange {
public:
    EnvironmentChange(const char* variableName, const char* value) : name(variableName) {
        if (const char* old = std::getenv(name)) {
            hadValue = true;
            previous = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentChange() {
        if (hadValue) {
            setenv(name, previous.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    EnvironmentChange(const EnvironmentChange&) = delete;
    EnvironmentChange& operator=(const EnvironmentChange&) = delete;

private:
    const char* name;
    bool hadValue = false;
    std::string previous;
};
