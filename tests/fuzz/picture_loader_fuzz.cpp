// SPDX-License-Identifier: GPL-3.0-or-later
/** @file picture_loader_fuzz.cpp libFuzzer target: any bytes as a picture file of each
 *  format, through the decoder the name picks, into a picture of the software renderer
 *  and onto a small frame. A refused file must leave nothing behind; an accepted one must
 *  be a picture of a sane size whose every pixel is there. */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/graphic.h"
#include "engine/graphic_soft.h"
#include "engine/image_load.h"

namespace {

// KORVANTA_FUZZ_FORMAT=png|jpg|tga|bmp|gif keeps the run on one decoder; unset, every
// input goes through all five.
const char* const names[] = {"fuzz.png", "fuzz.jpg", "fuzz.tga", "fuzz.bmp", "fuzz.gif"};
constexpr int NAME_COUNT = 5;
static_assert(sizeof(names) / sizeof(names[0]) == NAME_COUNT);

int OnlyName() {
    static const int only = [] {
        const char* format = std::getenv("KORVANTA_FUZZ_FORMAT");
        if (!format) return -1;
        for (int i = 0; i < NAME_COUNT; ++i)
            if (std::strcmp(names[i] + 5, format) == 0) return i;
        std::abort(); // a misspelt format would quietly fuzz nothing
    }();
    return only;
}

void CheckOne(const char* name, const uint8_t* data, size_t size) {
    KImage image;
    if (!DecodeImageMemory(name, data, size, &image)) {
        if (image.width != 0 || image.height != 0 || !image.pixels.empty()) std::abort();
        return;
    }
    if (image.width <= 0 || image.height <= 0 || image.width > MAX_IMAGE_SIDE ||
        image.height > MAX_IMAGE_SIDE)
        std::abort();
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height) std::abort();
    if (!image.hasAlpha)
        for (uint32_t p : image.pixels)
            if ((p >> 24) != 0xff) std::abort();
    // Small pictures go on through the picture and a few draws; large ones would only
    // make each run slow without reaching anything new.
    if (image.width > 512 || image.height > 512) return;
    static KSoftFrame frame;
    if (frame.pixels.empty()) {
        SetOpenGLRenderer(false);
        SetScreenSize(64, 48, 32);
        frame.Resize(64, 48);
        SetSoftFrame(&frame);
    }
    std::unique_ptr<KGraphicBase> picture(CreateGraphic());
    if (!picture->LoadImageFromMemory(name, data, size, true, true)) std::abort();
    if (picture->ImageWidth() != image.width || picture->ImageHeight() != image.height)
        std::abort();
    float w = picture->ImageWidth(), h = picture->ImageHeight();
    picture->DrawRegion(0, 0, w, h, -3, -2);
    picture->DrawRegionBlendedTransformed(0, 0, w, h, 5, 4, 33, 0.7f, 0.8f, true, false);
    picture->SetSmoothFiltering(true);
    picture->DrawRegionStretched(0, 0, w, h, 0, 0, 64, 48, 0.5f, 0, false, true, 0, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int only = OnlyName();
    for (int i = 0; i < NAME_COUNT; ++i)
        if (only < 0 || only == i) CheckOne(names[i], data, size);
    return 0;
}
