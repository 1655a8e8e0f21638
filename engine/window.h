// SPDX-License-Identifier: GPL-3.0-or-later
/** @file window.h The one game window: the renderer it is made for, windowed or
 *  fullscreen display, the per-frame present and the translation of desktop events into
 *  the engine's event record. */
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

enum EventType : int {
    EVENT_NONE = 0,
    EVENT_MOUSE_MOVE = 1,
    EVENT_BUTTON_UP = 2,
    EVENT_BUTTON_DOWN = 3,
    EVENT_CHARACTER = 5,
    EVENT_KEY_DOWN = 6,
    EVENT_KEY_UP = 7,
    EVENT_DOUBLE_CLICK = 8,
    EVENT_WHEEL = 11,
    EVENT_CONTEXT_MENU = 12,
};

// What the event hook is given. Mouse positions are in frame coordinates (the frame is
// letterboxed into the window, the position mapped back).
struct KEvent {
    int type = EVENT_NONE;
    int mouseX = 0;
    int mouseY = 0;
    int button = 0; // 1 left, 2 right, 3 middle, 0 none
    int16_t wheelDelta = 0;
    uint8_t character = 0;  // Windows-1252
    uint32_t message = 0;   // the SDL event type it came from
    int32_t virtualKey = 0; // the SDL key symbol
    int32_t lparam = 0;     // the SDL scancode
    int keyCode = 100;      // engine key code; 100 when not a key of the table
};

// Both return false to consume: the window's own handling of that event is skipped.
using RawMessageHook = bool (*)(const SDL_Event& event);
using EventHook = bool (*)(const KEvent& event);
using DisplayModeCallback = bool (*)(int width, int height, int bits, int frequency);

// Where a frame of frameW x frameH shows in a window of windowW x windowH: scaled as far
// as it fits with its aspect kept, centred (the rest black).
struct FrameRect {
    int x, y, width, height;
};
FrameRect LetterboxRect(int windowW, int windowH, int frameW, int frameH);

// How the frame is scaled onto the window at the present. Smooth fills the window as far as
// the aspect allows, filtered; integer takes the largest whole multiple that fits (sharp
// pixels, black bars around) and, in a window smaller than the frame, shrinks it as smooth
// does, since no multiple fits.
enum FrameScaling : int {
    FRAME_SCALING_SMOOTH = 0,
    FRAME_SCALING_INTEGER = 1,
    FRAME_SCALING_COUNT = 2,
};
FrameRect ScaledFrameRect(int windowW, int windowH, int frameW, int frameH, int scaling);

// A windowed window's place on the desktop and its size (the part inside its borders).
struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
};
// Whether a window of that geometry can be shown and grabbed on one of the displays: its
// size no smaller than minW x minH nor larger than all displays together, and its top edge
// on a display over at least a grip's width, so the title bar can be reached.
bool GeometryFitsDisplays(const WindowGeometry& geometry, const FrameRect* displays,
                          int displayCount, int minW, int minH);
// A window position back to frame coordinates.
void WindowToFrame(const FrameRect& rect, int frameW, int frameH, int wx, int wy, int* fx, int* fy);

// Turns one SDL event into event records (a right button release also gives the
// context-menu record, typed text one record per character), updating the engine's key,
// button, mouse and wheel state. Returns how many records were written (up to max).
int TranslateEvent(const SDL_Event& event, const FrameRect& rect, int frameW, int frameH,
                   KEvent* out, int max);

class KDisplayWindow {
public:
    virtual void ResetView() { SetView(0, 0, 0, 1.0f, false); }
    virtual void SetView(float offsetX, float offsetY, float angle, float zoom, bool clear) = 0;
    virtual void SetBackgroundColor(float r, float g, float b, float a);
    virtual ~KDisplayWindow();
    virtual bool OpenGameWindow(int width, int height, int depth, bool windowed,
                                const char* title) = 0;
    virtual void SetUserPointer(void* pointer) { userPointer = pointer; }
    virtual void RequestQuit();
    virtual bool SwitchFullScreen(bool fullScreen);
    virtual bool HasFocus();
    virtual void SetWindowTitle(const char* text);
    virtual void PresentFrame(bool waitWhileInactive, bool resetView);
    virtual void PumpMessages();
    virtual bool QuitRequested() { return quit; }
    virtual void SetQuitRequested(bool value) { quit = value; }
    virtual SDL_Window* WindowHandle() { return window; }
    virtual void SetFrameRateLimit(int fps);
    // The next present shows its frame without waiting for the frame rate's pace: a frame
    // shown once while loading is no part of a steady rate, and nothing should wait for it.
    void ForgetFramePace() { lastPresent = 0; }
    virtual bool HasTextureRectangle() { return textureRectangle; }
    virtual bool IsHardwareAccelerated() { return hardwareAccelerated; }
    virtual void SetTextureRectangle(bool value) { textureRectangle = value; }
    virtual void SetFadeLevel(float level) { fadeLevel = level; }
    virtual int Width() { return width; }
    virtual int Height() { return height; }
    virtual void RestoreWindow();
    virtual void MinimizeWindow();
    virtual void SetDrawOwnPointer(bool on) { drawOwnPointer = on; }
    virtual bool SaveFrameToFile(const char* path, int format, int w, int h);
    virtual void SetClipRectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void SetRawMessageHook(RawMessageHook hook) { rawHook = hook; }
    virtual void SetEventHook(EventHook hook) { eventHook = hook; }
    virtual void EnumerateDisplayModes(DisplayModeCallback callback);
    virtual void ShowGameWindow(bool show);
    virtual bool IsGameWindowVisible();

