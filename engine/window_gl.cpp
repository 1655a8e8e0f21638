// SPDX-License-Identifier: GPL-3.0-or-later
/** @file window_gl.cpp The OpenGL game window. */
#include "engine/window_gl.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/gl_quads.h"
#include "engine/graphic.h"
#include "engine/graphic_gl.h"
#include "engine/tools.h"

namespace {

// Whether the current context draws on a graphics card: the old generic software
// renderer and Mesa's CPU rasterisers count as not accelerated.
bool CurrentContextAccelerated() {
    auto lower = [](const GLubyte* text) {
        std::string s = text ? reinterpret_cast<const char*>(text) : "";
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::string vendor = lower(glGetString(GL_VENDOR)), renderer = lower(glGetString(GL_RENDERER));
    return !vendor.empty() && vendor.find("microsoft corporation") == std::string::npos &&
           renderer.find("gdi generic") == std::string::npos &&
           renderer.find("llvmpipe") == std::string::npos &&
           renderer.find("softpipe") == std::string::npos &&
           renderer.find("software rasterizer") == std::string::npos;
}

// Framebuffer objects (OpenGL 3.0, or ARB_framebuffer_object before it), reached through
// SDL since the 1.x headers the renderer is written against do not declare them.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
};
FramebufferCalls fbo;

// The current frame target's depth buffer, attached only while 3D is drawn (0: none).
unsigned frameDepthBuffer = 0;

template <typename Call>
bool Load(Call* call, const char* name) {
    *call = reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
    return *call != nullptr;
}

// Whether the current context has framebuffer objects, with their calls loaded.
bool LoadFramebufferCalls() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    bool core = version != nullptr && version[0] >= '3' && version[0] <= '9';
    bool extension = extensions != nullptr && std::strstr(extensions, "GL_ARB_framebuffer_object");
    if (!core && !extension) return false;
    return Load(&fbo.genFramebuffers, "glGenFramebuffers") &&
           Load(&fbo.deleteFramebuffers, "glDeleteFramebuffers") &&
           Load(&fbo.bindFramebuffer, "glBindFramebuffer") &&
           Load(&fbo.genRenderbuffers, "glGenRenderbuffers") &&
           Load(&fbo.deleteRenderbuffers, "glDeleteRenderbuffers") &&
           Load(&fbo.bindRenderbuffer, "glBindRenderbuffer") &&
           Load(&fbo.renderbufferStorage, "glRenderbufferStorage") &&
           Load(&fbo.framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
           Load(&fbo.framebufferTexture2D, "glFramebufferTexture2D") &&
           Load(&fbo.checkFramebufferStatus, "glCheckFramebufferStatus") &&
           Load(&fbo.blitFramebuffer, "glBlitFramebuffer");
}

} // namespace

bool KDisplayWindowGL::MakeFrameTarget() {
    if (!LoadFramebufferCalls()) return false;
    fbo.genFramebuffers(1, &frameTarget);
    fbo.bindFramebuffer(GL_FRAMEBUFFER, frameTarget);
    // The frame is a texture stored in the order pictures are given in, so a CPU rasteriser
    // blends and copies rows into it as they are, and reads it back without conversion.
    // Blend preset 0 reads the destination alpha, so the frame keeps one.
    glGenTextures(1, &colourTexture);
    glBindTexture(GL_TEXTURE_2D, colourTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    fbo.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourTexture, 0);
    if (withDepthBuffer) {
        // Made now, attached by UseGLFrameDepth while 3D is drawn: llvmpipe keeps its fast
        // path for flat rectangles to frames without one.
        fbo.genRenderbuffers(1, &depthBuffer);
        fbo.bindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        fbo.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    }
    fbo.bindRenderbuffer(GL_RENDERBUFFER, 0);
    if (fbo.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        FreeFrameTarget();
        return false;
    }
    frameOffscreen = true;
    frameDepthBuffer = depthBuffer;
    return true;
}

