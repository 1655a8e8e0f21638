// SPDX-License-Identifier: GPL-3.0-or-later
/** @file graphics_bench.cpp The heavy frame drawn by our software renderer beside the
 *  same draws through pixman and through SDL's own software renderer, and through our OpenGL
 *  renderer on a headless window (Mesa's llvmpipe where there is no graphics card; its draws
 *  are waited for, so its time is the drawing's).
 *
 *  The heavy frame: one 800x600 opaque background, 20 blended panels cycling from
 *  400x300 down to 64x64 with a per-draw alpha, 4 rotated 125x125 sprites and 400 glyphs
 *  of the small font; HeavyFrame/bandwidth streams the same bytes without blending, the
 *  memory-bandwidth limit of that work. Run with interleaved repetitions and compare the medians:
 *    korvanta_graphics_bench --benchmark_repetitions=15 \
 *        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
 *  The OpenGL variants open a window (SDL_VIDEODRIVER=offscreen where there is no display)
 *  and are skipped where no OpenGL window opens.
 */
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/graphic_soft.h"
#include "engine/testcard/testcard_scene.h"
#include "engine/window.h"

namespace {

// Benchmarks draw one heavy frame and its parts through five scene types: our software renderer,
// our OpenGL renderer, pixman, SDL's software renderer, and a plain byte stream that sets the
// memory-bandwidth limit. Each scene offers the draw methods that its benchmarks call under the
// same names, so the benchmark templates work on any of them. Get builds each scene once and keeps
// it, so setup is never timed. Flush waits for the renderers that queue their draws, and Ready
// skips the OpenGL runs when no window opens. Every scene takes its pixels, panel places and glyph
// run from the same helpers, so all of them draw identical work.
constexpr int FRAME_W = 800, FRAME_H = 600;
constexpr int PANELS = 20, SPRITES = 4, GLYPHS = 400;

// Opaque gradient with alpha 0xff, red from x and green from y, both wrapping every 256 pixels,
// and blue fixed at 90. For example, pixel (300, 10) gets red 300 & 255 = 44 and green 10.
std::vector<uint32_t> BackgroundPixels() {
    std::vector<uint32_t> p(FRAME_W * FRAME_H);
    for (int y = 0; y < FRAME_H; ++y)
        for (int x = 0; x < FRAME_W; ++x)
            p[y * FRAME_W + x] = 0xff000000u | ((x & 255) << 16) | ((y & 255) << 8) | 90;
    return p;
}

// Every pixel is opaque, so only the alpha given per draw makes a panel translucent.
std::vector<uint32_t> Panel() {
    std::vector<uint32_t> p(400 * 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            p[y * 400 + x] = 0xff000000u | ((x * 7 & 255) << 16) | ((y * 3 & 255) << 8) | 200;
    return p;
}

// A disc centred on (62, 62). Pixels inside it are opaque and the corners are zero, which is fully
// transparent. Because x is at most 124, which is under 128, x << 17 stays inside the red byte and
// never reaches alpha.
std::vector<uint32_t> Sprite() {
    std::vector<uint32_t> p(125 * 125);
    for (int y = 0; y < 125; ++y)
        for (int x = 0; x < 125; ++x) {
            int dx = x - 62, dy = y - 62;
            // The comparison is strict, so a pixel exactly 60 from the centre is outside the disc.
            bool inside = dx * dx + dy * dy < 60 * 60;
            p[y * 125 + x] = inside ? 0xff000000u | (x << 17) | (y << 9) | 50 : 0;
        }
    return p;
}

// The size, place and alpha of panel i.
struct PanelDraw {
    int w, h, x, y;
    float alpha;
};
// Ten sizes repeat every ten panels. For i = 1, t = 1/9, which gives w = 362 and h = 273 after
// truncation. For i = 9, t = 1, which gives 64x64. The modulus by FRAME_W - w keeps each panel
// inside the frame: for i = 9 it is placed at (333 % 736, 477 % 536) = (333, 477) with alpha 0.68.
// The modulus is never zero, because w is at most 400.
PanelDraw PanelFor(int i) {
    float t = static_cast<float>(i % 10) / 9.0f; // cycles 400x300 down to 64x64
    int w = static_cast<int>(400 - t * (400 - 64)), h = static_cast<int>(300 - t * (300 - 64));
    return {w, h, (i * 37) % (FRAME_W - w), (i * 53) % (FRAME_H - h), 0.5f + 0.02f * i};
}

struct GlyphDraw {
    const KGlyph* glyph;
    int x, y;
};
std::vector<GlyphDraw> GlyphRun() {
    std::vector<GlyphDraw> run;
    int x = 10, y = 10;
    for (int i = 0; i < GLYPHS; ++i) {
        const KGlyph* g = &smallGlyphs[1 + (i * 7) % (SMALL_GLYPH_COUNT - 1)];
        if (x + g->advance > 780) {
            x = 10;
            y += 16;
        }
        run.push_back({g, x, y});
        x += g->advance;
    }
    return run;
}

// Scales each colour byte by alpha/255, rounding with +127. For example, 200 at alpha 128 gives
// (25600 + 127) / 255 = 100. At alpha 255 a channel is unchanged, so opaque pixels need no
// conversion.
uint32_t Premultiplied(uint32_t p) {
    uint32_t a = p >> 24;
    auto m = [&](int shift) { return (((p >> shift) & 0xff) * a + 127) / 255 << shift; };
    return (a << 24) | m(16) | m(8) | m(0);
}

// ---- our renderers: the software one into a frame of its own, OpenGL on a window ----
struct PictureScene {
    KSoftFrame frame;
    // Set only on the OpenGL path. Finish uses it to tell the two renderers apart.
    std::unique_ptr<KDisplayWindow> window;
    // Member initialisers run before the constructor body, so these pixels exist by the time the
    // pictures are made from them.
    std::vector<uint32_t> bgPixels = BackgroundPixels(), panelPixels = Panel(),
                          spritePixels = Sprite();
    std::vector<uint32_t> fontPixels;
    std::unique_ptr<KGraphicBase> bg, panel, sprite, font;
    std::vector<GlyphDraw> glyphs = GlyphRun();
    // Only the OpenGL path can clear this.
    bool ready = true;
    explicit PictureScene(bool openGL) {
        if (openGL) {
            // An overwrite flag of 0 keeps any SDL_VIDEODRIVER that is already set, so offscreen
            // is only the default.
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            window.reset(CreateDisplayWindow(true, false)); // pictures made now are OpenGL's
            ready = window && window->OpenGameWindow(FRAME_W, FRAME_H, 32, true, "bench");
            // Returning here leaves every picture null. Ready stops each benchmark before it draws
            // with them.
            if (!ready) return;
            window->SetFrameRateLimit(-1);
            window->SetView(0, 0, 0, 1, true);
        } else {
            // These calls come before CreateGraphic, so the pictures that follow belong to the
            // software renderer and draw into frame.
            SetOpenGLRenderer(false);
            SetScreenSize(FRAME_W, FRAME_H, 32);
            frame.Resize(FRAME_W, FRAME_H);
            SetSoftFrame(&frame);
        }
        bg.reset(CreateGraphic());
        bg->MakeImageFromPixels(bgPixels.data(), FRAME_W, FRAME_H, true);
        panel.reset(CreateGraphic());
        panel->MakeImageFromPixels(panelPixels.data(), 400, 300, true);
        sprite.reset(CreateGraphic());
        sprite->MakeImageFromPixels(spritePixels.data(), 125, 125, true);
        int w, h;
        // MakeFontPixels reports the sheet's size in w and h. Glyph rectangles are inclusive,
        // which is why the draws add 1 to x2 and y2.
        fontPixels = MakeFontPixels(smallGlyphs, &w, &h);
        font.reset(CreateGraphic());
        font->MakeImageFromPixels(fontPixels.data(), w, h, true);
    }
    void Background() { bg->DrawRegion(0, 0, FRAME_W, FRAME_H, 0, 0); }
    void Panels() {
        for (int i = 0; i < PANELS; ++i) {
            PanelDraw p = PanelFor(i);
            // The source is always the top-left w x h of the 400x300 panel, so smaller panels are
            // crops, not scaled copies. The pixman and stream scenes crop in the same way.
            panel->DrawRegionBlendedTransformed(0, 0, p.w, p.h, p.x, p.y, 0, 1, p.alpha, false,
                                                false);
        }
    }
    void Sprites() {
        for (int i = 0; i < SPRITES; ++i)
            sprite->DrawRegionBlendedTransformed(0, 0, 125, 125, 100 + i * 170, 400, 20.0f + i * 25,
                                                 1, 1, false, false);
    }
    void Glyphs() {
        for (const GlyphDraw& d : glyphs)
            font->DrawRegionBlended(d.glyph->x1, d.glyph->y1, d.glyph->x2 + 1, d.glyph->y2 + 1, d.x,
                                    d.y);
    }
    // The same colour (0.2, 0.3, 0.4) at half alpha that PixmanScene premultiplies and SdlScene
    // gives as 51, 77, 102, 128.
    void AlphaFill() { bg->FillRectangle(0, 0, FRAME_W, FRAME_H, 0.2f, 0.3f, 0.4f, 0.5f); }
    // Text in a colour, as the game draws its texts.
    void TintedGlyphs() {
        font->SetTint(1.0f, 0.8f, 0.2f, 1.0f);
        Glyphs();
        // Resets the tint to white, because the static scene is shared and a later Glyphs400 run
        // must draw untinted.
        font->SetTint(1, 1, 1, 1);
    }
    // OpenGL draws later: waiting for it makes the time the drawing's.
    void Finish() {
        // The software scene has no window, so this does nothing there.
        if (window) bg->WaitForRenderer();
    }
    // Releases the pictures in a fixed order, before any window or pixel vector member is
    // destroyed.
    ~PictureScene() {
        bg.reset();
        panel.reset();
        sprite.reset();
        font.reset();
    }
};
// Distinct types give Get separate static scenes, and let Flush and Ready specialise on each
// renderer.
struct SoftScene : PictureScene {
    SoftScene() : PictureScene(false) {}
};
struct GLScene : PictureScene {
    GLScene() : PictureScene(true) {}
};

// ---- pixman ----
struct PixmanScene {
    std::vector<uint32_t> target = std::vector<uint32_t>(FRAME_W * FRAME_H);
    std::vector<uint32_t> bgPixels = BackgroundPixels(), panelPixels = Panel(),
                          spritePixels = Sprite();
    std::vector<uint32_t> fontPixels;
    pixman_image_t *dst, *bg, *panel, *sprite, *font;
    pixman_image_t* masks[PANELS];
    pixman_image_t* fillColour;
    pixman_image_t* tintMask;
    std::vector<GlyphDraw> glyphs = GlyphRun();
    PixmanScene() {
        // The sprite and font have transparent pixels, and pixman's a8r8g8b8 OVER works on
        // premultiplied colour. The background and panel are opaque, so converting them would
        // change nothing.
        for (uint32_t& p : spritePixels) p = Premultiplied(p);
        int w, h;
        fontPixels = MakeFontPixels(smallGlyphs, &w, &h);
        for (uint32_t& p : fontPixels) p = Premultiplied(p);
        dst =
            pixman_image_create_bits(PIXMAN_a8r8g8b8, FRAME_W, FRAME_H, target.data(), FRAME_W * 4);
        bg = pixman_image_create_bits(PIXMAN_a8r8g8b8, FRAME_W, FRAME_H, bgPixels.data(),
                                      FRAME_W * 4);
        panel = pixman_image_create_bits(PIXMAN_a8r8g8b8, 400, 300, panelPixels.data(), 400 * 4);
        sprite = pixman_image_create_bits(PIXMAN_a8r8g8b8, 125, 125, spritePixels.data(), 125 * 4);
        font = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, fontPixels.data(), w * 4);
        for (int i = 0; i < PANELS; ++i) {
            // A solid mask whose alpha is the panel's alpha in 16 bits. For example, i = 0 gives
            // 0.5 * 65535 = 32767. OVER with this mask scales the panel by that alpha.
            pixman_color_t c{0, 0, 0, static_cast<uint16_t>(PanelFor(i).alpha * 65535)};
            masks[i] = pixman_image_create_solid_fill(&c);
        }
        // The colour is premultiplied by its 0.5 alpha. For example, red becomes 0.1 * 65535.
        pixman_color_t fill{uint16_t(0.2 * 0.5 * 65535), uint16_t(0.3 * 0.5 * 65535),
                            uint16_t(0.4 * 0.5 * 65535), uint16_t(0.5 * 65535)};
        fillColour = pixman_image_create_solid_fill(&fill);
        // The tint as a mask of one colour applied channel by channel.
        pixman_color_t tint{65535, uint16_t(0.8 * 65535), uint16_t(0.2 * 65535), 65535};
        tintMask = pixman_image_create_solid_fill(&tint);
        // Component alpha makes the mask scale red, green and blue separately, by 1, 0.8 and 0.2.
        // This matches SetTint(1, 0.8, 0.2, 1).
        pixman_image_set_component_alpha(tintMask, 1);
    }
    ~PixmanScene() {
        // Each image is created once in the constructor and released once here.
        for (pixman_image_t* i : {dst, bg, panel, sprite, font, fillColour, tintMask})
            pixman_image_unref(i);
        for (pixman_image_t* m : masks) pixman_image_unref(m);
    }
    void Background() {
        // SRC replaces the frame outright, like the opaque background draw of the other scenes.
        pixman_image_composite32(PIXMAN_OP_SRC, bg, nullptr, dst, 0, 0, 0, 0, 0, 0, FRAME_W,
                                 FRAME_H);
    }
    void Panels() {
        for (int i = 0; i < PANELS; ++i) {
            PanelDraw p = PanelFor(i);
            // A source origin of (0, 0) crops the panel to w x h.
            pixman_image_composite32(PIXMAN_OP_OVER, panel, masks[i], dst, 0, 0, 0, 0, p.x, p.y,
                                     p.w, p.h);
        }
    }
    void Sprites() {
        for (int i = 0; i < SPRITES; ++i) {
            double angle = (20.0 + i * 25) * M_PI / 180.0;
            double cx = 100 + i * 170 + 62.5, cy = 400 + 62.5;
            pixman_f_transform f;
            pixman_f_transform_init_identity(&f);
            // Pixman's transform maps frame pixels back to sprite pixels: it moves the sprite's
            // on-screen centre to the origin, rotates, then moves the result to the sprite's own
            // centre at (62.5, 62.5).
            pixman_f_transform_translate(&f, nullptr, -cx, -cy);
            pixman_f_transform_rotate(&f, nullptr, std::cos(angle), std::sin(angle));
            pixman_f_transform_translate(&f, nullptr, 62.5, 62.5);
            pixman_transform t;
            pixman_transform_from_pixman_f_transform(&t, &f);
            pixman_image_set_transform(sprite, &t);
            pixman_image_set_filter(sprite, PIXMAN_FILTER_NEAREST, nullptr, 0);
            // A rotated 125-pixel square spans at most 125 * sqrt(2), about 177 pixels. A
            // 178-pixel box centred on (cx, cy) therefore covers it at every angle. For i = 0 that
            // box starts at (73, 373).
            int x = static_cast<int>(cx - 89), y = static_cast<int>(cy - 89);
            pixman_image_composite32(PIXMAN_OP_OVER, sprite, nullptr, dst, x, y, 0, 0, x, y, 178,
                                     178);
        }
        // Clears the transform so the image carries none between calls.
        pixman_image_set_transform(sprite, nullptr);
    }
    void Glyphs() {
        for (const GlyphDraw& d : glyphs)
            pixman_image_composite32(PIXMAN_OP_OVER, font, nullptr, dst, d.glyph->x1, d.glyph->y1,
                                     0, 0, d.x, d.y, d.glyph->x2 + 1 - d.glyph->x1,
                                     d.glyph->y2 + 1 - d.glyph->y1);
    }
    void TintedGlyphs() {
        for (const GlyphDraw& d : glyphs)
            pixman_image_composite32(PIXMAN_OP_OVER, font, tintMask, dst, d.glyph->x1, d.glyph->y1,
                                     0, 0, d.x, d.y, d.glyph->x2 + 1 - d.glyph->x1,
                                     d.glyph->y2 + 1 - d.glyph->y1);
    }
    void AlphaFill() {
        pixman_image_composite32(PIXMAN_OP_OVER, fillColour, nullptr, dst, 0, 0, 0, 0, 0, 0,
                                 FRAME_W, FRAME_H);
    }
};

// ---- SDL's software renderer ----
struct SdlScene {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    SDL_Texture *bg, *panel, *sprite, *font;
    std::vector<GlyphDraw> glyphs = GlyphRun();
    // Makes a static ARGB8888 texture from rows of w * 4 bytes. Blending is off for the opaque
    // background, so it is a plain copy.
    SDL_Texture* Make(const std::vector<uint32_t>& pixels, int w, int h, bool blend) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        return t;
    }
    SdlScene() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, FRAME_W, FRAME_H, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        // Temporary pixel vectors are enough here, because SDL_UpdateTexture copies the pixels
        // into the texture.
        bg = Make(BackgroundPixels(), FRAME_W, FRAME_H, false);
        panel = Make(Panel(), 400, 300, true);
        sprite = Make(Sprite(), 125, 125, true);
        int w, h;
        std::vector<uint32_t> fontPixels = MakeFontPixels(smallGlyphs, &w, &h);
        font = Make(fontPixels, w, h, true);
    }
    ~SdlScene() {
        for (SDL_Texture* t : {bg, panel, sprite, font}) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Background() { SDL_RenderCopy(renderer, bg, nullptr, nullptr); }
    void Panels() {
        for (int i = 0; i < PANELS; ++i) {
            PanelDraw p = PanelFor(i);
            // The alpha is truncated to a byte. For example, 0.68 * 255 = 173.4 gives 173.
            SDL_SetTextureAlphaMod(panel, static_cast<uint8_t>(p.alpha * 255));
            SDL_Rect src{0, 0, p.w, p.h}, dst{p.x, p.y, p.w, p.h};
            SDL_RenderCopy(renderer, panel, &src, &dst);
        }
    }
    void Sprites() {
        for (int i = 0; i < SPRITES; ++i) {
            SDL_Rect dst{100 + i * 170, 400, 125, 125};
            // Takes the same angles in degrees, negated. A null centre rotates the sprite about
            // the middle of its 125x125 target rectangle.
            SDL_RenderCopyEx(renderer, sprite, nullptr, &dst, -(20.0 + i * 25), nullptr,
                             SDL_FLIP_NONE);
        }
    }
    void Glyphs() {
        for (const GlyphDraw& d : glyphs) {
            SDL_Rect src{d.glyph->x1, d.glyph->y1, d.glyph->x2 + 1 - d.glyph->x1,
                         d.glyph->y2 + 1 - d.glyph->y1};
            SDL_Rect dst{d.x, d.y, src.w, src.h};
            SDL_RenderCopy(renderer, font, &src, &dst);
        }
    }
    void AlphaFill() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        // The fill colour 0.2, 0.3, 0.4, 0.5 scaled by 255 and rounded.
        SDL_SetRenderDrawColor(renderer, 51, 77, 102, 128);
        SDL_RenderFillRect(renderer, nullptr);
    }
    // Makes SDL carry out the queued draws, so their time is counted.
    void Finish() { SDL_RenderFlush(renderer); }
};

