// SPDX-License-Identifier: GPL-3.0-or-later
/** @file gif_frame_size_test.cpp A GIF is held to the size cap by the frame that is
 *  decoded, not by its logical screen: a one-pixel screen may announce a frame of
 *  gigabytes, and the decoder allocates by the frame. */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/image_load.h"

namespace {

// A GIF with a one-pixel screen, a two-colour table, a graphic control extension and
// one frame of the given size holding one pixel's worth of picture data.
std::vector<uint8_t> Gif(int frameWidth, int frameHeight) {
    const uint8_t w0 = static_cast<uint8_t>(frameWidth & 0xff);
    const uint8_t w1 = static_cast<uint8_t>(frameWidth >> 8);
    const uint8_t h0 = static_cast<uint8_t>(frameHeight & 0xff);
    const uint8_t h1 = static_cast<uint8_t>(frameHeight >> 8);
    // Written out whole: GCC 12 at -O3 warns falsely of bounds inside vector::insert.
    return {'G',  'I',  'F',  '8',  '9',  'a',  1,    0,    1,  0, 0x80, 0,    0,
            0,    0,    0,    255,  255,  255,                                       // screen
            0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00,                          // control
            0x2c, 0,    0,    0,    0,    w0,   w1,   h0,   h1, 0, 0x02, 0x02, 0x44, // frame
            0x01, 0x00, 0x3b};
}

} // namespace

TEST(GifFrameSize, IsTheSizeReadFromTheFirstFrame) {
    int w = 0, h = 0;
    std::vector<uint8_t> gif = Gif(1, 1);
    ASSERT_TRUE(ReadImageDimensions(IMAGE_GIF, gif.data(), gif.size(), &w, &h));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    gif = Gif(300, 20);
    ASSERT_TRUE(ReadImageDimensions(IMAGE_GIF, gif.data(), gif.size(), &w, &h));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 20);
    KImage image;
    EXPECT_TRUE(DecodeImageMemory("one.gif", Gif(1, 1).data(), Gif(1, 1).size(), &image));
    EXPECT_EQ(image.width, 1);
}

TEST(GifFrameSize, AFrameBeyondTheCapIsRefusedBeforeDecoding) {
    for (int side : {MAX_IMAGE_SIDE + 1, 0x2a00, 0xffff}) {
        std::vector<uint8_t> gif = Gif(side, side);
        KImage image;
        EXPECT_FALSE(DecodeImageMemory("bomb.gif", gif.data(), gif.size(), &image)) << side;
        EXPECT_TRUE(image.pixels.empty());
        // Wide and flat, or tall and thin, is refused the same.
        gif = Gif(side, 1);
        EXPECT_FALSE(DecodeImageMemory("bomb.gif", gif.data(), gif.size(), &image)) << side;
        gif = Gif(1, side);
        EXPECT_FALSE(DecodeImageMemory("bomb.gif", gif.data(), gif.size(), &image)) << side;
    }
}

TEST(GifFrameSize, AFileEndingBeforeItsFirstFrameHasNoSize) {
    std::vector<uint8_t> gif = Gif(1, 1);
    int w = 0, h = 0;
    // Cut inside the colour table, inside the extension, inside the frame's descriptor.
    for (size_t cut : {size_t(15), size_t(22), size_t(30)}) {
        std::vector<uint8_t> part(gif.begin(), gif.begin() + static_cast<long>(cut));
        EXPECT_FALSE(ReadImageDimensions(IMAGE_GIF, part.data(), part.size(), &w, &h)) << cut;
        KImage image;
        EXPECT_FALSE(DecodeImageMemory("cut.gif", part.data(), part.size(), &image)) << cut;
    }
    // A trailer where the frame should be.
    std::vector<uint8_t> empty(gif.begin(), gif.begin() + 27);
    empty.push_back(0x3b);
    EXPECT_FALSE(ReadImageDimensions(IMAGE_GIF, empty.data(), empty.size(), &w, &h));
}