void KDisplayWindowGL::FreeFrameTarget() {
    if (frameTarget == 0 && colourTexture == 0 && depthBuffer == 0) return;
    fbo.bindFramebuffer(GL_FRAMEBUFFER, 0);
    if (colourTexture) glDeleteTextures(1, &colourTexture);
    if (depthBuffer) fbo.deleteRenderbuffers(1, &depthBuffer);
    if (frameTarget) fbo.deleteFramebuffers(1, &frameTarget);
    if (frameDepthBuffer == depthBuffer) frameDepthBuffer = 0;
    frameTarget = colourTexture = depthBuffer = 0;
    frameOffscreen = false;
}

void UseGLFrameDepth(bool on) {
    if (frameDepthBuffer == 0) return;
    FlushGLQuads();
    fbo.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                on ? frameDepthBuffer : 0);
}

bool KDisplayWindowGL::IsHardwareAccelerated() {
    if (window) return hardwareAccelerated;
    // Asked before any window is open: a hidden test window with a context tells.
    bool videoWasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!videoWasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 256, 256, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    bool accelerated = false;
    if (probe) {
        SDL_GLContext probeContext = SDL_GL_CreateContext(probe);
        if (probeContext) {
            KeepGraphicsDriverLoaded();
            accelerated = CurrentContextAccelerated();
            SDL_GL_DeleteContext(probeContext);
        }
        SDL_DestroyWindow(probe);
    }
    if (!videoWasUp && !CurrentDisplayWindow()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    hardwareAccelerated = accelerated;
    return accelerated;
}

KDisplayWindowGL::~KDisplayWindowGL() {
    if (context) {
        SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context));
        FlushGLQuads();
        FreeOwnPointer();
        FreeFrameTarget();
        DiscardGLQuads();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
        context = nullptr;
    }
    DestroySdlWindow();
}

bool KDisplayWindowGL::CreateContext(int w, int h, bool windowed, const char* title, bool full) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (full) {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        // Blend preset 0 reads the destination alpha, so the frame keeps one.
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, withDepthBuffer ? 16 : 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    }
    if (!CreateSdlWindow(w, h, windowed, title, SDL_WINDOW_OPENGL)) return false;
    context = SDL_GL_CreateContext(window);
    if (!context) {
        DestroySdlWindow();
        return false;
    }
    KeepGraphicsDriverLoaded();
    return SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context)) == 0;
}

bool KDisplayWindowGL::OpenGameWindow(int w, int h, int bits, bool windowed, const char* title) {
    if (window || w <= 0 || h <= 0) return false;
    depth = bits;
    SetScreenSize(w, h, bits);
    // When no format has everything asked for, the plainest one will do.
    if (!CreateContext(w, h, windowed, title, true) && !CreateContext(w, h, windowed, title, false))
        return false;
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    std::string list = extensions ? extensions : "";
    textureRectangle = list.find("GL_EXT_texture_rectangle") != std::string::npos ||
                       list.find("GL_NV_texture_rectangle") != std::string::npos ||
                       list.find("GL_ARB_texture_rectangle") != std::string::npos;
    swapControl = SDL_GL_SetSwapInterval(1) == 0;
    vsyncOn = swapControl;
    if (vsyncOff && swapControl) {
        SDL_GL_SetSwapInterval(0);
        vsyncOn = false;
    }
    hardwareAccelerated = CurrentContextAccelerated();
    SetScreenSize(w, h, bits);
    MakeFrameTarget();
    glShadeModel(GL_FLAT);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    // A new context: whatever the record says belongs to the last one.
    DiscardGLQuads();
    PrepareGLQuadPrograms();
    PlaceFrame();
    // A black frame shown at once, the way every frame is shown: the driver prepares the
    // present's scaling now rather than in the middle of the first frame.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SwapFrame();
    glClear(GL_COLOR_BUFFER_BIT);
    ResetView();
    return true;
}

