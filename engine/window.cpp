// SPDX-License-Identifier: GPL-3.0-or-later
/** @file window.cpp What both windows share: the SDL window, event translation, frame
 *  placement, pacing, the hidden-window wait, screenshots and the built-in pointer. */
#include "engine/window.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/clock.h"
#include "engine/cp1252.h"
#include "engine/graphic.h"
#include "engine/image_load.h"
#include "engine/image_write.h"
#include "engine/input.h"
#include "engine/tools.h"
#include "engine/window_gl.h"
#include "engine/window_soft.h"

namespace {

// The window whose CreateSdlWindow ran last. The message pump and the SDL message box act through
// it. DestroySdlWindow clears it only when that window is the one being destroyed.
KDisplayWindow* currentWindow = nullptr;

// Installed through SetMessagePump, so that code with no window pointer can still process pending
// events.
void PumpCurrentWindow() {
    if (currentWindow) currentWindow->PumpMessages();
}

// A null driver name, meaning the video layer has not started, also counts as headless. In that
// case no SDL message box handler is installed.
bool HeadlessDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// The desktop's message box puts a sentence on one line however long it is, wider than the
// screen for a save's reasons: the lines are broken here.
constexpr size_t MESSAGE_BOX_COLUMNS = 72;

// The box is parented to the current window when there is one. If SDL cannot show it, the caption
// and the unwrapped text go to standard error instead.
void SdlMessageBox(const char* caption, const char* text) {
    SDL_Window* parent = currentWindow ? currentWindow->WindowHandle() : nullptr;
    const std::string lines = WrapMessageLines(text, MESSAGE_BOX_COLUMNS);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, lines.c_str(), parent) != 0)
        std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
}

// The built-in pointer: an arrow, black outline, white inside.
constexpr int POINTER_SIDE = 16;
// In the constructor, 'X' becomes opaque black, 'o' becomes opaque white, and any other character
// becomes transparent. The tip is the top-left pixel, which DrawOwnPointer places at the mouse
// position.
const char* const pointerRows[POINTER_SIDE] = {
    "X...............", // 0
    "XX..............", // 1
    "XoX.............", // 2
    "XooX............", // 3
    "XoooX...........", // 4
    "XooooX..........", // 5
    "XoooooX.........", // 6
    "XooooooX........", // 7
    "XoooooooX.......", // 8
    "XooooooooX......", // 9
    "XoooooXXXXX.....", // 10
    "XooXooX.........", // 11
    "XoX.XooX........", // 12
    "XX..XooX........", // 13
    "X....XooX.......", // 14
    ".....XXXX.......", // 15
};
static_assert(sizeof(pointerRows) / sizeof(pointerRows[0]) == POINTER_SIDE);

// Left, right and middle become 1, 2 and 3. Any other button becomes 0, and TranslateEvent drops
// its press or release.
int ButtonNumber(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 3;
        default: return 0;
    }
}

// The icon is decoded once after each SetDesktopIdentity. A failed decode is kept as an empty
// image, so it is not tried again on the next window.
std::string windowIconFile;
KImage windowIcon;
bool windowIconRead = false;

void SetWindowIcon(SDL_Window* window) {
    if (windowIconFile.empty()) return;
    if (!windowIconRead) {
        windowIconRead = true;
        if (!DecodeImageFile(windowIconFile.c_str(), &windowIcon)) windowIcon = KImage{};
    }
    if (windowIcon.width <= 0 || windowIcon.height <= 0) return;
    // The surface wraps windowIcon's own pixel buffer, with a pitch of width * 4 for ARGB8888.
    // Freeing the surface leaves that buffer alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        windowIcon.pixels.data(), windowIcon.width, windowIcon.height, 32, windowIcon.width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// Whether the environment asks for a video driver that shows nothing.
bool HeadlessDriverAsked() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked != nullptr &&
           (std::strcmp(asked, "offscreen") == 0 || std::strcmp(asked, "dummy") == 0);
}

} // namespace

