// SPDX-License-Identifier: GPL-3.0-or-later
/** @file atomic_file.h Writing a file so that a crash, a full disk or a kill at any moment
 *  leaves either the old file or the new one, whole: a temporary in the same folder,
 *  flushed to disk, renamed over the old file, and the folder flushed too. */
#pragma once
#include <cstddef>
#include <string>
#include <sys/types.h>

// The system calls the writer uses. Tests replace single ones to fail at each step.
struct FileSystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};
const FileSystemCalls& RealFileSystemCalls();
void SetFileSystemCalls(const FileSystemCalls* calls); // nullptr restores the real ones

// The name the temporary of path is written under ("slot3" → "slot3.saving").
std::string TemporaryPathOf(const std::string& path);
constexpr const char* TEMPORARY_SUFFIX = ".saving";

// False, with what went wrong in error (and its errno in errorCode when asked for), when any
// step fails; the old file is then untouched and the temporary removed.
bool WriteFileAtomically(const std::string& path, const void* data, size_t size, std::string& error,
                         int* errorCode = nullptr);

// Removes the temporaries a killed write left in the folder. Returns how many went.
int RemoveStaleTemporaries(const std::string& folder);

// The same temporary renamed over the file, without waiting for the disk: a program killed
// at any moment still leaves the old file or the new one whole (what was written outlives
// the program), and only a power cut can lose the newest. For files the game can do without
// (the autosaves beside the slots), written where the player waits.
bool ReplaceFileUnflushed(const std::string& path, const void* data, size_t size,
                          std::string& error);