// ---- the bandwidth limit: the heavy frame's bytes streamed with no blending ----
// Every draw reads its source rows and the frame rows under them and writes those frame
// rows back, with one addition a pixel standing in for the blend; the background is a
// plain copy. A rotated sprite counts as the 125 x 125 pixels it covers.
struct StreamScene {
    std::vector<uint32_t> target = std::vector<uint32_t>(FRAME_W * FRAME_H);
    std::vector<uint32_t> bgPixels = BackgroundPixels(), panelPixels = Panel(),
                          spritePixels = Sprite();
    std::vector<uint32_t> fontPixels;
    int fontWidth = 0, fontHeight = 0;
    std::vector<GlyphDraw> glyphs = GlyphRun();
    StreamScene() { fontPixels = MakeFontPixels(smallGlyphs, &fontWidth, &fontHeight); }
    // Adds source rows into the frame at (x, y), reading both and writing the frame, like a blend.
    // It does no clipping, so callers keep x + w within 800 and y + h within 600. PanelFor does
    // this for the panels, and the sprites end at (735, 525). Unsigned wraparound on overflow is
    // well defined.
    void Rows(const uint32_t* source, int sourceStride, int x, int y, int w, int h) {
        for (int row = 0; row < h; ++row) {
            uint32_t* d = target.data() + static_cast<size_t>(y + row) * FRAME_W + x;
            const uint32_t* s = source + static_cast<size_t>(row) * sourceStride;
            for (int i = 0; i < w; ++i) d[i] += s[i];
        }
    }
    void Background() {
        std::memcpy(target.data(), bgPixels.data(), target.size() * sizeof(uint32_t));
    }
    void Panels() {
        for (int i = 0; i < PANELS; ++i) {
            PanelDraw p = PanelFor(i);
            Rows(panelPixels.data(), 400, p.x, p.y, p.w, p.h);
        }
    }
    void Sprites() {
        for (int i = 0; i < SPRITES; ++i)
            Rows(spritePixels.data(), 125, 100 + i * 170, 400, 125, 125);
    }
    void Glyphs() {
        for (const GlyphDraw& d : glyphs)
            Rows(fontPixels.data() + d.glyph->y1 * fontWidth + d.glyph->x1, fontWidth, d.x, d.y,
                 d.glyph->x2 + 1 - d.glyph->x1, d.glyph->y2 + 1 - d.glyph->y1);
    }
    // Counted as one full-frame read and add, the traffic of an alpha fill over the whole frame.
    void AlphaFill() { Rows(bgPixels.data(), FRAME_W, 0, 0, FRAME_W, FRAME_H); }
};