// setenv is called with overwrite 0, so a class already set in the environment wins. Clearing
// windowIconRead makes the next window decode the new icon file.
void SetDesktopIdentity(const char* className, const char* iconFile) {
    windowIconFile = iconFile ? iconFile : "";
    windowIconRead = false;
    if (className != nullptr && *className != '\0') {
        setenv("SDL_VIDEO_X11_WMCLASS", className, 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", className, 0);
    }
}

// The text always goes to standard error first and is flushed, so it survives even when no box can
// be shown. A box appears only when DISPLAY or WAYLAND_DISPLAY is non-empty and no headless driver
// was asked for. It has no parent window, and only the box shows the caption.
void ShowDesktopMessage(const char* caption, const char* text) {
    if (caption == nullptr) caption = "";
    if (text == nullptr) text = "";
    std::fprintf(stderr, "%s\n", text);
    std::fflush(stderr);
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    bool desktop = (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
    if (desktop && !HeadlessDriverAsked())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr);
}

// The result is one more than the highest N among files named "screenshot<N>.tga", where N is 1 to
// 9 decimal digits. With screenshot7.tga and screenshot12.tga present, the result is 13. An empty
// or unreadable folder gives 1. Gaps are never filled. The nine-digit limit keeps std::stol and
// the + 1 within int range.
int NextScreenshotNumber(const std::string& folder) {
    long highest = 0;
    std::error_code failure;
    for (std::filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        constexpr size_t PREFIX = sizeof "screenshot" - 1, SUFFIX = sizeof ".tga" - 1;
        if (name.size() <= PREFIX + SUFFIX || name.compare(0, PREFIX, "screenshot") != 0 ||
            name.compare(name.size() - SUFFIX, SUFFIX, ".tga") != 0)
            continue;
        const std::string digits = name.substr(PREFIX, name.size() - PREFIX - SUFFIX);
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        highest = std::max(highest, std::stol(digits));
    }
    return static_cast<int>(highest + 1);
}

FrameRect LetterboxRect(int windowW, int windowH, int frameW, int frameH) {
    // A zero or negative size places the frame unscaled at the origin.
    if (windowW <= 0 || windowH <= 0 || frameW <= 0 || frameH <= 0) return {0, 0, frameW, frameH};
    // Compare windowW / frameW with windowH / frameH without rounding.
    int w, h;
    // The ratios are compared cross-multiplied in 64 bits. For a 1920 x 1080 window and an 800 x
    // 600 frame, 1920 * 600 = 1152000 is more than 1080 * 800 = 864000. So h = 1080 and w = 1080 *
    // 800 / 600 = 1440, centred at (240, 0).
    if (static_cast<int64_t>(windowW) * frameH <= static_cast<int64_t>(windowH) * frameW) {
        w = windowW;
        h = static_cast<int>(static_cast<int64_t>(windowW) * frameH / frameW);
    } else {
        h = windowH;
        w = static_cast<int>(static_cast<int64_t>(windowH) * frameW / frameH);
    }
    return {(windowW - w) / 2, (windowH - h) / 2, w, h};
}

FrameRect ScaledFrameRect(int windowW, int windowH, int frameW, int frameH, int scaling) {
    if (scaling == FRAME_SCALING_INTEGER && windowW > 0 && windowH > 0 && frameW > 0 &&
        frameH > 0) {
        // For a 1920 x 1080 window and an 800 x 600 frame, min(2, 1) = 1 places 800 x 600 at (560,
        // 240). A window smaller than the frame gives multiple 0 and falls back to the scaled-down
        // letterbox.
        const int multiple = std::min(windowW / frameW, windowH / frameH);
        if (multiple >= 1) {
            const int w = frameW * multiple, h = frameH * multiple;
            return {(windowW - w) / 2, (windowH - h) / 2, w, h};
        }
    }
    return LetterboxRect(windowW, windowH, frameW, frameH);
}

bool GeometryFitsDisplays(const WindowGeometry& geometry, const FrameRect* displays,
                          int displayCount, int minW, int minH) {
    // The window's size must be at least the minimum and no larger than the bounding box of all
    // displays; its position is not checked against that box. Its top edge must lie within some
    // display's height, with min(64, width) pixels across on that display. A window at x 1900, y
    // 10, 800 wide, on a lone 1920 x 1080 display overlaps by 20 pixels and is turned down. Sums
    // are 64-bit so that x + width cannot overflow.
    if (displays == nullptr || displayCount <= 0) return false;
    if (geometry.width < minW || geometry.height < minH) return false;
    int64_t left = displays[0].x, top = displays[0].y;
    int64_t right = left + displays[0].width, bottom = top + displays[0].height;
    for (int i = 1; i < displayCount; ++i) {
        left = std::min<int64_t>(left, displays[i].x);
        top = std::min<int64_t>(top, displays[i].y);
        right = std::max<int64_t>(right, int64_t(displays[i].x) + displays[i].width);
        bottom = std::max<int64_t>(bottom, int64_t(displays[i].y) + displays[i].height);
    }
    if (geometry.width > right - left || geometry.height > bottom - top) return false;
    // Enough of the top edge on one display for the pointer to take the window by it.
    constexpr int64_t GRIP = 64;
    const int64_t gripNeeded = std::min<int64_t>(GRIP, geometry.width);
    for (int i = 0; i < displayCount; ++i) {
        const FrameRect& d = displays[i];
        const bool topOnDisplay =
            geometry.y >= d.y && int64_t(geometry.y) < int64_t(d.y) + d.height;
        const int64_t overlap =
            std::min(int64_t(geometry.x) + geometry.width, int64_t(d.x) + d.width) -
            std::max<int64_t>(geometry.x, d.x);
        if (topOnDisplay && overlap >= gripNeeded) return true;
    }
    return false;
}

void WindowToFrame(const FrameRect& rect, int frameW, int frameH, int wx, int wy, int* fx,
                   int* fy) {
    // A placement of zero size passes window coordinates through unchanged.
    if (rect.width <= 0 || rect.height <= 0) {
        *fx = wx;
        *fy = wy;
        return;
    }
    // Flooring, not truncation, maps points left of or above the frame to negative values, so they
    // are never taken for column or row 0. With placement {240, 0, 1440, 1080} and an 800-wide
    // frame, wx 960 gives 720 * 800 / 1440 = 400.
    double x = (wx - rect.x) * static_cast<double>(frameW) / rect.width;
    double y = (wy - rect.y) * static_cast<double>(frameH) / rect.height;
    *fx = static_cast<int>(std::floor(x));
    *fy = static_cast<int>(std::floor(y));
}

// The shared input state (mouse position, buttons, keys and wheel) is updated as a side effect,
// then up to max records are written and their count returned. Unknown event types give 0. Each
// record carries the mouse position read after the update.
int TranslateEvent(const SDL_Event& event, const FrameRect& rect, int frameW, int frameH,
                   KEvent* out, int max) {
    if (max <= 0) return 0;
    KEvent e;
    e.message = event.type;
    int count = 0;
    // Records past max are dropped without notice.
    auto emit = [&](const KEvent& record) {
        if (count < max) out[count++] = record;
    };
    auto position = [&](int wx, int wy) {
        int fx, fy;
        WindowToFrame(rect, frameW, frameH, wx, wy, &fx, &fy);
        SetMousePosition(fx, fy);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            position(event.motion.x, event.motion.y);
            e.type = EVENT_MOUSE_MOVE;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            position(event.button.x, event.button.y);
            e.button = ButtonNumber(event.button.button);
            // For an unknown button, the position is still updated, but no button state or record
            // follows.
            if (e.button == 0) return 0;
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            ButtonEvent(e.button, down);
            e.type = down ? EVENT_BUTTON_DOWN : EVENT_BUTTON_UP;
            // The second press of a double click arrives as the double click itself.
            if (down && event.button.clicks == 2 && e.button != 3) e.type = EVENT_DOUBLE_CLICK;
            break;
        }
        case SDL_MOUSEWHEEL: {
            // One notch is 120, as desktop wheels count it.
            int delta = event.wheel.y * 120;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            delta = std::clamp(delta, -32768, 32767);
            SetMouseWheelDelta(delta);
            e.type = EVENT_WHEEL;
            e.wheelDelta = static_cast<int16_t>(delta);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // virtualKey keeps SDL's key code and lparam the scancode. keyCode is the engine's own
            // key.
            e.virtualKey = event.key.keysym.sym;
            e.lparam = event.key.keysym.scancode;
            e.keyCode = KeyCodeForPlatformKey(event.key.keysym.sym);
            // Right Alt counts as Alt, as the desktop reports either as the one Alt key.
            if (e.keyCode == KEY_NONE && event.key.keysym.sym == SDLK_RALT) e.keyCode = KEY_ALT;
            KeyEvent(e.keyCode, event.type == SDL_KEYDOWN);
            e.type = event.type == SDL_KEYDOWN ? EVENT_KEY_DOWN : EVENT_KEY_UP;
            break;
        }
        case SDL_TEXTINPUT: {
            // Each byte of the converted text becomes its own EVENT_CHARACTER record, up to max.
            // The mouse fields are read before the loop, because this case returns early.
            std::string text = Utf8ToCp1252(event.text.text);
            e.type = EVENT_CHARACTER;
            e.mouseX = MouseX();
            e.mouseY = MouseY();
            for (char c : text) {
                e.character = static_cast<uint8_t>(c);
                emit(e);
            }
            return count;
        }
        default: return 0;
    }
    e.mouseX = MouseX();
    e.mouseY = MouseY();
    emit(e);
    // Releasing the right button adds a context-menu record after the button-up record, at the
    // same position.
    if (event.type == SDL_MOUSEBUTTONUP && e.button == 2) {
        KEvent menu;
        menu.type = EVENT_CONTEXT_MENU;
        menu.message = event.type;
        menu.mouseX = e.mouseX;
        menu.mouseY = e.mouseY;
        emit(menu);
    }
    return count;
}

