// SPDX-License-Identifier: GPL-3.0-or-later
/** @file log.h The engine's log: four text files, created only in mode 1. */
#pragma once
#include <cstdio>

class KLogFile {
public:
    explicit KLogFile(int mode);
    ~KLogFile();
    KLogFile(const KLogFile&) = delete;
    KLogFile& operator=(const KLogFile&) = delete;

    enum Channel { INFOS, ERRORS, FATALS, DEBUG, CHANNEL_COUNT };
    // Appends one line to a channel; nothing when the files are not open or the channel
    // is switched off.
    void Write(Channel channel, const char* line);
    void SetEnabled(Channel channel, bool enabled);

private:
    int mode;
    FILE* files[CHANNEL_COUNT] = {};
    bool enabled[CHANNEL_COUNT] = {true, true, true, true};
};

// The process-wide log, made switched off (mode 2) before the game starts.
KLogFile& EngineLog();