// One scene per type, built on first use and kept for the whole run. Benchmarks of the same scene
// share it and keep drawing into the same frame.
template <class Scene>
Scene& Get() {
    static Scene scene;
    return scene;
}

// Only SdlScene and GLScene queue draws that must be waited for.
template <class Scene>
void Flush(Scene&) {}
template <>
void Flush(SdlScene& s) {
    s.Finish();
}
template <>
void Flush(GLScene& s) {
    s.Finish();
}

// False (and the benchmark skipped) where the scene's renderer has no window here.
template <class Scene>
bool Ready(Scene&, benchmark::State&) {
    return true;
}
template <>
bool Ready(GLScene& s, benchmark::State& state) {
    // The benchmark returns before its loop, so a scene whose pictures were never made is never
    // drawn with.
    if (!s.ready) state.SkipWithError("no OpenGL window here");
    return s.ready;
}

template <class Scene>
void HeavyFrame(benchmark::State& state) {
    Scene& s = Get<Scene>();
    if (!Ready(s, state)) return;
    for (auto _ : state) {
        s.Background();
        s.Panels();
        s.Sprites();
        s.Glyphs();
        Flush(s);
        benchmark::ClobberMemory();
    }
}
template <class Scene>
void BackgroundOnly(benchmark::State& state) {
    Scene& s = Get<Scene>();
    if (!Ready(s, state)) return;
    for (auto _ : state) {
        s.Background();
        Flush(s);
        benchmark::ClobberMemory();
    }
}
template <class Scene>
void FullFrameBlend(benchmark::State& state) {
    Scene& s = Get<Scene>();
    if (!Ready(s, state)) return;
    for (auto _ : state) {
        s.Panels(); // the panels alone: the blend loop
        Flush(s);
        benchmark::ClobberMemory();
    }
}
template <class Scene>
void Glyphs400(benchmark::State& state) {
    Scene& s = Get<Scene>();
    if (!Ready(s, state)) return;
    for (auto _ : state) {
        s.Glyphs();
        Flush(s);
        benchmark::ClobberMemory();
    }
}
template <class Scene>
void TintedGlyphs400(benchmark::State& state) {
    Scene& s = Get<Scene>();
    if (!Ready(s, state)) return;
    for (auto _ : state) {
        s.TintedGlyphs();
        Flush(s);
        benchmark::ClobberMemory();
    }
}
template <class Scene>
void AlphaFill(benchmark::State& state) {
    Scene& s = Get<Scene>();
    if (!Ready(s, state)) return;
    for (auto _ : state) {
        s.AlphaFill();
        Flush(s);
        benchmark::ClobberMemory();
    }
}
template <class Scene>
void RotatedSprites(benchmark::State& state) {
    Scene& s = Get<Scene>();
    if (!Ready(s, state)) return;
    for (auto _ : state) {
        s.Sprites();
        Flush(s);
        benchmark::ClobberMemory();
    }
}

} // namespace

