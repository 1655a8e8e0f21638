// SPDX-License-Identifier: GPL-3.0-or-later
/** @file window_test.cpp The game window of both renderers: fullscreen switching, event
 *  hooks, the fade, the clip rectangle, the hidden-window wait, screenshots and saved
 *  frames. */
#include <SDL2/SDL.h>

#include <sys/stat.h>

#include "engine/clock.h"
#include "engine/image_load.h"
#include "engine/image_write.h"
#include "engine/input.h"
#include "engine/tools.h"
#include "tests/engine_gfx/gfx_fixture.h"

namespace {

// Each test runs once per renderer. GetParam() is false for the software one, whose frame test 614
// reads back.
class WindowTest : public RendererTest {};

// snprintf cuts the text to the event's buffer and always terminates it.
SDL_Event TextEvent(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
    return e;
}

// An event hook that returns false keeps the event from the window. This one refuses character
// events only, which the test after it relies on.
bool RefuseCharacters(const KEvent& e) {
    return e.type != EVENT_CHARACTER;
}
bool TakeEverything(const KEvent&) {
    return true;
}

// The time reported by FakeClock once it is installed with SetRawClockSource. Only the test and
// ShowOnUserEvent change it.
uint64_t fakeNow = 0;
uint64_t FakeClock() {
    return fakeNow;
}
KDisplayWindow* shownByHook = nullptr;
// Advances the fake clock by 5000 before showing the window, so the hidden-window wait spans five
// seconds of raw time. Returns true so the event still reaches the window.
bool ShowOnUserEvent(const SDL_Event& e) {
    if (e.type == SDL_USEREVENT && shownByHook) {
        fakeNow += 5000; // five seconds pass while the window is away
        shownByHook->ShowGameWindow(true);
    }
    return true;
}
// An SDL timer callback that pushes one user event. Returning 0 cancels the timer, so it fires
// only once.
uint32_t PushUserEvent(uint32_t, void*) {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
    return 0;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

} // namespace

// SwitchFullScreen returns the fullscreen state after the call, so asking for the state already
// held returns that state unchanged. The frame stays 800 by 600 in both states.
TEST_P(WindowTest, SwitchingToTheStateAlreadyHeldChangesNothing) {
    EXPECT_FALSE(window->FullScreen());
    EXPECT_FALSE(window->SwitchFullScreen(false));
    EXPECT_TRUE(window->SwitchFullScreen(true));
    EXPECT_TRUE(window->FullScreen());
    EXPECT_TRUE(window->SwitchFullScreen(true));
    EXPECT_FALSE(window->SwitchFullScreen(false));
    EXPECT_EQ(window->Width(), 800);
    EXPECT_EQ(window->Height(), 600);
}

// Text input is queued one character at a time. TakeTypedCharacter returns -1 once the queue is
// empty, or when the hook refused the event.
TEST_P(WindowTest, AnEventHookThatRefusesCharactersConsumesThem) {
    window->SetEventHook(RefuseCharacters);
    window->HandleEvent(TextEvent("ab"));
    EXPECT_EQ(window->TakeTypedCharacter(), -1);

    window->SetEventHook(TakeEverything);
    window->HandleEvent(TextEvent("ab"));
    EXPECT_EQ(window->TakeTypedCharacter(), 'a');
    EXPECT_EQ(window->TakeTypedCharacter(), 'b');
    EXPECT_EQ(window->TakeTypedCharacter(), -1);
}

// A raw hook returning false stops the quit before the window sees it. Clearing the hook with
// nullptr lets the next quit through.
TEST_P(WindowTest, TheRawHookCanKeepAQuitFromTheWindow) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window->SetRawMessageHook([](const SDL_Event&) { return false; });
    window->HandleEvent(quit);
    EXPECT_FALSE(window->QuitRequested());
    window->SetRawMessageHook(nullptr);
    window->HandleEvent(quit);
    EXPECT_TRUE(window->QuitRequested());
}

