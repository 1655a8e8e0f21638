/** @file sim_options.cpp Option values for the simulator's commands. */
#include "game/sim/sim_options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/clock.h"
#include "game/world/random.h"

bool SimOptions::TakeNumber(const char* option, long lo, long hi, long& value) {
    const char* text = Next();
    errno = 0;
    char* end = nullptr;
    long parsed = text && *text ? std::strtol(text, &end, 10) : 0;
    if (!text || !*text || errno != 0 || *end != '\0' || parsed < lo || parsed > hi) {
        Refuse(std::string(option) + " needs a whole number from " + std::to_string(lo) + " to " +
               std::to_string(hi));
        return false;
    }
    value = parsed;
    return true;
}

void SimOptions::Refuse(const std::string& why) {
    if (error.empty()) error = why;
}

int SimOptions::ReportRefusal() const {
    std::fprintf(stderr, "korvanta-sim: %s\n", error.c_str());
    return 2;
}

void SeedGenerator(bool seeded, uint32_t seed) {
    Srand(seeded ? seed : static_cast<uint32_t>(std::time(nullptr)) ^ Milliseconds());
}
