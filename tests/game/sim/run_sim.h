// SPDX-License-Identifier: GPL-3.0-or-later
// Running korvanta-sim as a player does, for the command tests.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace sim_test {

struct Result {
    int status = -1;
    std::string out;
};

// Runs "korvanta-sim <arguments>"; standard error joins the output when withErrors.
inline Result Sim(const std::string& arguments, bool withErrors = false) {
    Result result;
    std::string command =
        KORVANTA_BIN_DIR "/korvanta-sim " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

} // namespace sim_test
