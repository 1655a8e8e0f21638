// SPDX-License-Identifier: GPL-3.0-or-later
/** @file resource_file.cpp The picture and sound loaders' file reader and its codes. */
#include "engine/resource_file.h"

#include "engine/data_path.h"

// Destruction closes any file still open, so a reader that goes out of scope gives back its
// handle.
KResourceFile::~KResourceFile() {
    Close();
}

// Only read mode is accepted. A second Open on an open reader fails before the mode is checked and
// leaves the first file open.
int KResourceFile::Open(const char* path, int mode) {
    if (file != nullptr) return RESOURCE_ALREADY_OPEN;
    if (mode != RESOURCE_MODE_READ) return RESOURCE_BAD_ARGUMENT;
    file = OpenDataFile(path, "rb");
    if (file == nullptr) return RESOURCE_CANNOT_OPEN;
    // Read checks this flag as well as the handle, and Close clears both.
    reading = true;
    return RESOURCE_OK;
}

int KResourceFile::Seek(int origin, long offset) {
    // With nothing open, this returns the same code as a double open.
    if (file == nullptr) return RESOURCE_ALREADY_OPEN;
    int whence = 0;
    // Origins 0, 1 and 2 map to start, current and end; any other value fails without moving.
    switch (origin) {
        case 0: whence = SEEK_SET; break;
        case 1: whence = SEEK_CUR; break;
        case 2: whence = SEEK_END; break;
        default: return RESOURCE_BAD_ARGUMENT;
    }
    // A position before the start of the file is as bad an argument as an unknown origin.
    if (std::fseek(file, offset, whence) != 0) return RESOURCE_BAD_ARGUMENT;
    return RESOURCE_OK;
}

int KResourceFile::Tell(long* position) {
    if (file == nullptr) return RESOURCE_ALREADY_OPEN;
    if (position == nullptr) return RESOURCE_BAD_ARGUMENT;
    *position = std::ftell(file);
    return RESOURCE_OK;
}

int KResourceFile::Read(void* buffer, size_t count) {
    if (file == nullptr) return RESOURCE_ALREADY_OPEN;
    if (!reading) return RESOURCE_NOT_READING;
    // A zero-byte read succeeds even with a null buffer.
    if (count == 0) return RESOURCE_OK;
    if (buffer == nullptr) return RESOURCE_BAD_ARGUMENT;
    // Fewer bytes than asked gives RESOURCE_SHORT_READ.
    return std::fread(buffer, 1, count, file) == count ? RESOURCE_OK : RESOURCE_SHORT_READ;
}

// Closing twice, or with nothing open, still returns RESOURCE_OK.
int KResourceFile::Close() {
    if (file != nullptr) std::fclose(file);
    file = nullptr;
    reading = false;
    return RESOURCE_OK;
}
