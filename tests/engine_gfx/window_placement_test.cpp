// SPDX-License-Identifier: GPL-3.0-or-later
/** @file window_placement_test.cpp Where the frame shows in the window, smooth or by whole
 *  multiples, in both renderers; and which kept window places a desktop can still show. */
#include <SDL2/SDL.h>

#include "engine/input.h"
#include "tests/engine_gfx/gfx_fixture.h"

namespace {

class WindowPlacementTest : public RendererTest {};

bool SameRect(const FrameRect& a, const FrameRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

TEST(FrameScaling, IntegerScalingTakesTheLargestWholeMultipleThatFits) {
    // Room for two and a bit frames each way: two, centred.
    const FrameRect sharp = ScaledFrameRect(1700, 1300, 800, 600, FRAME_SCALING_INTEGER);
    EXPECT_EQ(sharp.width, 2 * 800);
    EXPECT_EQ(sharp.height, 2 * 600);
    EXPECT_EQ(sharp.x, (1700 - 2 * 800) / 2);
    EXPECT_EQ(sharp.y, (1300 - 2 * 600) / 2);
    // The narrower side decides: three frames high fit, but only one wide.
    const FrameRect narrow = ScaledFrameRect(1000, 1900, 800, 600, FRAME_SCALING_INTEGER);
    EXPECT_EQ(narrow.width, 800);
    EXPECT_EQ(narrow.height, 600);
    // Smooth scaling fills the same window as far as the aspect allows.
    EXPECT_TRUE(SameRect(ScaledFrameRect(1700, 1300, 800, 600, FRAME_SCALING_SMOOTH),
                         LetterboxRect(1700, 1300, 800, 600)));
    // A window smaller than the frame holds no whole multiple: the frame shrinks as smooth does.
    EXPECT_TRUE(SameRect(ScaledFrameRect(500, 300, 800, 600, FRAME_SCALING_INTEGER),
                         LetterboxRect(500, 300, 800, 600)));
}

TEST(KeptWindowPlaces, OnlyAPlaceADisplayShowsIsTaken) {
    // Two displays side by side, the second one higher than the first.
    const FrameRect displays[2] = {{0, 0, 1920, 1080}, {1920, -200, 1280, 1024}};
    auto fits = [&](int x, int y, int w, int h) {
        return GeometryFitsDisplays({x, y, w, h}, displays, 2, 200, 150);
    };
    EXPECT_TRUE(fits(100, 80, 800, 600));
    EXPECT_TRUE(fits(2000, -150, 800, 600)); // on the second display
    EXPECT_TRUE(fits(1900, 500, 800, 600));  // across both, the top edge on each
    EXPECT_FALSE(fits(5000, 100, 800, 600)); // right of every display
    EXPECT_FALSE(fits(100, -900, 800, 600)); // its top above the first display
    EXPECT_FALSE(fits(-780, 100, 800, 600)); // only a sliver of the top edge shows
    EXPECT_FALSE(fits(100, 80, 0, 600));     // no width
    EXPECT_FALSE(fits(100, 80, 120, 90));    // smaller than the window may be made
    EXPECT_FALSE(fits(0, 0, 16000, 600));    // wider than all displays together
    EXPECT_FALSE(GeometryFitsDisplays({100, 80, 800, 600}, displays, 0, 200, 150)); // none
}

TEST_P(WindowPlacementTest, TheScalingModePlacesTheFrameAndMapsThePointerBack) {
    ResizeWindow(*window, 1700, 1300);
    int w, h;
    SDL_GetWindowSize(window->WindowHandle(), &w, &h);
    if (w != 1700 || h != 1300) GTEST_SKIP() << "this video driver keeps the window size";
    EXPECT_TRUE(SameRect(window->FramePlacement(), LetterboxRect(1700, 1300, 800, 600)));
    window->SetFrameScaling(FRAME_SCALING_INTEGER);
    EXPECT_EQ(window->FrameScalingMode(), FRAME_SCALING_INTEGER);
    const FrameRect sharp = window->FramePlacement();
    EXPECT_TRUE(SameRect(sharp, ScaledFrameRect(1700, 1300, 800, 600, FRAME_SCALING_INTEGER)));
    EXPECT_TRUE(window->PresentIsSharp(sharp));
    // Each frame pixel covers two by two window pixels from the bar's edge.
    window->InjectPointerMove(sharp.x + 2 * 123 + 1, sharp.y + 2 * 45 + 1, false);
    EXPECT_EQ(MouseX(), 123);
    EXPECT_EQ(MouseY(), 45);
    // Presenting in either mode leaves the frame itself as drawn.
    Clear(0, 1, 0);
    window->PresentFrame(false, false);
    EXPECT_EQ(At(0, 0).g, 255);
    window->SetFrameScaling(FRAME_SCALING_SMOOTH);
    EXPECT_FALSE(window->PresentIsSharp(window->FramePlacement()));
    window->PresentFrame(false, false);
    EXPECT_EQ(At(799, 599).g, 255);
}

TEST_P(WindowPlacementTest, AKeptPlaceIsTakenBackAndOneOffTheDisplaysRefused) {
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    WindowGeometry kept;
    kept.x = display.x + 40;
    kept.y = display.y + 30;
    kept.width = 640;
    kept.height = 480;
    ASSERT_TRUE(window->RestoreWindowedGeometry(kept));
    WindowGeometry now;
    ASSERT_TRUE(window->WindowedGeometry(&now));
    EXPECT_EQ(now.width, 640);
    EXPECT_EQ(now.height, 480);
    EXPECT_EQ(now.x, kept.x);
    EXPECT_EQ(now.y, kept.y);

    WindowGeometry away = kept;
    away.x = display.x + display.w + 5000;
    EXPECT_FALSE(window->RestoreWindowedGeometry(away));
    WindowGeometry huge = kept;
    huge.width = 1000000;
    EXPECT_FALSE(window->RestoreWindowedGeometry(huge));
    ASSERT_TRUE(window->WindowedGeometry(&now));
    EXPECT_EQ(now.x, kept.x); // the refused places changed nothing
    EXPECT_EQ(now.width, 640);

    // Fullscreen and back: the window returns to the place it had.
    window->SwitchFullScreen(true);
    ASSERT_TRUE(window->WindowedGeometry(&now));
    EXPECT_EQ(now.width, 640);
    window->SwitchFullScreen(false);
    int w, h;
    SDL_GetWindowSize(window->WindowHandle(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
}

INSTANTIATE_FOR_BOTH_RENDERERS(WindowPlacementTest);
