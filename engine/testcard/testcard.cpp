// SPDX-License-Identifier: GPL-3.0-or-later
/** @file testcard.cpp engine-testcard: draws the test card with one renderer and saves
 *  the frame, so the renderers can be compared picture to picture. */
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/image_write.h"
#include "engine/testcard/testcard_scene.h"
#include "engine/window.h"

namespace {

// Returns 2 so that callers can hand the result straight back as the exit status of a usage error.
int Usage() {
    std::fprintf(stderr, "usage: engine-testcard --renderer gl|soft --out FILE.png\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string renderer, out;
    // Options are read in pairs. An option given last with no value, or any other argument, ends
    // the run through Usage with status 2; --help prints the same text but exits with 0.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--renderer") == 0 && i + 1 < argc)
            renderer = argv[++i];
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            out = argv[++i];
        else if (std::strcmp(argv[i], "--help") == 0) {
            Usage();
            return 0;
        } else
            return Usage();
    }
    // Both options are required, and the renderer must be exactly "gl" or "soft".
    if ((renderer != "gl" && renderer != "soft") || out.empty()) return Usage();
    std::unique_ptr<KDisplayWindow> window(CreateDisplayWindow(renderer == "gl", false));
    if (!window || !window->OpenGameWindow(800, 600, 32, true, "Korvanta test card")) {
        std::fprintf(stderr, "engine-testcard: no %s window could be opened\n", renderer.c_str());
        return 1;
    }
    DrawTestCard(window.get());
    int format = FRAME_PNG;
    // Only a lowercase ".tga" ending with at least one character before it picks TGA, so
    // "shot.TGA" and a bare ".tga" are both written as PNG.
    if (out.size() > 4 && out.compare(out.size() - 4, 4, ".tga") == 0) format = FRAME_TGA;
    // A width and height of 0 save the frame at its own size.
    if (!window->SaveFrameToFile(out.c_str(), format, 0, 0)) {
        std::fprintf(stderr, "engine-testcard: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
