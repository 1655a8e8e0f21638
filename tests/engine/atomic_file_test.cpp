// SPDX-License-Identifier: GPL-3.0-or-later
// A write that fails at any step keeps the old file whole and says what went wrong.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/atomic_file.h"

namespace fs = std::filesystem;

namespace {

// FlakyWrite fails, with ENOSPC, the call whose zero-based index equals this value.
int failAtCall = -1; // which write call fails (0 the first), -1 none
int writeCalls = 0;
// Caps the bytes passed on per call to force short writes. Globals are used because the hooks are
// plain function pointers.
size_t writeChunk = 0; // a write of at most this many bytes, 0 for all

// The post-increment makes the first call index 0.
ssize_t FlakyWrite(int fd, const void* data, size_t size) {
    if (writeCalls++ == failAtCall) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, writeChunk ? std::min(size, writeChunk) : size);
}
// Reports zero bytes written without an error. The test expects WriteFileAtomically to report
// "Writing" rather than retry forever.
ssize_t StuckWrite(int, const void*, size_t) {
    return 0;
}
int FailingFsync(int) {
    errno = EIO;
    return -1;
}
// The descriptor really is closed, so none is left open, and only then is failure reported.
int FailingClose(int fd) {
    ::close(fd);
    errno = EIO;
    return -1;
}
int FailingRename(const char*, const char*) {
    errno = EACCES;
    return -1;
}
int FailingOpen(const char*, int, mode_t) {
    errno = EROFS;
    return -1;
}

class AtomicWrite : public testing::Test {
protected:
    fs::path folder;
    std::string path;
    const std::string old = "the previous save";

    void SetUp() override {
        // The folder is named after the process id, so concurrent test runs do not share files.
        folder = fs::temp_directory_path() / ("korvanta-atomic-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "slot1").string();
        std::ofstream(path, std::ios::binary) << old;
        // These globals outlive each test, so each test resets them.
        failAtCall = -1;
        writeCalls = 0;
        writeChunk = 0;
    }
    void TearDown() override {
        SetFileSystemCalls(nullptr);
        fs::remove_all(folder);
    }
    std::string Contents() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The 100000-byte buffer needs several calls at 8192-byte chunks: with failAtCall 3, three
    // writes (24576 bytes) succeed and the fourth fails part-way. The error must name the failing
    // step.
    void ExpectFailureKeepsOld(const FileSystemCalls& calls, const char* step) {
        SetFileSystemCalls(&calls);
        std::vector<char> data(100000, 'n');
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(path, data.data(), data.size(), error));
        EXPECT_NE(error.find(step), std::string::npos) << error;
        EXPECT_EQ(Contents(), old);
        EXPECT_FALSE(fs::exists(TemporaryPathOf(path)));
        SetFileSystemCalls(nullptr);
    }
};

} // namespace

TEST_F(AtomicWrite, ReplacesTheFileWhole) {
    std::string error;
    std::string fresh(300000, 'z');
    ASSERT_TRUE(WriteFileAtomically(path, fresh.data(), fresh.size(), error)) << error;
    EXPECT_EQ(Contents(), fresh);
    EXPECT_FALSE(fs::exists(TemporaryPathOf(path)));

    // Short writes are carried on to the end.
    FileSystemCalls chunked = RealFileSystemCalls();
    chunked.write = FlakyWrite;
    writeChunk = 4096;
    SetFileSystemCalls(&chunked);
    ASSERT_TRUE(WriteFileAtomically(path, old.data(), old.size(), error)) << error;
    EXPECT_EQ(Contents(), old);
}

TEST_F(AtomicWrite, EveryFailingStepKeepsTheOldFile) {
    FileSystemCalls calls = RealFileSystemCalls();
    calls.open = FailingOpen;
    ExpectFailureKeepsOld(calls, "Creating");

    calls = RealFileSystemCalls();
    calls.write = FlakyWrite;
    writeChunk = 8192;
    failAtCall = 3; // the disk fills part-way through
    ExpectFailureKeepsOld(calls, "Writing");

    calls = RealFileSystemCalls();
    calls.write = StuckWrite;
    ExpectFailureKeepsOld(calls, "Writing");

    calls = RealFileSystemCalls();
    calls.fsync = FailingFsync;
    ExpectFailureKeepsOld(calls, "Flushing");

    calls = RealFileSystemCalls();
    calls.close = FailingClose;
    ExpectFailureKeepsOld(calls, "Closing");

    calls = RealFileSystemCalls();
    calls.rename = FailingRename;
    ExpectFailureKeepsOld(calls, "Replacing");
}

// The test expects only files ending in ".saving" to be removed and counted, and expects 0 for a
// folder that does not exist.
TEST_F(AtomicWrite, LeftoverTemporariesAreRemoved) {
    std::ofstream(folder / "slot2.saving") << "half";
    std::ofstream(folder / "prefs.saving") << "half";
    std::ofstream(folder / "notes.txt") << "kept";
    EXPECT_EQ(RemoveStaleTemporaries(folder.string()), 2);
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(RemoveStaleTemporaries((folder / "missing").string()), 0);
}
