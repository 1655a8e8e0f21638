// SPDX-License-Identifier: GPL-3.0-or-later
/** @file overlay_drawing_test.cpp The popup, the manager panel and the options screen drawn
 *  by the software renderer into a headless window: each stays in its place, shows the
 *  picture of its own message and marks the row under the pointer. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/font.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/ui/message_popup.h"
#include "game/ui/overlays.h"
#include "game/ui/picture_slots.h"
#include "game/screens/screens.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/world/interface_texts.h"
#include "game/world/world.h"

namespace {

// One pixel's colour split into its three channels as plain ints. Black compares all three with
// zero, which is what a cleared frame holds wherever nothing was drawn.
struct Rgb {
    int r, g, b;
    bool Black() const { return r == 0 && g == 0 && b == 0; }
};

// Opens an 800x600 headless window, the small font, the interface texts and the pictures the
// overlays draw. It also zeroes world.message and world.managerPanelOpen before and after each
// test, so a popup or panel left open by one test never shows in the next.
class OverlayDrawing : public testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a video driver already set in the environment; only when none
        // is set is SDL pointed at its offscreen driver, so no display is needed.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(false, false));
        ASSERT_TRUE(window);
        // The 800x600 size has to match the fixed stride of 800 and the 600 rows that At,
        // DrawnOutside and TextPixels assume.
        ASSERT_TRUE(window->OpenGameWindow(800, 600, 32, true, "overlays"));
        window->SetFrameRateLimit(-1);
        font = std::make_unique<KBitmapFont>("data/gfx/tinyfont.png", smallGlyphs);
        // shellObjects.smallFont only borrows the fixture's font, so TearDown clears it before the
        // font is reset and nothing is left pointing at a freed font.
        shellObjects.smallFont = font.get();
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
        // Each load is asserted, so a missing picture file fails setup instead of showing up later
        // as an unexplained pixel mismatch.
        ASSERT_TRUE(LoadPicture(25, "data/gfx/window1.png", 0));
        ASSERT_TRUE(LoadPicture(6, "data/gfx/menu.jpg", 0));
        ASSERT_TRUE(LoadPicture(16, "data/gfx/LOADSAVE.jpg", 0));
        ASSERT_TRUE(LoadPicture(3, "data/gfx/SKILLPOINT.png", 0));
        world.message = 0;
        world.managerPanelOpen = 0;
    }
    void TearDown() override {
        FreePictures();
        shellObjects.smallFont = nullptr;
        font.reset();
        window.reset();
        world.message = 0;
        world.managerPanelOpen = 0;
    }

    // Every check below relies on this: after clearing to black, any non-black pixel can only come
    // from the overlay drawn next.
    void ClearBlack() {
        window->SetBackgroundColor(0, 0, 0, 1);
        window->SetView(0, 0, 0, 1, true);
    }
    std::vector<uint32_t> Frame() {
        std::vector<uint32_t> pixels;
        // A failed read is recorded as a test failure here, and the vector is still returned to
        // the caller.
        EXPECT_TRUE(window->ReadFrame(&pixels));
        return pixels;
    }
    static Rgb At(const std::vector<uint32_t>& frame, int x, int y) {
        // Row-major with a stride of 800. Red sits in bits 16-23, green in 8-15 and blue in 0-7,
        // so 0x00FF8000 gives (255, 128, 0).
        uint32_t p = frame[static_cast<size_t>(y) * 800 + x];
        return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
    }
    // Whether anything but black lies outside the rectangle (inclusive).
    static bool DrawnOutside(const std::vector<uint32_t>& frame, int x1, int y1, int x2, int y2) {
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                // Skips the rectangle. When x2 < x1 the rectangle is empty and the whole frame is
                // checked, which is how the closed-panel test asks for an entirely black frame.
                if (x >= x1 && x <= x2 && y >= y1 && y <= y2) continue;
                if (!At(frame, x, y).Black()) return true;
            }
        }
        return false;
    }
    // How many bright, nearly white pixels (text) lie in the rectangle.
    static int TextPixels(const std::vector<uint32_t>& frame, int x1, int y1, int x2, int y2) {
        int count = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                Rgb c = At(frame, x, y);
                // All three channels must exceed 180. (200, 190, 185) counts as text, while (255,
                // 180, 255) does not, because green is not above 180; tinted panel pixels stay out
                // of the count.
                if (c.r > 180 && c.g > 180 && c.b > 180) ++count;
            }
        return count;
    }

    std::unique_ptr<KDisplayWindow> window;
    std::unique_ptr<KBitmapFont> font;
};

TEST_F(OverlayDrawing, ThePopupStaysInItsFrameWithItsLinesBesideTheEventPicture) {
    world.message = 17;
    world.eventSlot = 0;
    world.manager.stable[0] = 5;
    ClearBlack();
    DrawMessagePopup();
    std::vector<uint32_t> frame = Frame();
    // The whole popup, background included, must stay within its inclusive POPUP_ bounds.
    EXPECT_FALSE(DrawnOutside(frame, POPUP_LEFT, POPUP_TOP, POPUP_RIGHT, POPUP_BOTTOM));
    // Point (400, 320) lies inside the panel; a non-black value there shows the background was
    // filled and not only outlined.
    EXPECT_FALSE(At(frame, 400, 320).Black()) << "the panel is filled";
    // More than 50 near-white pixels in the box right of the picture stand for the text lines
    // drawn beside it.
    EXPECT_GT(TextPixels(frame, 360, 278, 500, 345), 50) << "the lines beside the picture";
    // The slot is checked after drawing, so this shows that drawing the popup is what fills
    // POPUP_PICTURE_SLOT, at 150x110.
    ASSERT_TRUE(PictureLoaded(POPUP_PICTURE_SLOT));
    EXPECT_EQ(pictureSlots[POPUP_PICTURE_SLOT].width, 150);
    EXPECT_EQ(pictureSlots[POPUP_PICTURE_SLOT].height, 110);
}

TEST_F(OverlayDrawing, EachEventShowsItsOwnPicture) {
    std::vector<Rgb> centres;
    // Message 15 is drawn again last, so the third draw shows whether the first picture comes
    // back.
    for (int message : {15, 17, 15}) {
        world.message = static_cast<int16_t>(message);
        ClearBlack();
        DrawMessagePopup();
        std::vector<uint32_t> frame = Frame();
        // The sum over the picture's middle tells one picture from another.
        Rgb sum{0, 0, 0};
        // Samples every fifth pixel of a 120x70 box: 24 columns times 14 rows gives 336 pixels.
        // Each channel sum is at most 336 * 255 = 85680, which fits an int easily.
        for (int y = 300; y < 370; y += 5)
            for (int x = 220; x < 340; x += 5) {
                Rgb c = At(frame, x, y);
                sum.r += c.r;
                sum.g += c.g;
                sum.b += c.b;
            }
        centres.push_back(sum);
    }
    auto same = [](Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    EXPECT_FALSE(same(centres[0], centres[1])) << "a new event brings its own picture";
    EXPECT_TRUE(same(centres[0], centres[2])) << "and the first comes back with its message";
}

TEST_F(OverlayDrawing, TheManagerPanelShowsOnePointPerAttributeValue) {
    world.managerPanelOpen = 1;
    // All attributes start at 2, so scouting is the only value that differs between the two frames
    // compared.
    for (int16_t& a : world.manager.attributes) a = 2;
    auto panelWithScouting = [&](int value) {
        world.manager.attributes[ATTRIBUTE_SCOUTING] = static_cast<int16_t>(value);
        ClearBlack();
        DrawManagerPanel();
        return Frame();
    };
    std::vector<uint32_t> three = panelWithScouting(3);
    std::vector<uint32_t> four = panelWithScouting(4);
    // (222, 203)-(611, 332) are the panel's inclusive bounds on screen.
    EXPECT_FALSE(DrawnOutside(four, 222, 203, 611, 332));
    auto same = [](Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    // The right part of the fourth point, past where the third one ends, at row y 247.
    const int fourthX = 337 + 3 * 12 + 14, fifthX = 337 + 4 * 12 + 14, y = 247 + 8;
    // At x 387 the pixel must differ between scouting 3 and scouting 4; at x 399 it must not.
    EXPECT_FALSE(same(At(three, fourthX, y), At(four, fourthX, y))) << "a fourth point";
    EXPECT_TRUE(same(At(three, fifthX, y), At(four, fifthX, y))) << "and no fifth";
    // The other rows do not change with scouting.
    EXPECT_TRUE(same(At(three, fourthX - 12, 229 + 8), At(four, fourthX - 12, 229 + 8)));

    // A value beyond the panel's width still stays inside the panel.
    std::vector<uint32_t> huge = panelWithScouting(30000);
    // 30000 still fits the int16_t field, so the drawing itself has to keep the points within the
    // panel.
    EXPECT_FALSE(DrawnOutside(huge, 222, 203, 611, 332));

    // A closed panel draws nothing.
    world.managerPanelOpen = 0;
    ClearBlack();
    DrawManagerPanel();
    // The empty rectangle (0, 0, -1, -1) makes DrawnOutside scan every pixel.
    EXPECT_FALSE(DrawnOutside(Frame(), 0, 0, -1, -1));
}

TEST_F(OverlayDrawing, TheOptionsListMarksTheRowUnderThePointer) {
    // The shell is set to the options screen, reached from the title, with no row hovered, before
    // EnterOptionsScreen runs.
    shell.screen = SCREEN_OPTIONS;
    shell.previousScreen = SCREEN_TITLE;
    shell.hovered = 0;
    EnterOptionsScreen();
    // Red minus the mean of green and blue. For example (200, 80, 60) gives 200 - 70 = 130, and
    // grey gives 0.
    auto redness = [](Rgb c) { return c.r - (c.g + c.b) / 2; };
    SetMousePosition(600, 500); // away from the list
    ClearBlack();
    DrawOptionsScreen();
    std::vector<uint32_t> plain = Frame();
    // Rows are taken as 20 pixels apart from y 149, so y 232 lies 3 pixels into row 4.
    SetMousePosition(400, 149 + 20 * 4 + 3);
    ClearBlack();
    DrawOptionsScreen();
    std::vector<uint32_t> hovered = Frame();
    // Row 4 turns redder; row 3 keeps its colour. x 268 is left of every title.
    EXPECT_GT(redness(At(hovered, 268, 149 + 20 * 4 + 10)),
              redness(At(plain, 268, 149 + 20 * 4 + 10)) + 10);
    // Row 3 is sampled at y 219 in both frames and must be unchanged to the last channel.
    const Rgb row3Before = At(plain, 268, 149 + 20 * 3 + 10);
    const Rgb row3After = At(hovered, 268, 149 + 20 * 3 + 10);
    EXPECT_TRUE(row3Before.r == row3After.r && row3Before.g == row3After.g &&
                row3Before.b == row3After.b);
    // The pointer goes back to the corner so a later test does not start with it over a list.
    SetMousePosition(0, 0);
}

} // namespace