void KDisplayWindowGL::PlaceFrame() {
    KDisplayWindow::PlaceFrame();
    int dw = width, dh = height;
    if (window) SDL_GL_GetDrawableSize(window, &dw, &dh);
    drawablePlacement = ScaledFrameRect(dw, dh, width, height, frameScaling);
    if (frameTarget != 0) {
        // The frame's own target is exactly the frame: the scaling happens at the present.
        drawableHeight = height;
        SetGLFrameViewport(0, 0, width, height);
        return;
    }
    drawableHeight = dh;
    // GL counts window rows from the bottom.
    SetGLFrameViewport(drawablePlacement.x, dh - drawablePlacement.y - drawablePlacement.height,
                       drawablePlacement.width, drawablePlacement.height);
}

void KDisplayWindowGL::SetView(float offsetX, float offsetY, float angle, float zoom, bool clear) {
    if (!context) return;
    FlushGLQuads();
    int vx, vy, vw, vh;
    GLFrameViewport(&vx, &vy, &vw, &vh);
    glDisable(GL_SCISSOR_TEST);
    if (clear) {
        bool letterboxed = vx != 0 || vy != 0 || vh != drawableHeight;
        if (letterboxed) {
            glViewport(0, 0, vx * 2 + vw, drawableHeight);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glEnable(GL_SCISSOR_TEST);
            glScissor(vx, vy, vw, vh);
        }
        glClearColor(background[0], background[1], background[2], background[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    glViewport(vx, vy, vw, vh);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    float cx = width / 2.0f, cy = height / 2.0f;
    glTranslatef(cx, cy, 0);
    if (angle != 0) glRotatef(angle, 0, 0, 1);
    glScalef(zoom, zoom, 1);
    glTranslatef(-cx, -cy, 0);
    // The offsets are in frame pixels, y down.
    if (zoom != 0) glTranslatef(offsetX / zoom, -offsetY / zoom, 0);
    glDisable(GL_DEPTH_TEST);
}

void KDisplayWindowGL::SetClipRectangle(int x1, int y1, int x2, int y2) {
    if (!context) return;
    FlushGLQuads();
    int vx, vy, vw, vh;
    GLFrameViewport(&vx, &vy, &vw, &vh);
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // Frame pixels to drawable pixels, rows from the bottom.
    auto sx = [&](int x) { return vx + static_cast<int>(static_cast<int64_t>(x) * vw / width); };
    auto sy = [&](int y) {
        return vy + vh - static_cast<int>(static_cast<int64_t>(y) * vh / height);
    };
    glEnable(GL_SCISSOR_TEST);
    int left = sx(x1), right = sx(x2), top = sy(y1), bottom = sy(y2);
    glScissor(left, bottom, right - left, top - bottom);
}

void KDisplayWindowGL::DrawFade(float alpha) {
    FlushGLQuads();
    UseGLTexturing(false);
    UseGLBlend(true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0, 0, 0, alpha);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(static_cast<float>(width), 0);
    glVertex2f(static_cast<float>(width), static_cast<float>(height));
    glVertex2f(0, static_cast<float>(height));
    glEnd();
}

void KDisplayWindowGL::SwapFrame() {
    if (!context) return;
    FlushGLQuads();
    bool wantVsync = frameTimeLimit >= 0 && swapControl && !vsyncOff;
    if (wantVsync != vsyncOn && swapControl) {
        SDL_GL_SetSwapInterval(wantVsync ? 1 : 0);
        vsyncOn = wantVsync;
    }
    if (frameTarget == 0) {
        SDL_GL_SwapWindow(window);
        return;
    }
    // The frame onto the window, letterboxed; the frame itself stays as drawn.
    int dw = width, dh = height;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    const FrameRect& r = drawablePlacement;
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glDisable(GL_SCISSOR_TEST);
    fbo.bindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    fbo.bindFramebuffer(GL_READ_FRAMEBUFFER, frameTarget);
    const bool sharp = PresentIsSharp(r);
    fbo.blitFramebuffer(0, 0, width, height, r.x, dh - r.y - r.height, r.x + r.width, dh - r.y,
                        GL_COLOR_BUFFER_BIT, sharp ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(window);
    fbo.bindFramebuffer(GL_FRAMEBUFFER, frameTarget);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

bool KDisplayWindowGL::ReadFrame(std::vector<uint32_t>* pixels) {
    if (!context) return false;
    return ReadGLFrame(pixels);
}
