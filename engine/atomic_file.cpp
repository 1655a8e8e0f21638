// SPDX-License-Identifier: GPL-3.0-or-later
/** @file atomic_file.cpp The crash-safe file writer. */
#include "engine/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// ::open has a variadic tail, so its address cannot fill the three-argument open pointer in
// FileSystemCalls.
int RealOpen(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

// Every open, write, fsync, close and rename in the writers goes through calls, so a test table
// that swaps one entry fails just that step.
const FileSystemCalls realCalls = {RealOpen, ::write, ::fsync, ::close, ::rename};
const FileSystemCalls* calls = &realCalls;

// "saves/slot3" gives "saves", "slot3" gives "." and "/slot3" gives "/".
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Describe(const char* step, const std::string& path, int error) {
    return std::string(step) + " " + path + " failed: " + std::strerror(error);
}

// write may take fewer bytes than asked, so the loop resumes where it stopped: 10000 bytes after a
// 4096-byte write leave 5904. Interrupted calls are retried; any other failure leaves its errno in
// error.
bool WriteAll(int fd, const char* data, size_t size, int& error) {
    while (size > 0) {
        ssize_t wrote = calls->write(fd, data, size);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        if (wrote == 0) {
            error = ENOSPC; // a write that makes no progress is a full disk by another name
            return false;
        }
        data += wrote;
        size -= static_cast<size_t>(wrote);
    }
    return true;
}

} // namespace

const FileSystemCalls& RealFileSystemCalls() {
    return realCalls;
}

// Only the pointer is kept, so a replacement table must outlive the writes made while it is set.
void SetFileSystemCalls(const FileSystemCalls* replacement) {
    calls = replacement ? replacement : &realCalls;
}

std::string TemporaryPathOf(const std::string& path) {
    return path + TEMPORARY_SUFFIX;
}

// The steps run in order: create or truncate the temporary, write it all, flush, close, rename
// over path, flush the folder. Only the first failing step is reported.
bool WriteFileAtomically(const std::string& path, const void* data, size_t size, std::string& error,
                         int* errorCode) {
    const std::string temporary = TemporaryPathOf(path);
    int fd = calls->open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errorCode) *errorCode = errno;
        error = Describe("Creating", temporary, errno);
        return false;
    }

    int failure = 0;
    const char* step = nullptr;
    if (!WriteAll(fd, static_cast<const char*>(data), size, failure)) {
        step = "Writing";
    } else if (calls->fsync(fd) != 0) {
        step = "Flushing";
        failure = errno;
    }
    // The descriptor is closed even after a failed write or flush, but a close error counts only
    // when nothing failed earlier.
    if (calls->close(fd) != 0 && !step) {
        step = "Closing";
        failure = errno;
    }
    // Renaming only after the flush and close keeps the old file in place until the new one is
    // whole on disk.
    if (!step && calls->rename(temporary.c_str(), path.c_str()) != 0) {
        step = "Replacing";
        failure = errno;
    }
    if (step) {
        if (errorCode) *errorCode = failure;
        ::unlink(temporary.c_str());
        // Replacing, the only step beginning with R, names the target; the other steps name the
        // temporary.
        error = Describe(step, step[0] == 'R' ? path : temporary, failure);
        return false;
    }

    // The rename is only lasting once the folder itself is on disk. A folder that cannot
    // be flushed (some file systems refuse) still holds the whole new file.
    int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        calls->fsync(folder);
        ::close(folder);
    }
    return true;
}

// Removes names that end in the suffix and are longer than it, counting only unlinks that succeed;
// a folder that will not open gives 0.
int RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    const size_t suffixLength = std::strlen(TEMPORARY_SUFFIX);
    while (dirent* entry = ::readdir(dir)) {
        size_t length = std::strlen(entry->d_name);
        if (length > suffixLength &&
            std::strcmp(entry->d_name + length - suffixLength, TEMPORARY_SUFFIX) == 0) {
            std::string path = folder + "/" + entry->d_name;
            if (::unlink(path.c_str()) == 0) ++removed;
        }
    }
    ::closedir(dir);
    return removed;
}

// WriteFileAtomically's steps without either flush, and with no errno handed back.
bool ReplaceFileUnflushed(const std::string& path, const void* data, size_t size,
                          std::string& error) {
    const std::string temporary = TemporaryPathOf(path);
    int fd = calls->open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe("Creating", temporary, errno);
        return false;
    }
    int failure = 0;
    const char* step = nullptr;
    if (!WriteAll(fd, static_cast<const char*>(data), size, failure)) step = "Writing";
    if (calls->close(fd) != 0 && !step) {
        step = "Closing";
        failure = errno;
    }
    if (!step && calls->rename(temporary.c_str(), path.c_str()) != 0) {
        step = "Replacing";
        failure = errno;
    }
    if (!step) return true;
    ::unlink(temporary.c_str());
    error = Describe(step, step[0] == 'R' ? path : temporary, failure);
    return false;
}
