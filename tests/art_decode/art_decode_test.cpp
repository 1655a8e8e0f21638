// SPDX-License-Identifier: GPL-3.0-or-later
/** @file art_decode_test.cpp Every picture in the art's region table decodes through the
 *  engine's own picture loader at the size the table gives it. */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/image_load.h"

namespace {

struct PictureSize {
    std::string name;
    int width;
    int height;
};

// The "size" rows of tools/art/regions.tsv: one per picture under data/gfx.
std::vector<PictureSize> TablePictures() {
    std::vector<PictureSize> pictures;
    // A table that cannot be opened yields no rows, so the vector comes back empty and the first
    // test fails its size check.
    std::ifstream table(std::string(KORVANTA_SOURCE_DIR) + "/tools/art/regions.tsv");
    std::string line;
    while (std::getline(table, line)) {
        // Blank lines and lines starting with '#' are skipped.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        std::string picture, name, x, y, w, h;
        if (!std::getline(cells, picture, '\t') || !std::getline(cells, name, '\t')) continue;
        // Only "size" rows are kept, and names holding '%' are skipped, so each row left names one
        // file.
        if (name != "size" || picture.find('%') != std::string::npos) continue;
        // x and y are read only to step past them; w and h are kept, and stoi throws on a cell
        // that is not a number.
        std::getline(cells, x, '\t');
        std::getline(cells, y, '\t');
        std::getline(cells, w, '\t');
        std::getline(cells, h, '\t');
        pictures.push_back({picture, std::stoi(w), std::stoi(h)});
    }
    return pictures;
}

std::string GfxPath(const std::string& name) {
    return std::string(KORVANTA_SOURCE_DIR) + "/data/gfx/" + name;
}

bool EndsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

} // namespace

TEST(ArtDecode, EveryTablePictureDecodesAtItsSize) {
    std::vector<PictureSize> pictures = TablePictures();
    ASSERT_GT(pictures.size(), 100u) << "the region table was not found or is nearly empty";
    for (const PictureSize& p : pictures) {
        SCOPED_TRACE(p.name);
        KImage image;
        ASSERT_TRUE(DecodeImageFile(GfxPath(p.name).c_str(), &image));
        EXPECT_EQ(image.width, p.width);
        EXPECT_EQ(image.height, p.height);
        // The cast comes before the multiply, so width times height is done in size_t.
        EXPECT_EQ(image.pixels.size(), static_cast<size_t>(p.width) * p.height);
    }
}

TEST(ArtDecode, BlendedPicturesKeepTheirTransparency) {
    for (const PictureSize& p : TablePictures()) {
        // Only .png and .tga pictures are checked for transparency; other formats are skipped.
        if (!EndsWith(p.name, ".png") && !EndsWith(p.name, ".tga")) continue;
        SCOPED_TRACE(p.name);
        KImage image;
        ASSERT_TRUE(DecodeImageFile(GfxPath(p.name).c_str(), &image));
        ASSERT_TRUE(image.hasAlpha);
        bool clear = false;
        // Alpha is the top byte of each pixel; one pixel with alpha 0 is enough.
        for (uint32_t px : image.pixels) clear = clear || (px >> 24) == 0;
        EXPECT_TRUE(clear) << "no transparent pixel";
    }
}

TEST(ArtDecode, SpriteSheetsAreWholeFramesWide) {
    // the frame rule takes width / frame width frames a row; a ragged edge would shift rows
    KImage boxers, down;
    ASSERT_TRUE(DecodeImageFile(GfxPath("BOXERS.png").c_str(), &boxers));
    ASSERT_TRUE(DecodeImageFile(GfxPath("DOWN.png").c_str(), &down));
    // Frames are 125 by 125 in BOXERS.png and 160 by 260 in DOWN.png; besides dividing evenly, the
    // sheets must hold at least 52 and 16 frames.
    EXPECT_EQ(boxers.width % 125, 0);
    EXPECT_EQ(boxers.height % 125, 0);
    EXPECT_GE((boxers.width / 125) * (boxers.height / 125), 52);
    EXPECT_EQ(down.width % 160, 0);
    EXPECT_EQ(down.height % 260, 0);
    EXPECT_GE((down.width / 160) * (down.height / 260), 16);
}