// The GL driver keeps a few allocations for the whole run and frees them at no point;
// they are the driver's, not ours, and the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() {
    // Each "leak:" line is a pattern matched against the frames of a reported leak's stack, and
    // lines are separated by "\n".
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libLLVM\n"
           "leak:libgallium\nleak:libglapi.so\n";
}

// The leak checker's tracking of dynamic thread-local blocks misreads the GL driver's
// (it reports a block at a nonsense address and stops); the driver's blocks hold
// nothing of ours, so that tracking is switched off.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Keeps every library loaded so far in memory until the process ends, so what the driver
// still holds at exit can be traced back to it.
void KeepGraphicsDriverLoaded() {
    // RTLD_NOLOAD loads nothing new; it only takes one more reference to a library that is already
    // loaded. RTLD_NODELETE keeps that library mapped after any later dlclose. Returning 0 lets
    // the iteration go on to the next library.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0])
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// The renderer choice is recorded globally before the window is built. The caller owns the
// returned window, as testcard's unique_ptr does.
KDisplayWindow* CreateDisplayWindow(bool useOpenGL, bool withDepthBuffer) {
    SetOpenGLRenderer(useOpenGL);
    InitProgramFolder();
    if (useOpenGL) return new KDisplayWindowGL(withDepthBuffer);
    return new KDisplayWindowSoft(withDepthBuffer);
}

KDisplayWindow* CurrentDisplayWindow() {
    return currentWindow;
}

// Only the pointer's pixels are built here; no SDL work is done until CreateSdlWindow.
KDisplayWindow::KDisplayWindow(bool openGL, bool withDepthBuffer)
    : openGL(openGL), withDepthBuffer(withDepthBuffer) {
    for (int y = 0; y < POINTER_SIDE; ++y)
        for (int x = 0; x < POINTER_SIDE; ++x) {
            char c = pointerRows[y][x];
            ownPointerPixels[y * POINTER_SIDE + x] =
                c == 'X' ? 0xff000000u : (c == 'o' ? 0xffffffffu : 0u);
        }
}

KDisplayWindow::~KDisplayWindow() {
    // Derived destructors release their renderer and call DestroySdlWindow.
}

// The video subsystem is started only if it is not already running. width and height are the frame
// size, which the window's actual size can later differ from. The minimum size is a quarter of the
// frame on each side, but at least 1. The window becomes current and installs the input, pump and
// message-box handlers. SDL_StartTextInput is needed for SDL_TEXTINPUT events to arrive.
bool KDisplayWindow::CreateSdlWindow(int w, int h, bool windowed, const char* title,
                                     uint32_t extraFlags) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Cleared so that a reopened window does not inherit the quit left by DestroySdlWindow.
    quit = false;
    width = w;
    height = h;
    uint32_t flags = SDL_WINDOW_RESIZABLE | extraFlags;
    if (!windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                              h, flags);
    if (!window) return false;
    SetWindowIcon(window);
    fullScreen = !windowed;
    SDL_SetWindowMinimumSize(window, w / 4 > 0 ? w / 4 : 1, h / 4 > 0 ? h / 4 : 1);
    currentWindow = this;
    InitInput();
    SetMessagePump(PumpCurrentWindow);
    if (!HeadlessDriver()) SetMessageBoxHandler(SdlMessageBox);
    SDL_StartTextInput();
    return true;
}

