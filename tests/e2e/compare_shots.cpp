// SPDX-License-Identifier: GPL-3.0-or-later
/** @file compare_shots.cpp e2e-compare-shots GL_DIR SOFT_DIR: the shots of one script from the
 *  two renderers are the same pictures, name for name, within the test card's tolerance.
 *  A shot taken after the script's `mask X1 Y1 X2 Y2` has NAME.mask beside it: inside that
 *  rectangle the renderers draw differently by design (the overview's 3D boxer against his
 *  flat portrait), so those pixels are left out; every other pixel is compared. */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/image_load.h"
#include "tests/frame_match.h"

namespace {

constexpr int SKIPPED = 77;

std::set<std::string> ShotNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
        if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
    return names;
}

struct Mask {
    bool present = false;
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool operator==(const Mask&) const = default;
};

// NAME.mask beside the shot NAME.png; false when it is there and cannot be read.
bool ReadMask(const std::filesystem::path& shot, Mask* mask) {
    std::filesystem::path file = shot;
    file.replace_extension(".mask");
    *mask = Mask{};
    std::ifstream in(file);
    if (!in) return true;
    mask->present = true;
    return static_cast<bool>(in >> mask->x1 >> mask->y1 >> mask->x2 >> mask->y2) &&
           mask->x1 <= mask->x2 && mask->y1 <= mask->y2;
}

// The masked pixels of both pictures made equal, so only the rest is compared.
void ApplyMask(const Mask& mask, KImage* a, KImage* b) {
    if (!mask.present) return;
    for (KImage* image : {a, b}) {
        for (int y = std::max(0, mask.y1); y <= mask.y2 && y < image->height; ++y)
            for (int x = std::max(0, mask.x1); x <= mask.x2 && x < image->width; ++x)
                image->pixels[size_t(y) * size_t(image->width) + size_t(x)] = 0;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e-compare-shots GL_DIR SOFT_DIR\n");
        return 2;
    }
    std::filesystem::path gl = argv[1], soft = argv[2];
    std::set<std::string> softShots = ShotNames(soft), glShots = ShotNames(gl);
    if (softShots.empty()) {
        std::fprintf(stderr, "%s holds no shots: the software run wrote none\n", argv[2]);
        return 1;
    }
    if (glShots.empty()) {
        std::printf("no OpenGL shots (no OpenGL window here): skipped\n");
        return SKIPPED;
    }
    int failures = 0;
    for (const std::string& name : softShots) {
        if (!glShots.count(name)) {
            std::fprintf(stderr, "%s: only the software run wrote it\n", name.c_str());
            ++failures;
            continue;
        }
        KImage a, b;
        if (!DecodeImageFile((gl / name).c_str(), &a) ||
            !DecodeImageFile((soft / name).c_str(), &b)) {
            std::fprintf(stderr, "%s: cannot be read back\n", name.c_str());
            ++failures;
            continue;
        }
        Mask glMask, softMask;
        if (!ReadMask(gl / name, &glMask) || !ReadMask(soft / name, &softMask) ||
            !(glMask == softMask)) {
            std::fprintf(stderr, "%s: its two masks are unreadable or disagree\n", name.c_str());
            ++failures;
            continue;
        }
        if (a.width == b.width && a.height == b.height) ApplyMask(softMask, &a, &b);
        if (softMask.present)
            std::printf("%s: (%d, %d)-(%d, %d) left out\n", name.c_str(), softMask.x1, softMask.y1,
                        softMask.x2, softMask.y2);
        FrameDifference d = CompareFrames(a.pixels, a.width, a.height, b.pixels, b.width, b.height);
        if (!d.sameSize) {
            std::fprintf(stderr, "%s: %dx%d from OpenGL, %dx%d from the software renderer\n",
                         name.c_str(), a.width, a.height, b.width, b.height);
            ++failures;
        } else if (!d.Matches()) {
            std::fprintf(stderr,
                         "%s: %d pixels differ by more than %d (at most %d may), largest %d\n",
                         name.c_str(), d.pixelsBeyond, FRAME_MATCH_CHANNEL_LEVELS,
                         FRAME_MATCH_PIXELS_BEYOND, d.largest);
            ++failures;
        } else {
            std::printf("%s: %d pixels beyond %d, largest difference %d\n", name.c_str(),
                        d.pixelsBeyond, FRAME_MATCH_CHANNEL_LEVELS, d.largest);
        }
    }
    for (const std::string& name : glShots)
        if (!softShots.count(name)) {
            std::fprintf(stderr, "%s: only the OpenGL run wrote it\n", name.c_str());
            ++failures;
        }
    return failures == 0 ? 0 : 1;
}