TEST_P(WindowTest, FadeLevelHalfDarkensTheWholeFrameByHalf) {
    Clear(1, 1, 1);
    window->SetFadeLevel(0.5f);
    window->FinishFrame();
    for (auto [x, y] : {std::pair{0, 0}, {400, 300}, {799, 599}}) {
        Rgb p = At(x, y);
        EXPECT_NEAR(p.r, 128, 1);
        EXPECT_NEAR(p.g, 128, 1);
        EXPECT_NEAR(p.b, 128, 1);
    }
    Clear(1, 1, 1);
    window->SetFadeLevel(1.0f);
    window->FinishFrame();
    EXPECT_EQ(At(400, 300).r, 255);
    window->SetFadeLevel(1.5f);
    window->FinishFrame();
    EXPECT_EQ(At(400, 300).r, 255);
    window->SetFadeLevel(0.0f);
    window->FinishFrame();
    EXPECT_EQ(At(400, 300).r, 0);
}

// The arguments act as left, top, right and bottom with the far edges excluded. The probes show
// red filling 100..199 by 100..149 and nothing at x 200 or y 150.
TEST_P(WindowTest, TheClipRectangleKeepsDrawingInsideIt) {
    auto picture = Solid(4, 4, 0xffffffffu);
    window->SetClipRectangle(100, 100, 200, 150);
    picture->FillRectangle(0, 0, 800, 600, 1, 0, 0, 1);
    EXPECT_EQ(At(100, 100).r, 255);
    EXPECT_EQ(At(199, 149).r, 255);
    EXPECT_EQ(At(99, 100).r, 0);
    EXPECT_EQ(At(200, 120).r, 0);
    EXPECT_EQ(At(150, 150).r, 0);
    window->ResetView(); // a new view draws on the whole frame again
    picture->FillRectangle(0, 0, 800, 600, 0, 1, 0, 1);
    EXPECT_EQ(At(5, 5).g, 255);
}

// Zoom 2 about the centre (400, 300) turns 400..410 into 400..420, so (419, 319) is lit and (421,
// 321) is not. A 90-degree turn moves the bar 50 to 60 pixels right of the centre to 50 to 60
// above it, around (400, 245).
TEST_P(WindowTest, TheViewTurnsAndZoomsTheFrameAboutItsCentre) {
    auto picture = Solid(4, 4, 0xffffffffu);
    window->SetView(0, 0, 0, 2.0f, false);
    picture->FillRectangle(400, 300, 410, 310, 1, 1, 1, 1); // 20 x 20 from the centre
    EXPECT_EQ(At(419, 319).r, 255);
    EXPECT_EQ(At(421, 321).r, 0);
    Clear(0, 0, 0);
    window->SetView(0, 0, 90, 1.0f, false);
    // A quarter turn counter-clockwise takes the right of the centre above it.
    picture->FillRectangle(450, 298, 460, 302, 1, 1, 1, 1);
    EXPECT_EQ(At(400, 245).r, 255);
    EXPECT_EQ(At(455, 300).r, 0);
}

// 1000 / 30 = 33.3 is kept as 33 ms. A rate of 0 gives 0, and a negative rate gives a negative
// limit.
TEST_P(WindowTest, FrameRateLimitIsKeptAsMilliseconds) {
    window->SetFrameRateLimit(30);
    EXPECT_EQ(window->FrameTimeLimit(), 33);
    window->SetFrameRateLimit(0);
    EXPECT_EQ(window->FrameTimeLimit(), 0);
    window->SetFrameRateLimit(-1);
    EXPECT_LT(window->FrameTimeLimit(), 0);
}

