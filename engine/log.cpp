// SPDX-License-Identifier: GPL-3.0-or-later
/** @file log.cpp The four log files, opened only when the log is switched on. */
#include "engine/log.h"

namespace {

constexpr const char* LOG_FILE_NAMES[KLogFile::CHANNEL_COUNT] = {
    "infos.log",
    "errors.log",
    "fatals.log",
    "debug.log",
};

constexpr int MODE_WRITE_FILES = 1;
constexpr int MODE_SWITCHED_OFF = 2;

} // namespace

KLogFile::KLogFile(int logMode) : mode(logMode) {
    if (mode != MODE_WRITE_FILES) return;
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
        files[channel] = std::fopen(LOG_FILE_NAMES[channel], "w");
    }
}

KLogFile::~KLogFile() {
    for (FILE*& file : files) {
        if (file != nullptr) std::fclose(file);
        file = nullptr;
    }
}

void KLogFile::Write(Channel channel, const char* line) {
    if (channel < 0 || channel >= CHANNEL_COUNT || line == nullptr) return;
    FILE* file = files[channel];
    if (file == nullptr || !enabled[channel]) return;
    std::fprintf(file, "%s\n", line);
    // A log is read after a crash: the line must already be on disk.
    std::fflush(file);
}

void KLogFile::SetEnabled(Channel channel, bool on) {
    if (channel < 0 || channel >= CHANNEL_COUNT) return;
    enabled[channel] = on;
}

KLogFile& EngineLog() {
    static KLogFile log(MODE_SWITCHED_OFF);
    return log;
}
