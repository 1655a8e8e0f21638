// SPDX-License-Identifier: GPL-3.0-or-later
/** @file picture_files_test.cpp Picture files: the decoder chosen by the name, alpha kept
 *  or dropped, sizes capped before decoding, and damaged files of every format refused
 *  cleanly. */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/image_load.h"
#include "engine/image_write.h"
#include "tests/engine_gfx/gfx_fixture.h"

namespace {

// Reads the file through stream-buffer iterators, so every byte comes back unchanged; a file that
// cannot be opened gives an empty vector.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Creates or truncates the file and writes the bytes in binary mode, so nothing is translated on
// the way out.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A 16 x 8 picture: left half opaque red, right half green at a quarter alpha.
std::vector<uint32_t> TestPixels() {
    // Pixels are 0xAARRGGBB: 0xffff0000 is opaque red and 0x4000ff00 is green at alpha 0x40 = 64,
    // a quarter of 255. Rows are 16 wide, so pixel (x, y) sits at y * 16 + x.
    std::vector<uint32_t> pixels(16 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) pixels[y * 16 + x] = x < 8 ? 0xffff0000u : 0x4000ff00u;
    return pixels;
}

// The smallest GIF: one transparent pixel.
const uint8_t tinyGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                           0x00, 0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04,
                           0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                           0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};

// One valid file of every format, as bytes with a name that picks its decoder.
struct Sample {
    const char* name;
    std::vector<uint8_t> bytes;
};

// Each of the first four samples is written by the engine's own writer and read back, so the bytes
// are a real file of that format; the GIF comes from the table above. The order matters: later
// tests take index 0 as the PNG, index 1 as the JPEG, and expect five samples in all.
std::vector<Sample> Samples(const TempFolder& folder) {
    std::vector<uint32_t> pixels = TestPixels();
    std::vector<Sample> samples;
    const struct {
        const char* name;
        int format;
    } written[] = {
        {"a.png", FRAME_PNG}, {"a.jpg", FRAME_JPEG}, {"a.bmp", FRAME_BMP}, {"a.tga", FRAME_TGA}};
    for (const auto& w : written) {
        std::string path = folder.File(w.name);
        EXPECT_TRUE(WriteImageFile(path.c_str(), w.format, pixels.data(), 16, 8)) << w.name;
        samples.push_back({w.name, ReadBytes(path)});
    }
    samples.push_back({"a.gif", std::vector<uint8_t>(std::begin(tinyGif), std::end(tinyGif))});
    return samples;
}

} // namespace

TEST(PictureFormat, IsChosenByTheLowerCasedNameLaterFindsWinning) {
    EXPECT_EQ(ImageFormatForName("gfx/Title.PNG"), IMAGE_PNG);
    EXPECT_EQ(ImageFormatForName("PHOTO.JPG"), IMAGE_JPEG);
    EXPECT_EQ(ImageFormatForName("a.tga"), IMAGE_TGA);
    EXPECT_EQ(ImageFormatForName("a.bmp"), IMAGE_BMP);
    EXPECT_EQ(ImageFormatForName("a.gif"), IMAGE_GIF);
    EXPECT_EQ(ImageFormatForName("a.png.tga"), IMAGE_PNG); // ".png" is looked for after ".tga"
    EXPECT_EQ(ImageFormatForName("a.jpeg"), IMAGE_UNKNOWN);
    EXPECT_EQ(ImageFormatForName("a.webp"), IMAGE_UNKNOWN);
    EXPECT_EQ(ImageFormatForName(nullptr), IMAGE_UNKNOWN);
}

// The GIF sample is a single pixel, so only its size and alpha are checked; the other four must
// reproduce the test picture.
TEST(PictureFiles, EveryFormatDecodesToItsPixels) {
    TempFolder folder;
    for (const Sample& s : Samples(folder)) {
        KImage image;
        ASSERT_TRUE(DecodeImageMemory(s.name, s.bytes.data(), s.bytes.size(), &image)) << s.name;
        if (std::string(s.name) == "a.gif") {
            EXPECT_EQ(image.width, 1);
            EXPECT_TRUE(image.hasAlpha);
            continue;
        }
        EXPECT_EQ(image.width, 16) << s.name;
        EXPECT_EQ(image.height, 8) << s.name;
        // Row 2, column 2 lies in the red half and column 13 in the green half; the 8-level
        // tolerance leaves room for the JPEG's lossy coding.
        EXPECT_NEAR(ToRgb(image.pixels[2 * 16 + 2]).r, 255, 8) << s.name;
        EXPECT_NEAR(ToRgb(image.pixels[2 * 16 + 13]).g, 255, 8) << s.name;
    }
}