// Six presents at a 50 fps limit leave five 20 ms gaps, since the first does not wait. That is at
// least 100 ms, with 5 ms allowed for timer granularity.
TEST_P(WindowTest, PresentingPacesToTheLimitBySleeping) {
    window->SetFrameRateLimit(50); // 20 ms a frame
    uint64_t start = SDL_GetTicks64();
    for (int i = 0; i < 6; ++i) window->PresentFrame(false, true);
    uint64_t spent = SDL_GetTicks64() - start;
    EXPECT_GE(spent, 5u * 20u - 5u); // the first present does not wait
    window->SetFrameRateLimit(-1);
}

// The fake clock source must be installed before InitClock reads it. The timer wakes the wait
// after 50 ms, and the hook then adds five seconds and shows the window. The game clock must read
// as before, so the hidden time is skipped. Hook, clock source and pointer are reset at the end so
// later tests see the real clock.
TEST_P(WindowTest, AHiddenWindowWaitsAndTheGameClockSkipsTheWait) {
    fakeNow = 1000;
    SetRawClockSource(FakeClock);
    InitClock();
    uint32_t before = Milliseconds();
    shownByHook = window.get();
    window->SetRawMessageHook(ShowOnUserEvent);
    window->ShowGameWindow(false);
    ASSERT_FALSE(window->IsGameWindowVisible());
    SDL_TimerID timer = SDL_AddTimer(50, PushUserEvent, nullptr);
    window->PresentFrame(true, true); // returns only once the window shows again
    SDL_RemoveTimer(timer);
    EXPECT_TRUE(window->IsGameWindowVisible());
    EXPECT_EQ(Milliseconds(), before);
    window->SetRawMessageHook(nullptr);
    SetRawClockSource(nullptr);
    shownByHook = nullptr;
}

// Pointing XDG_DATA_HOME at a temporary folder puts the user data folder, and so the screenshots,
// inside it. A key held across two pumps makes one picture. Shift+F12 after release makes the
// second, numbered 2.
TEST_P(WindowTest, ScreenshotKeysWriteOneNumberedPictureAPress) {
    TempFolder folder;
    setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
    std::string first = std::string(UserDataFolder()) + "/screenshot1.tga";
    std::string second = std::string(UserDataFolder()) + "/screenshot2.tga";
    Clear(0, 1, 0);
    SetKeyState(KEY_LSHIFT, true);
    SetKeyState(KEY_PRINTSCREEN, true);
    window->PumpMessages();
    window->PumpMessages(); // still held: no second picture
    EXPECT_TRUE(FileExists(first));
    EXPECT_FALSE(FileExists(second));
    SetKeyState(KEY_PRINTSCREEN, false);
    window->PumpMessages();
    SetKeyState(KEY_F12, true);
    window->PumpMessages();
    SetKeyState(KEY_F12, false);
    SetKeyState(KEY_LSHIFT, false);
    EXPECT_TRUE(FileExists(second));
    EXPECT_EQ(window->ScreenshotCount(), 2);
    KImage shot;
    ASSERT_TRUE(DecodeImageFile(first.c_str(), &shot));
    EXPECT_EQ(shot.width, 800);
    EXPECT_EQ(shot.height, 600);
    EXPECT_EQ(ToRgb(shot.pixels[300 * 800 + 400]).g, 255);
    unsetenv("XDG_DATA_HOME");
}

