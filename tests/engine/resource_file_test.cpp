// SPDX-License-Identifier: GPL-3.0-or-later
/** @file resource_file_test.cpp The resource reader's result codes. */
#include "engine/resource_file.h"

#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Each test gets a fresh temporary folder holding the ten-byte file "0123456789" and a reader that
// has not been opened. The members are destroyed in reverse order, so `resource` is destroyed
// before `folder` deletes the file it may still hold open.
class ResourceFileTest : public ::testing::Test {
protected:
    void SetUp() override { path = folder.Write("data/ring.bin", "0123456789"); }

    TempFolder folder;
    std::string path;
    KResourceFile resource;
};

TEST_F(ResourceFileTest, OpenCodes) {
    // The mode 1 is refused with RESOURCE_BAD_ARGUMENT before any file is touched, so the reader
    // is still closed and the next Open can run.
    EXPECT_EQ(resource.Open(path.c_str(), 1), RESOURCE_BAD_ARGUMENT);
    EXPECT_EQ(resource.Open((folder / "data/missing.bin").c_str(), RESOURCE_MODE_READ),
              RESOURCE_CANNOT_OPEN);
    // A null path counts as a file that cannot be opened, not as a bad argument.
    EXPECT_EQ(resource.Open(nullptr, RESOURCE_MODE_READ), RESOURCE_CANNOT_OPEN);
    // The file was written as "data/ring.bin", so this open succeeds only because the reader finds
    // the name whatever the letter case of its parts.
    EXPECT_EQ(resource.Open((folder / "DATA/Ring.BIN").c_str(), RESOURCE_MODE_READ), RESOURCE_OK);
    EXPECT_EQ(resource.Open(path.c_str(), RESOURCE_MODE_READ), RESOURCE_ALREADY_OPEN);
    // The already-open check comes before the mode check, so a bad mode on an open reader still
    // reports RESOURCE_ALREADY_OPEN.
    EXPECT_EQ(resource.Open(path.c_str(), 1), RESOURCE_ALREADY_OPEN)
        << "an open file is reported before a bad mode";
    EXPECT_EQ(resource.Close(), RESOURCE_OK);
    EXPECT_EQ(resource.Open(path.c_str(), RESOURCE_MODE_READ), RESOURCE_OK)
        << "a closed reader opens again";
}

// On a reader that has not been opened, Read, Seek and Tell all return RESOURCE_ALREADY_OPEN, the
// same code as a second Open. Close returns RESOURCE_OK even with nothing open.
TEST_F(ResourceFileTest, EverythingButCloseNeedsAnOpenFile) {
    char buffer[4];
    long position = -1;
    EXPECT_EQ(resource.Read(buffer, sizeof buffer), RESOURCE_ALREADY_OPEN);
    EXPECT_EQ(resource.Seek(0, 0), RESOURCE_ALREADY_OPEN);
    EXPECT_EQ(resource.Tell(&position), RESOURCE_ALREADY_OPEN);
    // A refused Tell leaves the caller's variable as it was.
    EXPECT_EQ(position, -1);
    EXPECT_EQ(resource.Close(), RESOURCE_OK);
}

TEST_F(ResourceFileTest, ReadsExactCountsOrReportsAShortRead) {
    ASSERT_EQ(resource.Open(path.c_str(), RESOURCE_MODE_READ), RESOURCE_OK);
    char buffer[16] = {};
    // The reads 4 + 6 use up the ten bytes exactly and both succeed. A zero-byte read at the end
    // still succeeds, and only a request that cannot be filled in full gives RESOURCE_SHORT_READ.
    EXPECT_EQ(resource.Read(buffer, 4), RESOURCE_OK);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_EQ(resource.Read(buffer, 6), RESOURCE_OK);
    EXPECT_EQ(std::string(buffer, 6), "456789");
    EXPECT_EQ(resource.Read(buffer, 0), RESOURCE_OK);
    EXPECT_EQ(resource.Read(buffer, 1), RESOURCE_SHORT_READ);

    // Seek takes the origin first and the offset second. Origin 0 is the start here, so this lands
    // on byte 7, which leaves three of the five bytes asked for below.
    ASSERT_EQ(resource.Seek(0, 7), RESOURCE_OK);
    EXPECT_EQ(resource.Read(buffer, 5), RESOURCE_SHORT_READ) << "only three bytes were left";
    EXPECT_EQ(resource.Read(nullptr, 5), RESOURCE_BAD_ARGUMENT);
}

// Trace of the position: origin 0 with offset 3 gives 3. Origin 1 adds 2 to that, giving 5, and
// the read returns '5' and moves to 6. Origin 2 with offset -1 gives 10 - 1 = 9, and the read
// returns '9' and ends at 10.
TEST_F(ResourceFileTest, SeeksFromEachOriginAndTells) {
    ASSERT_EQ(resource.Open(path.c_str(), RESOURCE_MODE_READ), RESOURCE_OK);
    long position = -1;
    char byte = 0;
    EXPECT_EQ(resource.Seek(0, 3), RESOURCE_OK);
    EXPECT_EQ(resource.Tell(&position), RESOURCE_OK);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(resource.Seek(1, 2), RESOURCE_OK);
    EXPECT_EQ(resource.Read(&byte, 1), RESOURCE_OK);
    EXPECT_EQ(byte, '5');
    EXPECT_EQ(resource.Seek(2, -1), RESOURCE_OK);
    EXPECT_EQ(resource.Read(&byte, 1), RESOURCE_OK);
    EXPECT_EQ(byte, '9');
    EXPECT_EQ(resource.Tell(&position), RESOURCE_OK);
    EXPECT_EQ(position, 10);

    // Origins 3 and -1 are unknown. An offset of -5 from the start would land before byte 0. All
    // three are refused, and the position stays at 10.
    EXPECT_EQ(resource.Seek(3, 0), RESOURCE_BAD_ARGUMENT);
    EXPECT_EQ(resource.Seek(-1, 0), RESOURCE_BAD_ARGUMENT);
    EXPECT_EQ(resource.Seek(0, -5), RESOURCE_BAD_ARGUMENT) << "before the start of the file";
    EXPECT_EQ(resource.Tell(&position), RESOURCE_OK);
    EXPECT_EQ(position, 10) << "a refused seek leaves the position";
    EXPECT_EQ(resource.Tell(nullptr), RESOURCE_BAD_ARGUMENT);
}

TEST_F(ResourceFileTest, TheDestructorClosesTheFile) {
    // Under AddressSanitizer's leak check an unclosed FILE shows up as a leak.
    KResourceFile scoped;
    // There is no Close call, so only the destructor of `scoped` can release the file.
    EXPECT_EQ(scoped.Open(path.c_str(), RESOURCE_MODE_READ), RESOURCE_OK);
}

} // namespace