TEST(PictureFiles, TheNameNotTheContentPicksTheDecoder) {
    TempFolder folder;
    std::vector<Sample> samples = Samples(folder);
    KImage image;
    // PNG bytes under a JPEG name are refused, not decoded by sniffing.
    EXPECT_FALSE(
        DecodeImageMemory("a.jpg", samples[0].bytes.data(), samples[0].bytes.size(), &image));
    // The JPEG bytes fail too, because ".jpeg" maps to no format at all, as the format test shows.
    EXPECT_FALSE(
        DecodeImageMemory("a.jpeg", samples[1].bytes.data(), samples[1].bytes.size(), &image));
    // An upper-case JPG name is decoded as JPEG, the file opened by its real name.
    std::string upper = folder.File("PHOTO.JPG");
    // The decoder picks JPEG from the lower-cased name but must still open the file under its
    // upper-case name.
    WriteBytes(upper, samples[1].bytes);
    ASSERT_TRUE(DecodeImageFile(upper.c_str(), &image));
    EXPECT_EQ(image.width, 16);
    // A JPEG carries no alpha, so the decoded picture reports none.
    EXPECT_FALSE(image.hasAlpha);
}

TEST(PictureFiles, OversizedHeadersAreRefusedBeforeDecoding) {
    // A PNG header that claims 100000 x 10 pixels, and nothing behind it.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0,
                                0,    13,  'I', 'H', 'D',  'R',  0,    1,    0x86, 0xa0,
                                0,    0,   0,   10,  8,    6,    0,    0,    0};
    // The width field is big-endian: 00 01 86 a0 is 0x186a0 = 100000. It can be read from the
    // header alone, but the decoder must refuse it before touching pixel data.
    int w = 0, h = 0;
    ASSERT_TRUE(ReadImageDimensions(IMAGE_PNG, png.data(), png.size(), &w, &h));
    EXPECT_EQ(w, 100000);
    KImage image;
    EXPECT_FALSE(DecodeImageMemory("big.png", png.data(), png.size(), &image));
    // A TGA of 9000 x 9000 would need 324 MB: refused from its 18-byte header.
    std::vector<uint8_t> tga(18 + 64, 0);
    // A TGA header as the format defines it: byte 2 = 2 is uncompressed true colour, bytes 12–13
    // and 14–15 are the little-endian width and height (9000 = 0x2328, so 0x28 then 0x23), and
    // byte 16 is 32 bits per pixel. 9000 × 9000 × 4 = 324,000,000 bytes, yet only 64 bytes follow.
    tga[2] = 2;
    tga[12] = 9000 & 0xff;
    tga[13] = 9000 >> 8;
    tga[14] = 9000 & 0xff;
    tga[15] = 9000 >> 8;
    tga[16] = 32;
    EXPECT_FALSE(DecodeImageMemory("big.tga", tga.data(), tga.size(), &image));
    // A refused decode leaves the output image without pixels.
    EXPECT_TRUE(image.pixels.empty());
    // A BMP with a negative (top-down) height is measured by its size.
    std::vector<uint8_t> bmp(54, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    // A 40 at byte 14 is the BITMAPINFOHEADER size. The width at byte 18 is 4, and the four height
    // bytes fc ff ff ff are little-endian two's complement for -4, which must be reported as 4
    // rows.
    bmp[14] = 40;
    bmp[18] = 4;
    bmp[22] = 0xfc;
    bmp[23] = bmp[24] = bmp[25] = 0xff; // -4
    ASSERT_TRUE(ReadImageDimensions(IMAGE_BMP, bmp.data(), bmp.size(), &w, &h));
    EXPECT_EQ(h, 4);
}

TEST(PictureFiles, DamagedFilesOfEveryFormatFailCleanly) {
    TempFolder folder;
    for (const Sample& s : Samples(folder)) {
        KImage image;
        // Each sample is damaged four ways: its first third, its first 10 bytes, its first 8 bytes
        // XORed with 0x5a, and no data at all. The 43-byte GIF, for example, is cut to 14 bytes.
        std::vector<uint8_t> cut(s.bytes.begin(), s.bytes.begin() + s.bytes.size() / 3);
        EXPECT_FALSE(DecodeImageMemory(s.name, cut.data(), cut.size(), &image)) << s.name;
        std::vector<uint8_t> header(s.bytes.begin(), s.bytes.begin() + 10);
        EXPECT_FALSE(DecodeImageMemory(s.name, header.data(), header.size(), &image)) << s.name;
        std::vector<uint8_t> scrambled = s.bytes;
        // XOR with 0x5a changes every one of the leading bytes, so the header no longer reads as
        // that format.
        for (size_t i = 0; i < 8 && i < scrambled.size(); ++i) scrambled[i] ^= 0x5a;
        EXPECT_FALSE(DecodeImageMemory(s.name, scrambled.data(), scrambled.size(), &image))
            << s.name;
        EXPECT_FALSE(DecodeImageMemory(s.name, nullptr, 0, &image)) << s.name;
    }
    KImage image;
    EXPECT_FALSE(DecodeImageFile("/nonexistent/picture.png", &image));
}