// Format numbers 0 to 3 match the names in order. The tolerance of 8 allows for lossy JPEG. With a
// size of 400 by 300 the frame is saved scaled to half: the red quarter shrinks to 200 by 150, so
// (50, 50) is red and (350, 250) blue. Format 7 and a missing folder must fail.
TEST_P(WindowTest, SavedFramesDecodeInEveryFormat) {
    TempFolder folder;
    auto picture = Solid(4, 4, 0xffffffffu);
    Clear(0, 0, 1);
    picture->FillRectangle(0, 0, 400, 300, 1, 0, 0, 1);
    const char* names[] = {"frame.bmp", "frame.jpg", "frame.tga", "frame.png"};
    for (int format = 0; format < 4; ++format) {
        std::string path = folder.File(names[format]);
        ASSERT_TRUE(window->SaveFrameToFile(path.c_str(), format, 0, 0)) << names[format];
        KImage image;
        ASSERT_TRUE(DecodeImageFile(path.c_str(), &image)) << names[format];
        EXPECT_EQ(image.width, 800);
        Rgb red = ToRgb(image.pixels[100 * 800 + 100]), blue = ToRgb(image.pixels[500 * 800 + 700]);
        EXPECT_NEAR(red.r, 255, 8) << names[format];
        EXPECT_NEAR(blue.b, 255, 8) << names[format];
        EXPECT_NEAR(blue.r, 0, 8) << names[format];
        EXPECT_EQ(image.pixels[0] >> 24, 255u) << "a saved frame is opaque";
    }
    std::string half = folder.File("half.png");
    ASSERT_TRUE(window->SaveFrameToFile(half.c_str(), FRAME_PNG, 400, 300));
    KImage image;
    ASSERT_TRUE(DecodeImageFile(half.c_str(), &image));
    EXPECT_EQ(image.width, 400);
    EXPECT_EQ(image.height, 300);
    EXPECT_EQ(ToRgb(image.pixels[50 * 400 + 50]).r, 255);
    EXPECT_EQ(ToRgb(image.pixels[250 * 400 + 350]).b, 255);

    EXPECT_FALSE(window->SaveFrameToFile(folder.File("x.png").c_str(), 7, 0, 0));
    EXPECT_FALSE(window->SaveFrameToFile("/nonexistent-folder/x.tga", FRAME_TGA, 0, 0));
}

// The frame is cleared to grey 128. Pixels beside the arrow must keep that grey, while the tip's
// outline is black and its inside white.
TEST_P(WindowTest, TheBuiltInPointerIsDrawnAtTheMouse) {
    Clear(0.5f, 0.5f, 0.5f);
    SetMousePosition(300, 200);
    window->SetDrawOwnPointer(true);
    window->FinishFrame();
    window->SetDrawOwnPointer(false);
    EXPECT_EQ(At(300, 200).r, 0);   // the tip is outlined
    EXPECT_EQ(At(301, 205).r, 255); // and white inside
    EXPECT_EQ(At(315, 200).r, 128); // beside the arrow the frame shows through
}

// 1600 by 900 allows scale min(2, 1.5) = 1.5, so the frame is 1200 wide and starts at (1600 -
// 1200) / 2 = 200. Mouse (1000, 450) maps to ((1000 - 200) / 1.5, 450 / 1.5) = (533, 300),
// truncated.
TEST_P(WindowTest, AResizedWindowLetterboxesAndMapsTheMouseBack) {
    ResizeWindow(*window, 1600, 900);
    int w, h;
    SDL_GetWindowSize(window->WindowHandle(), &w, &h);
    if (w != 1600 || h != 900) GTEST_SKIP() << "this video driver keeps the window size";
    FrameRect placed = window->FramePlacement();
    EXPECT_EQ(placed.x, 200);
    EXPECT_EQ(placed.width, 1200);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 1000;
    move.motion.y = 450;
    window->HandleEvent(move);
    EXPECT_EQ(MouseX(), 533);
    EXPECT_EQ(MouseY(), 300);
    // The frame itself stays 800 x 600 whatever the window's size. (The headless GL
    // surface keeps its first size, so only the software frame can be read back here.)
    Clear(0, 1, 0);
    EXPECT_EQ(Frame().size(), 800u * 600u);
    if (!GetParam()) {
        EXPECT_EQ(At(0, 0).g, 255);
    }
}