// Each name is the draw, then the renderer, so the results line up side by side. SDL and bandwidth
// appear only in HeavyFrame, and pixman has every part except the OpenGL ones.
BENCHMARK(HeavyFrame<SoftScene>)->Name("HeavyFrame/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(HeavyFrame<PixmanScene>)->Name("HeavyFrame/pixman")->Unit(benchmark::kMillisecond);
BENCHMARK(HeavyFrame<SdlScene>)->Name("HeavyFrame/sdl")->Unit(benchmark::kMillisecond);
BENCHMARK(HeavyFrame<StreamScene>)->Name("HeavyFrame/bandwidth")->Unit(benchmark::kMillisecond);
BENCHMARK(BackgroundOnly<SoftScene>)->Name("Background/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(BackgroundOnly<PixmanScene>)->Name("Background/pixman")->Unit(benchmark::kMicrosecond);
BENCHMARK(FullFrameBlend<SoftScene>)->Name("Panels/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(FullFrameBlend<PixmanScene>)->Name("Panels/pixman")->Unit(benchmark::kMicrosecond);
BENCHMARK(Glyphs400<SoftScene>)->Name("Glyphs400/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(Glyphs400<PixmanScene>)->Name("Glyphs400/pixman")->Unit(benchmark::kMicrosecond);
BENCHMARK(TintedGlyphs400<SoftScene>)->Name("TintedGlyphs400/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(TintedGlyphs400<PixmanScene>)
    ->Name("TintedGlyphs400/pixman")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(AlphaFill<SoftScene>)->Name("AlphaFill/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(AlphaFill<PixmanScene>)->Name("AlphaFill/pixman")->Unit(benchmark::kMicrosecond);
BENCHMARK(RotatedSprites<SoftScene>)->Name("RotatedSprites/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(RotatedSprites<PixmanScene>)
    ->Name("RotatedSprites/pixman")
    ->Unit(benchmark::kMicrosecond);
// The first of these to run builds GLScene and tries to open its window. If that fails, each of
// them reports an error and is skipped.
BENCHMARK(HeavyFrame<GLScene>)->Name("HeavyFrame/opengl")->Unit(benchmark::kMillisecond);
BENCHMARK(FullFrameBlend<GLScene>)->Name("Panels/opengl")->Unit(benchmark::kMicrosecond);
BENCHMARK(Glyphs400<GLScene>)->Name("Glyphs400/opengl")->Unit(benchmark::kMicrosecond);
BENCHMARK(TintedGlyphs400<GLScene>)->Name("TintedGlyphs400/opengl")->Unit(benchmark::kMicrosecond);
BENCHMARK(RotatedSprites<GLScene>)->Name("RotatedSprites/opengl")->Unit(benchmark::kMicrosecond);