// The JPEG decoder draws a cut-short picture's missing part grey without a word; the PNG
// decoder may give a picture before its end chunk. Wherever the file is cut, it is refused.
TEST(PictureFiles, APictureCutShortAnywhereIsRefused) {
    TempFolder folder;
    for (const Sample& s : Samples(folder)) {
        std::string name = s.name;
        if (name != "a.jpg" && name != "a.png" && name != "a.tga") continue;
        // Cut points step by one up to 16, then by 1 + size / 16: 16, 18, 20 … 32, 35. Every small
        // cut is tried while a large file stays at a few hundred cases; the full size itself is
        // never reached inside the loop.
        for (size_t size = 1; size < s.bytes.size(); size += 1 + size / 16) {
            std::string problem;
            EXPECT_FALSE(CheckImageData(s.name, s.bytes.data(), size, &problem)) << name << size;
            // A refusal must also say why.
            EXPECT_FALSE(problem.empty());
            KImage image;
            EXPECT_FALSE(DecodeImageMemory(s.name, s.bytes.data(), size, &image)) << name << size;
        }
        // The whole file must pass the check, and a null problem pointer must be accepted.
        EXPECT_TRUE(CheckImageData(s.name, s.bytes.data(), s.bytes.size(), nullptr)) << name;
    }
    std::string problem;
    EXPECT_FALSE(CheckImageFile(folder.File("none.jpg").c_str(), &problem));
    // A file that does not exist is reported with the word "missing" in its problem text.
    EXPECT_NE(problem.find("missing"), std::string::npos) << problem;
}

// Random damage to valid files of every format: each decode either succeeds within the
// size cap or fails; the sanitizers catch anything worse. Bounded to a few thousand cases.
TEST(PictureFiles, RandomlyDamagedFilesNeverCrashTheDecoders) {
    TempFolder folder;
    // A fixed seed makes the same damage happen on every run, so a failing case can be reproduced.
    std::mt19937 random(20261208);
    int decoded = 0, refused = 0;
    for (const Sample& s : Samples(folder)) {
        for (int round = 0; round < 400; ++round) {
            std::vector<uint8_t> bytes = s.bytes;
            int changes = 1 + static_cast<int>(random() % 8);
            for (int c = 0; c < changes; ++c) {
                // The vector never becomes empty: the truncation below keeps at + 1 ≥ 1 bytes, so
                // the next modulo always has a nonzero divisor and an index in range.
                size_t at = random() % bytes.size();
                switch (random() % 4) {
                    case 0: bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8)); break;
                    case 1: bytes[at] = static_cast<uint8_t>(random()); break;
                    case 2: bytes[at] = 0xff; break;
                    // Truncation drops everything after the chosen byte, so later changes in the
                    // same round fall within the shorter file.
                    default: bytes.resize(at + 1); break;
                }
            }
            KImage image;
            if (DecodeImageMemory(s.name, bytes.data(), bytes.size(), &image)) {
                ++decoded;
                EXPECT_LE(image.width, MAX_IMAGE_SIDE);
                // A successful decode must give exactly width × height pixels, with no short or
                // overlong buffer.
                EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height);
            } else {
                ++refused;
                // A refusal must not leave partly decoded pixels behind.
                EXPECT_TRUE(image.pixels.empty());
            }
        }
    }
    EXPECT_GT(refused, 0);
    // Five samples at 400 rounds each is 2000 decodes, each counted exactly once.
    EXPECT_EQ(decoded + refused, 5 * 400);
}

// A parameterized fixture: the macro at the end instantiates each TEST_P below once for each
// renderer, and frame reading and clearing come from RendererTest.
class PictureFileTest : public RendererTest {};