// The hooks are cleared so that no event reaches handlers belonging to a closed window. The shared
// pump and message-box handlers are removed only when this window is the current one, so
// destroying any other window leaves them in place.
void KDisplayWindow::DestroySdlWindow() {
    FreeOwnPointer();
    rawHook = nullptr;
    eventHook = nullptr;
    ShowSystemCursor();
    if (currentWindow == this) {
        currentWindow = nullptr;
        SetMessagePump(nullptr);
        SetMessageBoxHandler(nullptr);
    }
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    quit = true;
    // With the last window gone the video layer is closed too, so the GL driver's
    // worker threads end before the program does.
    if (!currentWindow && SDL_WasInit(SDL_INIT_VIDEO)) {
        KeepGraphicsDriverLoaded(); // what the driver loaded while drawing stays too
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Uses the window's actual size, or the frame size when there is no window. TranslateEvent maps
// every pointer position through the result.
void KDisplayWindow::PlaceFrame() {
    int ww = width, wh = height;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    placement = ScaledFrameRect(ww, wh, width, height, frameScaling);
}

void KDisplayWindow::SetFrameScaling(int scaling) {
    // Any value other than FRAME_SCALING_INTEGER becomes smooth.
    frameScaling = scaling == FRAME_SCALING_INTEGER ? FRAME_SCALING_INTEGER : FRAME_SCALING_SMOOTH;
    PlaceFrame();
}

// The picture is sharp at 1:1, or under integer scaling at an exact multiple on both axes. With an
// 800 x 600 frame, 1600 x 1200 counts as sharp only under integer scaling.
bool KDisplayWindow::PresentIsSharp(const FrameRect& r) const {
    if (r.width == width && r.height == height) return true;
    return frameScaling == FRAME_SCALING_INTEGER && width > 0 && height > 0 &&
           r.width % width == 0 && r.height % height == 0;
}

// Only the plain windowed state is recorded. A maximized, minimized, hidden or fullscreen window
// is skipped, so restoring never brings one of those sizes back.
void KDisplayWindow::KeepWindowedGeometry() {
    if (!window || fullScreen) return;
    const uint32_t away = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN |
                          SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP;
    if ((SDL_GetWindowFlags(window) & away) != 0) return;
    WindowGeometry now;
    SDL_GetWindowPosition(window, &now.x, &now.y);
    SDL_GetWindowSize(window, &now.width, &now.height);
    if (now.width <= 0 || now.height <= 0) return;
    windowedGeometry = now;
    windowedGeometryKnown = true;
}

bool KDisplayWindow::WindowedGeometry(WindowGeometry* out) {
    KeepWindowedGeometry();
    if (!windowedGeometryKnown || out == nullptr) return false;
    *out = windowedGeometry;
    return true;
}

// Up to 16 displays are gathered, and failed or empty ones are skipped. With none left,
// GeometryFitsDisplays turns the geometry down. While fullscreen, the geometry is only stored, and
// SwitchFullScreen(false) applies it later.
bool KDisplayWindow::RestoreWindowedGeometry(const WindowGeometry& geometry) {
    if (!window) return false;
    constexpr int MOST_DISPLAYS = 16;
    FrameRect displays[MOST_DISPLAYS];
    int count = 0;
    const int listed = SDL_GetNumVideoDisplays();
    for (int i = 0; i < listed && count < MOST_DISPLAYS; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
            displays[count++] = {bounds.x, bounds.y, bounds.w, bounds.h};
    }
    int minW = 1, minH = 1;
    SDL_GetWindowMinimumSize(window, &minW, &minH);
    if (!GeometryFitsDisplays(geometry, displays, count, minW, minH)) return false;
    windowedGeometry = geometry;
    windowedGeometryKnown = true;
    if (!fullScreen) {
        SDL_SetWindowSize(window, geometry.width, geometry.height);
        SDL_SetWindowPosition(window, geometry.x, geometry.y);
        PlaceFrame();
    }
    return true;
}

void KDisplayWindow::SetBackgroundColor(float r, float g, float b, float a) {
    background[0] = r;
    background[1] = g;
    background[2] = b;
    background[3] = a;
}

// A pushed SDL_QUIT lets PumpMessages and the wait in WaitWhileHidden see the request at once,
// instead of only after their next timeout.
void KDisplayWindow::RequestQuit() {
    quit = true;
    SDL_Event event{};
    event.type = SDL_QUIT;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_PushEvent(&event);
}

bool KDisplayWindow::SwitchFullScreen(bool wanted) {
    // The state is returned unchanged when there is no window, when it is already as wanted, or
    // when SDL fails to switch.
    if (!window || wanted == fullScreen) return fullScreen;
    if (wanted) KeepWindowedGeometry(); // what the window goes back to
    if (SDL_SetWindowFullscreen(window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return fullScreen;
    fullScreen = wanted;
    // Going back to a window restores the last recorded geometry, or else the frame size centred
    // on the screen.
    if (!wanted && windowedGeometryKnown) {
        SDL_SetWindowSize(window, windowedGeometry.width, windowedGeometry.height);
        SDL_SetWindowPosition(window, windowedGeometry.x, windowedGeometry.y);
    } else if (!wanted) {
        SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    PlaceFrame();
    return fullScreen;
}

bool KDisplayWindow::HasFocus() {
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void KDisplayWindow::SetWindowTitle(const char* text) {
    if (window) SDL_SetWindowTitle(window, Cp1252ToUtf8(text ? text : "").c_str());
}

void KDisplayWindow::SetFrameRateLimit(int fps) {
    // The limit is in whole milliseconds: 60 gives 16, and any rate above 1000 gives 0. Zero
    // leaves only the display's own rate. A negative value switches pacing off entirely and sets
    // GL's swap interval to 0 when swap control is available. vsyncOff stays set after that.
    if (fps > 0)
        frameTimeLimit = 1000 / fps;
    else if (fps == 0)
        frameTimeLimit = 0;
    else {
        frameTimeLimit = -1;
        vsyncOff = true;
        if (openGL && swapControl) SDL_GL_SetSwapInterval(0);
    }
}

void KDisplayWindow::RestoreWindow() {
    if (window) SDL_RestoreWindow(window);
}

void KDisplayWindow::MinimizeWindow() {
    if (window) SDL_MinimizeWindow(window);
}

void KDisplayWindow::ShowGameWindow(bool show) {
    if (!window) return;
    if (show)
        SDL_ShowWindow(window);
    else
        SDL_HideWindow(window);
}

bool KDisplayWindow::IsGameWindowVisible() {
    return window && !Hidden();
}

// Hidden and minimized both count as hidden. With no window, the flags are 0 and this is false,
// which is why IsGameWindowVisible also checks for a window.
bool KDisplayWindow::Hidden() {
    uint32_t flags = window ? SDL_GetWindowFlags(window) : 0;
    return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void KDisplayWindow::EnumerateDisplayModes(DisplayModeCallback callback) {
    if (!callback || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    // A failed display lookup (a negative index) falls back to display 0.
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    int count = SDL_GetNumDisplayModes(display < 0 ? 0 : display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        // Some drivers list an empty mode; it is no mode a window could use.
        if (SDL_GetDisplayMode(display < 0 ? 0 : display, i, &mode) != 0 || mode.w <= 0 ||
            mode.h <= 0)
            continue;
        // A callback that returns false ends the listing early.
        if (!callback(mode.w, mode.h, SDL_BITSPERPIXEL(mode.format), mode.refresh_rate)) break;
    }
}

// Typed characters come out in arrival order as Windows-1252 bytes. The result is -1 when none are
// left. HandleEvent queues at most 256 and drops the rest.
int KDisplayWindow::TakeTypedCharacter() {
    if (typed.empty()) return -1;
    int c = typed.front();
    typed.pop_front();
    return c;
}

void KDisplayWindow::HandleEvent(const SDL_Event& event) {
    // A rawHook that returns false swallows the event entirely: no input state changes, and no
    // quit or resize handling. An eventHook that returns false keeps one record out of the typed
    // queue only, because TranslateEvent has already updated the input state.
    if (rawHook && !rawHook(event)) return;
    KEvent records[32];
    int count = TranslateEvent(event, placement, width, height, records, 32);
    for (int i = 0; i < count; ++i) {
        if (eventHook && !eventHook(records[i])) continue;
        if (records[i].type == EVENT_CHARACTER && typed.size() < 256)
            typed.push_back(records[i].character);
    }
    // Window events are handled after translation: either SDL_QUIT or a close request sets quit.
    switch (event.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESIZED)
                PlaceFrame();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_MOVED)
                KeepWindowedGeometry();
            break;
        default: break;
    }
}

// Injected events are in window coordinates and take the same HandleEvent path, hooks and frame
// mapping included.
void KDisplayWindow::InjectPointerMove(int windowX, int windowY, bool leftHeld) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = windowX;
    event.motion.y = windowY;
    event.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    HandleEvent(event);
}

void KDisplayWindow::InjectLeftButton(int windowX, int windowY, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    // clicks is 1, so an injected press never turns into a double click.
    event.button.clicks = 1;
    event.button.x = windowX;
    event.button.y = windowY;
    HandleEvent(event);
}

void KDisplayWindow::InjectKey(int code, bool down) {
    // A code outside the key table is ignored.
    if (code < 0 || code >= KEY_TABLE_SIZE) return;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = keyTable[code].platformKey;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(keyTable[code].platformKey);
    HandleEvent(event);
}

void KDisplayWindow::InjectText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event was zeroed, and at most size - 1 bytes are copied, so the text stays terminated.
    // Longer text is cut.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    HandleEvent(event);
}

// The keys are read as left by the previous pump, before new events are polled. screenshotArmed is
// set again only once the keys are released, so holding them takes a single shot.
void KDisplayWindow::PumpMessages() {
    // Left Shift with Print Screen or F12 takes one screenshot per press.
    bool shotKeys = IsKeyDown(KEY_LSHIFT) && (IsKeyDown(KEY_PRINTSCREEN) || IsKeyDown(KEY_F12));
    if (shotKeys && screenshotArmed) {
        screenshotArmed = false;
        ++screenshotCount;
        // With no per-user folder, lastScreenshot is empty and lastScreenshotWritten is false.
        // screenshotCount counts every attempt, whether or not a file was written.
        const std::string folder = UserDataFolder();
        // No per-user folder, no screenshots: never one at the root or beside the program.
        lastScreenshot = folder.empty() ? std::string()
                                        : folder + "/screenshot" +
                                              std::to_string(NextScreenshotNumber(folder)) + ".tga";
        lastScreenshotWritten =
            !folder.empty() && SaveFrameToFile(lastScreenshot.c_str(), FRAME_TGA, 0, 0);
    } else if (!shotKeys) {
        screenshotArmed = true;
    }
    // The frame that saw a tap is over: from here on only what is held reads as down.
    ForgetPresses();
    // Without the video layer, only the screenshot keys and ForgetPresses run.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Everything pending, so input never lags behind a slow frame.
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

// The pointer graphic is made on first use. If making it fails, it is deleted and tried again on
// the next frame. The arrow is drawn with its tip at the mouse position.
void KDisplayWindow::DrawOwnPointer() {
    if (!ownPointer) {
        ownPointer = CreateGraphic();
        if (!ownPointer->MakeImageFromPixels(ownPointerPixels, POINTER_SIDE, POINTER_SIDE, true)) {
            delete ownPointer;
            ownPointer = nullptr;
            return;
        }
    }
    ownPointer->DrawRegionBlended(0, 0, POINTER_SIDE, POINTER_SIDE, MouseX(), MouseY());
}

void KDisplayWindow::FreeOwnPointer() {
    delete ownPointer;
    ownPointer = nullptr;
}

// The wait is the longer of the frame limit and one display refresh. With a limit of 0 at 60 Hz,
// the interval is 16 ms; a 33 ms limit stays 33. The first frame, while lastPresent is still 0,
// never waits. lastPresent is taken after the sleep, so the next interval counts from the actual
// present.
void KDisplayWindow::PaceFrame() {
    // Real time, not game time: a fake game clock must not make the present wait forever.
    uint64_t now = SDL_GetTicks64();
    if (frameTimeLimit < 0) {
        lastPresent = now;
        return;
    }
    int interval = frameTimeLimit;
    // Without a working vertical sync the frame rate still stays at the display's.
    int refresh = 60;
    SDL_DisplayMode mode;
    if (window && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    // A refresh rate above 1000 gives 0 here, leaving only frameTimeLimit.
    int displayInterval = 1000 / refresh;
    if (interval < displayInterval) interval = displayInterval;
    if (lastPresent != 0 && now < lastPresent + static_cast<uint64_t>(interval))
        SDL_Delay(static_cast<uint32_t>(lastPresent + interval - now));
    lastPresent = SDL_GetTicks64();
}

void KDisplayWindow::WaitWhileHidden() {
    if (!window || !Hidden()) return;
    // Blocks in the event wait (no spinning) until the window shows again or goes away.
    while (window && Hidden() && !quit) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100)) HandleEvent(event);
    }
    ResyncClock();
}

// The pointer is drawn before the fade, so the fade darkens it too. A fadeLevel of 0.25 gives
// DrawFade(0.75), and 0 or below gives DrawFade(1).
void KDisplayWindow::FinishFrame() {
    if (drawOwnPointer) {
        ResetView();
        DrawOwnPointer();
    }
    if (fadeLevel < 1.0f) {
        ResetView();
        DrawFade(fadeLevel > 0.0f ? 1.0f - fadeLevel : 1.0f);
    }
}

// The steps must run in this order. Pointer and fade go into the frame before the swap. Events are
// pumped after the swap, so the new input serves the next frame. Pacing and the hidden-window wait
// come last.
void KDisplayWindow::PresentFrame(bool waitWhileInactive, bool resetView) {
    if (!window) return;
    FinishFrame();
    SwapFrame();
    if (resetView) ResetView();
    PumpMessages();
    PaceFrame();
    if (waitWhileInactive) WaitWhileHidden();
}

bool KDisplayWindow::SaveFrameToFile(const char* path, int format, int w, int h) {
    std::vector<uint32_t> frame;
    // A missing path, a failed read or a non-positive frame size means nothing is written.
    if (!path || !ReadFrame(&frame) || width <= 0 || height <= 0) return false;
    // A saved frame is a picture of the screen: always opaque.
    for (uint32_t& p : frame) p |= 0xff000000u;
    // A non-positive size, or the frame's own size, writes the frame unscaled.
    if (w <= 0 || h <= 0 || (w == width && h == height))
        return WriteImageFile(path, format, frame.data(), width, height);
    // Each side of a scaled copy is capped at 8192 pixels.
    if (w > 8192 || h > 8192) return false;
    std::vector<uint32_t> scaled(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // The copy is nearest-neighbour. Saving an 800-wide frame at 400 gives sx = 2 * x, so
        // every other column is kept.
        int sy = static_cast<int>(static_cast<int64_t>(y) * height / h);
        for (int x = 0; x < w; ++x) {
            int sx = static_cast<int>(static_cast<int64_t>(x) * width / w);
            scaled[static_cast<size_t>(y) * w + x] = frame[static_cast<size_t>(sy) * width + sx];
        }
    }
    return WriteImageFile(path, format, scaled.data(), w, h);
}
