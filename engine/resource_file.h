// SPDX-License-Identifier: GPL-3.0-or-later
/** @file resource_file.h The small reader the picture and sound loaders read data
 *  files through, with its numbered result codes. */
#pragma once
#include <cstdint>
#include <cstdio>

enum ResourceResult : int {
    RESOURCE_OK = 0,
    RESOURCE_ALREADY_OPEN = 100, // open while a file is open; also "nothing is open"
    RESOURCE_NOT_READING = 101,
    RESOURCE_BAD_ARGUMENT = 102, // a mode other than RESOURCE_MODE_READ, an unknown origin
    RESOURCE_CANNOT_OPEN = 104,
    RESOURCE_SHORT_READ = 106,
};

constexpr int RESOURCE_MODE_READ = 1000;

class KResourceFile {
public:
    KResourceFile() = default;
    ~KResourceFile();
    KResourceFile(const KResourceFile&) = delete;
    KResourceFile& operator=(const KResourceFile&) = delete;

    int Open(const char* path, int mode); // through OpenDataFile
    int Seek(int origin, long offset);    // 0 start, 1 current, 2 end
    int Tell(long* position);
    int Read(void* buffer, size_t count);
    int Close();

private:
    FILE* file = nullptr;
    bool reading = false;
};