// A press and release handled within one frame still read as down until the next pump. A press
// with no release stays down across pumps until its release arrives.
TEST_P(WindowTest, ATapBetweenTwoFramesReadsAsDownForOneFrame) {
    SDL_Event press{}, release{};
    press.type = SDL_MOUSEBUTTONDOWN;
    release.type = SDL_MOUSEBUTTONUP;
    press.button.button = release.button.button = SDL_BUTTON_LEFT;
    SDL_Event keyDown{}, keyUp{};
    keyDown.type = SDL_KEYDOWN;
    keyUp.type = SDL_KEYUP;
    keyDown.key.keysym.sym = keyUp.key.keysym.sym = SDLK_F11;
    for (const SDL_Event* e : {&press, &release, &keyDown, &keyUp}) window->HandleEvent(*e);
    EXPECT_TRUE(LeftButtonDown());
    EXPECT_TRUE(IsKeyDown(KEY_F11));
    window->PumpMessages(); // the next frame's events: the tap is over
    EXPECT_FALSE(LeftButtonDown());
    EXPECT_FALSE(IsKeyDown(KEY_F11));
    // A press still held reads as down across the pump.
    window->HandleEvent(press);
    window->PumpMessages();
    EXPECT_TRUE(LeftButtonDown());
    window->HandleEvent(release);
    EXPECT_FALSE(LeftButtonDown());
}

INSTANTIATE_FOR_BOTH_RENDERERS(WindowTest);

// Overwrite flag 0 keeps a video driver the environment already chose. Before OpenGameWindow the
// window has no SDL handle, yet it can already answer whether it is accelerated and hold a quit
// request.
TEST(WindowBeforeOpening, KnowsWhetherTheDriverIsACardBeforeAnyWindowIsOpen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<KDisplayWindow> window(CreateDisplayWindow(true, false));
    // Headless, the only driver is Mesa's CPU rasteriser: never counted as a card.
    EXPECT_FALSE(window->IsHardwareAccelerated());
    EXPECT_EQ(window->WindowHandle(), nullptr);
    ASSERT_TRUE(window->OpenGameWindow(400, 300, -1, true, "launcher"));
    EXPECT_EQ(window->Width(), 400);
    EXPECT_FALSE(window->IsHardwareAccelerated());
    EXPECT_FALSE(window->QuitRequested());
    window->RequestQuit();
    EXPECT_TRUE(window->QuitRequested());
}

// The callback returns false to stop the listing, so it runs at most once, and zero times if there
// are no modes. The lambda captures nothing, so the counter is static to be reachable from it.
TEST(WindowBeforeOpening, DisplayModesAreListedUntilTheCallbackSaysStop) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<KDisplayWindow> window(CreateDisplayWindow(false, false));
    ASSERT_TRUE(window->OpenGameWindow(800, 600, 32, true, "modes"));
    static int calls = 0;
    calls = 0;
    window->EnumerateDisplayModes([](int w, int h, int, int) {
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        ++calls;
        return false;
    });
    EXPECT_LE(calls, 1);
}

// An empty or missing folder gives 1. Of the names made here only screenshot1.tga and
// screenshot7.tga count, so the next is 8. No digits, trailing letters, another extension, a
// capital S, a minus sign and the over-long number are all ignored.
TEST(ScreenshotNames, ANewShotTakesTheNumberAfterTheHighestInTheFolder) {
    TempFolder folder;
    EXPECT_EQ(NextScreenshotNumber(folder.path), 1);
    EXPECT_EQ(NextScreenshotNumber(folder.File("missing")), 1);
    for (const char* name : {"screenshot1.tga", "screenshot7.tga", "screenshot.tga",
                             "screenshot2x.tga", "screenshot40.png", "Screenshot30.tga",
                             "screenshot-5.tga", "screenshot99999999999.tga"}) {
        FILE* file = std::fopen(folder.File(name).c_str(), "wb");
        ASSERT_NE(file, nullptr) << name;
        std::fclose(file);
    }
    EXPECT_EQ(NextScreenshotNumber(folder.path), 8) << "only screenshot<digits>.tga counts";
}