TEST_P(PictureFileTest, PngAlphaIsKeptOrDroppedByWithAlpha) {
    TempFolder folder;
    std::vector<uint32_t> pixels = TestPixels();
    std::string path = folder.File("panel.png");
    ASSERT_TRUE(WriteImageFile(path.c_str(), FRAME_PNG, pixels.data(), 16, 8));
    std::unique_ptr<KGraphicBase> picture(CreateGraphic());
    ASSERT_TRUE(picture->LoadImageFile(path.c_str(), true, true));
    picture->DrawRegionBlended(0, 0, 16, 8, 10, 10);
    // The picture is drawn at (10, 10), so frame x = 22 is picture column 12, in the green half:
    // alpha 64 over black leaves green near 64.
    EXPECT_NEAR(At(22, 12).g, 64, 2); // a quarter of the green over black
    // Loaded again with alpha dropped, the same green draws fully opaque.
    ASSERT_TRUE(picture->LoadImageFile(path.c_str(), true, false));
    picture->DrawRegionBlended(0, 0, 16, 8, 10, 30);
    EXPECT_EQ(At(22, 32).g, 255); // opaque
    EXPECT_EQ(At(12, 32).r, 255);
}

TEST_P(PictureFileTest, AFailedLoadLeavesAnEmptyPictureThatDrawsNothing) {
    TempFolder folder;
    std::string path = folder.File("broken.png");
    WriteBytes(path, {0x89, 'P', 'N', 'G', 1, 2, 3});
    std::unique_ptr<KGraphicBase> picture(CreateGraphic());
    std::vector<uint32_t> pixels = TestPixels();
    std::string good = folder.File("good.tga");
    ASSERT_TRUE(WriteImageFile(good.c_str(), FRAME_TGA, pixels.data(), 16, 8));
    // A good picture is loaded first, so the failed load must also clear a picture that was
    // already loaded.
    ASSERT_TRUE(picture->LoadImageFile(good.c_str(), true, true));
    EXPECT_FALSE(picture->LoadImageFile(path.c_str(), true, true));
    EXPECT_FALSE(picture->Loaded());
    EXPECT_EQ(picture->ImageWidth(), 0.0f);
    std::vector<uint32_t> before = Frame();
    picture->DrawRegion(0, 0, 16, 8, 10, 10);
    picture->DrawRegionBlendedTransformed(0, 0, 16, 8, 10, 10, 30, 2, 1, false, false);
    // Neither plain nor transformed drawing of the empty picture may change a single pixel.
    EXPECT_EQ(Frame(), before);
    EXPECT_FALSE(picture->LoadImageFile("no/such/file.png", true, true));
}

TEST_P(PictureFileTest, AKeySampleMakesThatColourTransparent) {
    TempFolder folder;
    // The picture is 4 wide, so index 6 is column 2 of row 1.
    std::vector<uint32_t> pixels(16, 0xff0000ffu); // blue, with one white pixel
    pixels[6] = 0xffffffffu;
    std::string path = folder.File("keyed.bmp");
    ASSERT_TRUE(WriteImageFile(path.c_str(), FRAME_BMP, pixels.data(), 4, 4));
    std::unique_ptr<KGraphicBase> picture(CreateGraphic());
    // The key colour is sampled at (0, 0), which is blue, so every blue pixel becomes transparent.
    ASSERT_TRUE(picture->LoadImageKeyed(path.c_str(), 0, 0));
    Clear(1, 0, 0);
    picture->DrawRegionBlended(0, 0, 4, 4, 10, 10);
    EXPECT_EQ(At(10, 10).r, 255); // the key colour shows the frame
    EXPECT_EQ(At(10, 10).b, 0);
    // The picture's column 2, row 1 lands at frame (12, 11).
    EXPECT_EQ(At(12, 11).b, 255); // the white pixel stays
}

TEST_P(PictureFileTest, AMaskGivesTheAlpha) {
    TempFolder folder;
    std::vector<uint32_t> colour(16, 0xffff0000u), mask(16, 0xff000000u);
    // The first 8 of 16 mask pixels are the top two rows of the 4 × 4 picture; the black rows
    // below give zero alpha.
    for (int i = 0; i < 8; ++i) mask[i] = 0xffffffffu; // top half opaque
    std::string c = folder.File("c.tga"), m = folder.File("m.tga");
    ASSERT_TRUE(WriteImageFile(c.c_str(), FRAME_TGA, colour.data(), 4, 4));
    ASSERT_TRUE(WriteImageFile(m.c_str(), FRAME_TGA, mask.data(), 4, 4));
    std::unique_ptr<KGraphicBase> picture(CreateGraphic());
    ASSERT_TRUE(picture->LoadImageWithMask(c.c_str(), m.c_str(), true));
    picture->DrawRegionBlended(0, 0, 4, 4, 10, 10);
    EXPECT_EQ(At(10, 10).r, 255);
    // Frame (10, 13) is the picture's row 3, fully masked, so no red shows there.
    EXPECT_EQ(At(10, 13).r, 0);
}

INSTANTIATE_FOR_BOTH_RENDERERS(PictureFileTest);