    // What the present draws over the frame before showing it: the built-in pointer
    // and the fade.
    void FinishFrame();
    // The frame as 0xAARRGGBB pixels, top row first, Width() x Height().
    virtual bool ReadFrame(std::vector<uint32_t>* pixels) = 0;
    bool FullScreen() const { return fullScreen; }
    int FrameTimeLimit() const { return frameTimeLimit; }
    float FadeLevel() const { return fadeLevel; }
    bool IsOpenGL() const { return openGL; }
    // Whether the frame is drawn into a target of its own size and scaled onto the window
    // only when shown (the software renderer always; OpenGL where the driver can).
    bool FrameDrawnOffscreen() const { return frameOffscreen; }
    // Characters typed while no event hook took them, oldest first (Windows-1252).
    int TakeTypedCharacter();
    // Handles one SDL event as if it came from the desktop (tests, scripted input).
    void HandleEvent(const SDL_Event& event);
    // The same for the game's scripted player, which knows nothing of SDL: a pointer move,
    // a left-button press or release, a key of the engine's table, typed UTF-8 text. Pointer
    // positions are window positions, as the desktop gives them.
    void InjectPointerMove(int windowX, int windowY, bool leftHeld);
    void InjectLeftButton(int windowX, int windowY, bool down);
    void InjectKey(int code, bool down);
    void InjectText(const char* utf8);
    // Screenshots taken in this window, the path of the last one and whether it was written.
    int ScreenshotCount() const { return screenshotCount; }
    const std::string& LastScreenshot() const { return lastScreenshot; }
    bool LastScreenshotWritten() const { return lastScreenshotWritten; }
    FrameRect FramePlacement() const { return placement; }
    // The scaling the present uses (FRAME_SCALING_*); anything else counts as smooth.
    void SetFrameScaling(int scaling);
    int FrameScalingMode() const { return frameScaling; }
    // Whether the frame shown at r is copied pixel for pixel (the same size, or a whole
    // multiple in integer scaling) rather than filtered.
    bool PresentIsSharp(const FrameRect& r) const;
    // The windowed geometry: the window's own while windowed, the one it had before going
    // fullscreen (or was given) otherwise. False when the window has never been windowed
    // and was given none.
    bool WindowedGeometry(WindowGeometry* out);
    // Gives the window a windowed geometry kept from an earlier run: applied at once when
    // windowed, on leaving fullscreen otherwise. False, and nothing changed, when it fits no
    // display this desktop has now.
    bool RestoreWindowedGeometry(const WindowGeometry& geometry);

protected:
    explicit KDisplayWindow(bool openGL, bool withDepthBuffer);
    // Creates the SDL window (shown, resizable, desktop fullscreen unless windowed).
    bool CreateSdlWindow(int w, int h, bool windowed, const char* title, uint32_t extraFlags);
    void DestroySdlWindow();
    // The drawable changed size: work out where the frame goes.
    virtual void PlaceFrame();
    // Notes the window's geometry while it is windowed and neither maximised nor hidden.
    void KeepWindowedGeometry();
    virtual void SwapFrame() = 0;
    virtual void DrawFade(float alpha) = 0;
    virtual void DrawOwnPointer();
    void FreeOwnPointer();
    void PaceFrame();
    void WaitWhileHidden();
    bool Hidden();

    SDL_Window* window = nullptr;
    bool openGL;
    bool withDepthBuffer;
    bool quit = false;
    int width = 0, height = 0, depth = 32;
    bool fullScreen = false;
    float background[4] = {0, 0, 0, 0};
    int frameTimeLimit = 0;
    float fadeLevel = 1.0f;
    bool drawOwnPointer = false;
    RawMessageHook rawHook = nullptr;
    EventHook eventHook = nullptr;
    void* userPointer = nullptr;
    bool swapControl = false;
    bool vsyncOff = false;
    bool textureRectangle = false;
    bool hardwareAccelerated = false;
    FrameRect placement{0, 0, 0, 0};
    int frameScaling = FRAME_SCALING_SMOOTH;
    WindowGeometry windowedGeometry;
    bool windowedGeometryKnown = false;
    uint64_t lastPresent = 0;
    bool frameOffscreen = false;
    int screenshotCount = 0;
    std::string lastScreenshot;
    bool lastScreenshotWritten = false;
    bool screenshotArmed = true;
    std::deque<uint8_t> typed;
    class KGraphicBase* ownPointer = nullptr;
    uint32_t ownPointerPixels[16 * 16];
};

// How the desktop knows the game's windows: the class (X11's WM_CLASS, Wayland's app id)
// that its desktop entry names, and the picture file of the window icon. Called before the
// first window opens; a class the environment already sets (SDL_VIDEO_X11_WMCLASS,
// SDL_VIDEO_WAYLAND_WMCLASS) is left as it is.
void SetDesktopIdentity(const char* windowClass, const char* iconFile);

// A message that must reach the player before any window is open: one line on standard
// error and, where there is a desktop to show it on, a message box.
void ShowDesktopMessage(const char* caption, const char* text);

// The number after the highest "screenshot<N>.tga" in folder (1 when there is none), so a
// new shot never overwrites one of an earlier run.
int NextScreenshotNumber(const std::string& folder);

// Sets the renderer flag (true OpenGL, false our software renderer), fixes the program
// folder and makes the window; null when it cannot be made.
KDisplayWindow* CreateDisplayWindow(bool useOpenGL, bool withDepthBuffer);
// Keeps the graphics driver loaded until the process ends (called once a context or
// renderer exists), so the leak checker can tell the driver's own allocations apart.
void KeepGraphicsDriverLoaded();
// The window that pumps messages for WaitMilliseconds and WaitKeyRelease.
KDisplayWindow* CurrentDisplayWindow();
