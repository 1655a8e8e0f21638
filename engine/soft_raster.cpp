/** @file soft_raster.cpp Sampling, shading and blending for the software renderer. The
 *  rules follow OpenGL's: pixel centres at half pixels, nearest texel by floor, linear
 *  filtering between the four texels round the sample, modulate, then blend. */
#include "engine/soft_raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// x * y / 255 rounded, exact for bytes.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t Modulate(uint32_t texel, const SoftPaint& p) {
    uint32_t a = Mul255(texel >> 24, p.a);
    uint32_t r = Mul255((texel >> 16) & 0xff, p.r);
    uint32_t g = Mul255((texel >> 8) & 0xff, p.g);
    uint32_t b = Mul255(texel & 0xff, p.b);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

inline uint32_t Factor(int factor, uint32_t sa, uint32_t da) {
    switch (factor) {
        case BLEND_ZERO: return 0;
        case BLEND_ONE: return 255;
        case BLEND_SRC_ALPHA: return sa;
        case BLEND_ONE_MINUS_SRC_ALPHA: return 255 - sa;
        case BLEND_DST_ALPHA: return da;
        case BLEND_ONE_MINUS_DST_ALPHA: return 255 - da;
        default: return 255;
    }
}

inline uint32_t BlendPixel(uint32_t s, uint32_t d, const SoftPaint& p) {
    uint32_t sa = s >> 24, da = d >> 24;
    if (p.source == BLEND_SRC_ALPHA && p.destination == BLEND_ONE_MINUS_SRC_ALPHA) {
        if (sa == 255) return s;
        if (sa == 0) return Mul255(da, 255) << 24 | (d & 0xffffff);
        uint32_t ia = 255 - sa, out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            uint32_t c = Mul255((s >> shift) & 0xff, sa) + Mul255((d >> shift) & 0xff, ia);
            out |= (c > 255 ? 255 : c) << shift;
        }
        return out;
    }
    uint32_t fs = Factor(p.source, sa, da), fd = Factor(p.destination, sa, da), out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t c = Mul255((s >> shift) & 0xff, fs) + Mul255((d >> shift) & 0xff, fd);
        out |= (c > 255 ? 255 : c) << shift;
    }
    return out;
}

inline void Put(uint32_t* d, uint32_t s, const SoftPaint& p) {
    *d = p.blend ? BlendPixel(s, *d, p) : s;
}

// The hot loops, built for the CPU the game runs on: the vector form is picked at start-up
// by the CPU's features, so one binary runs on any x86-64.
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) && defined(__GNUC__) &&                  \
    !defined(__clang__)
#define KORVANTA_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KORVANTA_CLONES
#endif

// Source over destination with factors (alpha, 1 - alpha) on all four bytes at once, two
// bytes a 32-bit lane. s is already multiplied by the draw's colour.
inline uint32_t OverPacked(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24, ia = 255 - a;
    uint32_t rb = (s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ag = ((s >> 8) & 0x00ff00ffu) * a + ((d >> 8) & 0x00ff00ffu) * ia + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// The source's alpha times the draw's alpha (the colour is white).
inline uint32_t FadeAlpha(uint32_t s, uint32_t alpha) {
    return (Mul255(s >> 24, alpha) << 24) | (s & 0xffffff);
}

KORVANTA_CLONES void OverSpan(uint32_t* d, const uint32_t* s, int n, uint32_t alpha) {
    if (alpha == 255) {
        for (int i = 0; i < n; ++i) {
            uint32_t a = s[i] >> 24;
            d[i] = a == 255 ? s[i] : (a == 0 ? d[i] : OverPacked(s[i], d[i]));
        }
    } else {
        for (int i = 0; i < n; ++i) d[i] = OverPacked(FadeAlpha(s[i], alpha), d[i]);
    }
}

KORVANTA_CLONES void OverSpanGathered(uint32_t* d, const uint32_t* s, const int* column, int n,
                                      uint32_t alpha) {
    for (int i = 0; i < n; ++i) {
        uint32_t t = s[column[i]];
        if (alpha != 255) t = FadeAlpha(t, alpha);
        d[i] = OverPacked(t, d[i]);
    }
}

KORVANTA_CLONES void OverFill(uint32_t* d, uint32_t colour, int n) {
    for (int i = 0; i < n; ++i) d[i] = OverPacked(colour, d[i]);
}

inline bool IsOver(const SoftPaint& p) {
    return p.blend && p.source == BLEND_SRC_ALPHA && p.destination == BLEND_ONE_MINUS_SRC_ALPHA;
}

inline bool WhiteColour(const SoftPaint& p) {
    return p.r == 255 && p.g == 255 && p.b == 255;
}

// floor without the library call (the baseline x86-64 has no rounding instruction);
// coordinates here stay far inside the int range.
inline int FastFloor(double v) {
    int i = static_cast<int>(v);
    return i - (static_cast<double>(i) > v);
}

inline int WrapCoord(int c, int side, bool wrap) {
    if (wrap) return c & (side - 1);
    return c < 0 ? 0 : (c >= side ? side - 1 : c);
}

uint32_t SampleNearest(const SoftTexture& t, double u, double v) {
    int x = WrapCoord(FastFloor(u), t.side, t.wrap);
    int y = WrapCoord(FastFloor(v), t.side, t.wrap);
    return t.texels[static_cast<size_t>(y) * t.side + x];
}

uint32_t SampleLinear(const SoftTexture& t, double u, double v) {
    u -= 0.5;
    v -= 0.5;
    double fu = std::floor(u), fv = std::floor(v);
    int x0 = static_cast<int>(fu), y0 = static_cast<int>(fv);
    // Eight-bit weights, as the hardware keeps them.
    uint32_t wx = static_cast<uint32_t>((u - fu) * 256.0),
             wy = static_cast<uint32_t>((v - fv) * 256.0);
    int xa = WrapCoord(x0, t.side, t.wrap), xb = WrapCoord(x0 + 1, t.side, t.wrap);
    int ya = WrapCoord(y0, t.side, t.wrap), yb = WrapCoord(y0 + 1, t.side, t.wrap);
    uint32_t p00 = t.texels[static_cast<size_t>(ya) * t.side + xa];
    uint32_t p10 = t.texels[static_cast<size_t>(ya) * t.side + xb];
    uint32_t p01 = t.texels[static_cast<size_t>(yb) * t.side + xa];
    uint32_t p11 = t.texels[static_cast<size_t>(yb) * t.side + xb];
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t top = ((p00 >> shift) & 0xff) * (256 - wx) + ((p10 >> shift) & 0xff) * wx;
        uint32_t bottom = ((p01 >> shift) & 0xff) * (256 - wx) + ((p11 >> shift) & 0xff) * wx;
        uint32_t c = (top * (256 - wy) + bottom * wy + 32768) >> 16;
        out |= (c > 255 ? 255 : c) << shift;
    }
    return out;
}

inline uint32_t Sample(const SoftTexture& t, double u, double v) {
    return t.smooth ? SampleLinear(t, u, v) : SampleNearest(t, u, v);
}

uint32_t PlainColour(const SoftPaint& p) {
    return (uint32_t(p.a) << 24) | (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
}

// First and one-past-last pixel whose centre lies in [lo, hi).
void PixelSpan(double lo, double hi, int limitLo, int limitHi, int* first, int* end) {
    double a = std::ceil(lo - 0.5), b = std::ceil(hi - 0.5);
    a = std::max(a, double(limitLo));
    b = std::min(b, double(limitHi));
    *first = static_cast<int>(a);
    *end = b > a ? static_cast<int>(b) : *first;
}

bool AxisAligned(const KGraphicBase::Vertex q[4]) {
    return q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x &&
           q[0].u == q[3].u && q[1].u == q[2].u && q[0].v == q[1].v && q[2].v == q[3].v;
}

// The common draw: an upright rectangle, nearest texels, no view transform. Each
// column's texel is worked out once, so a row is a plain gather and blend.
void RasterUpright(KSoftFrame& f, const KGraphicBase::Vertex q[4], const SoftTexture* t,
                   const SoftPaint& p) {
    double xLo = std::min(q[0].x, q[1].x), xHi = std::max(q[0].x, q[1].x);
    double yLo = std::min(q[0].y, q[3].y), yHi = std::max(q[0].y, q[3].y);
    int px0, px1, py0, py1;
    PixelSpan(xLo, xHi, f.clipX1, f.clipX2, &px0, &px1);
    PixelSpan(yLo, yHi, f.clipY1, f.clipY2, &py0, &py1);
    if (px0 >= px1 || py0 >= py1) return;
    bool white = p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255;
    if (!t) {
        uint32_t colour = PlainColour(p);
        for (int y = py0; y < py1; ++y) {
            uint32_t* row = f.pixels.data() + static_cast<size_t>(y) * f.width;
            if (!p.blend)
                std::fill(row + px0, row + px1, colour);
            else if (IsOver(p))
                OverFill(row + px0, colour, px1 - px0);
            else
                for (int x = px0; x < px1; ++x) row[x] = BlendPixel(colour, row[x], p);
        }
        return;
    }
    double du = (q[1].u - q[0].u) / (double(q[1].x) - q[0].x);
    double dv = (q[3].v - q[0].v) / (double(q[3].y) - q[0].y);
    // Most draws are one texel a pixel: then the texels of a row lie side by side.
    auto columnAt = [&](int x) {
        return WrapCoord(static_cast<int>(std::floor(q[0].u + (x + 0.5 - q[0].x) * du)), t->side,
                         t->wrap);
    };
    int firstColumn = columnAt(px0);
    bool contiguous = du == 1.0 && columnAt(px1 - 1) == firstColumn + (px1 - 1 - px0);
    std::vector<int> columns;
    if (!contiguous) {
        columns.resize(static_cast<size_t>(px1 - px0));
        for (int x = px0; x < px1; ++x) columns[x - px0] = columnAt(x);
    }
    bool over = IsOver(p) && WhiteColour(p);
    for (int y = py0; y < py1; ++y) {
        int ty = WrapCoord(static_cast<int>(std::floor(q[0].v + (y + 0.5 - q[0].y) * dv)), t->side,
                           t->wrap);
        const uint32_t* source = t->texels + static_cast<size_t>(ty) * t->side;
        uint32_t* row = f.pixels.data() + static_cast<size_t>(y) * f.width;
        if (contiguous) {
            const uint32_t* from = source + firstColumn;
            if (!p.blend && white) {
                std::copy_n(from, px1 - px0, row + px0);
                continue;
            }
            if (over) {
                OverSpan(row + px0, from, px1 - px0, p.a);
                continue;
            }
            for (int x = px0; x < px1; ++x) Put(row + x, Modulate(from[x - px0], p), p);
            continue;
        }
        const int* column = columns.data() - px0;
        if (over) {
            OverSpanGathered(row + px0, source, column + px0, px1 - px0, p.a);
        } else if (!p.blend && white) {
            for (int x = px0; x < px1; ++x) row[x] = source[column[x]];
        } else if (white) {
            for (int x = px0; x < px1; ++x) row[x] = BlendPixel(source[column[x]], row[x], p);
        } else {
            for (int x = px0; x < px1; ++x) Put(row + x, Modulate(source[column[x]], p), p);
        }
    }
}

struct Corner {
    double x, y, u, v;
};

void RasterTriangle(KSoftFrame& f, Corner a, Corner b, Corner c, const SoftTexture* t,
                    const SoftPaint& p) {
    double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!(std::fabs(area) > 1e-12)) return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    int px0, px1, py0, py1;
    PixelSpan(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}) + 1, f.clipX1, f.clipX2, &px0,
              &px1);
    PixelSpan(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}) + 1, f.clipY1, f.clipY2, &py0,
              &py1);
    // A pixel centre exactly on an edge belongs to one of the two triangles sharing it.
    auto owns = [](const Corner& from, const Corner& to) {
        double dy = to.y - from.y, dx = to.x - from.x;
        return dy < 0 || (dy == 0 && dx > 0);
    };
    bool ownA = owns(b, c), ownB = owns(c, a), ownC = owns(a, b);
    uint32_t colour = PlainColour(p);
    bool white = p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255;
    bool over = IsOver(p) && WhiteColour(p);
    // Every edge value and both texture coordinates step by a constant along a row.
    double stepA = -(c.y - b.y), stepB = -(a.y - c.y), stepC = -(b.y - a.y);
    double stepU = (stepA * a.u + stepB * b.u + stepC * c.u) / area;
    double stepV = (stepA * a.v + stepB * b.v + stepC * c.v) / area;
    for (int y = py0; y < py1; ++y) {
        double cy = y + 0.5, cx = px0 + 0.5;
        double wa = (c.x - b.x) * (cy - b.y) - (c.y - b.y) * (cx - b.x);
        double wb = (a.x - c.x) * (cy - c.y) - (a.y - c.y) * (cx - c.x);
        double wc = (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
        double u = (wa * a.u + wb * b.u + wc * c.u) / area;
        double v = (wa * a.v + wb * b.v + wc * c.v) / area;
        // Narrow the row to where all three edge values can be non-negative (a pixel
        // of slack each side for rounding; the exact test below decides).
        double lo = 0, hi = px1 - px0;
        for (auto [w, step] : {std::pair{wa, stepA}, {wb, stepB}, {wc, stepC}}) {
            if (step > 0)
                lo = std::max(lo, std::floor(-w / step) - 1);
            else if (step < 0)
                hi = std::min(hi, std::ceil(w / -step) + 2);
            else if (w < 0)
                hi = -1;
        }
        if (hi <= lo) continue;
        int skip = static_cast<int>(lo),
            end = px0 + static_cast<int>(std::min(hi, double(px1 - px0)));
        wa += stepA * skip;
        wb += stepB * skip;
        wc += stepC * skip;
        u += stepU * skip;
        v += stepV * skip;
        uint32_t* row = f.pixels.data() + static_cast<size_t>(y) * f.width;
        for (int x = px0 + skip; x < end;
             ++x, wa += stepA, wb += stepB, wc += stepC, u += stepU, v += stepV) {
            if (wa < 0 || wb < 0 || wc < 0) continue;
            if ((wa == 0 && !ownA) || (wb == 0 && !ownB) || (wc == 0 && !ownC)) continue;
            uint32_t s = colour;
            if (t) {
                s = Sample(*t, u, v);
                if (over) {
                    row[x] = OverPacked(p.a == 255 ? s : FadeAlpha(s, p.a), row[x]);
                    continue;
                }
                if (!white) s = Modulate(s, p);
            }
            Put(row + x, s, p);
        }
    }
}

} // namespace

uint8_t ColourByte(float c) {
    if (!(c > 0)) return 0;
    if (c >= 1) return 255;
    // In single precision and to the nearest even on a tie, as OpenGL drivers convert.
    return static_cast<uint8_t>(std::nearbyint(c * 255.0f));
}

void RasterQuad(KSoftFrame& f, const KGraphicBase::Vertex quad[4], const SoftTexture* t,
                const SoftPaint& p) {
    if (f.pixels.empty() || (t && (!t->texels || t->side <= 0))) return;
    KGraphicBase::Vertex q[4];
    for (int i = 0; i < 4; ++i) {
        q[i] = quad[i];
        if (!f.viewIdentity) {
            q[i].x = f.view[0] * quad[i].x + f.view[1] * quad[i].y + f.view[2];
            q[i].y = f.view[3] * quad[i].x + f.view[4] * quad[i].y + f.view[5];
        }
        // Far outside any frame: such a shape can only be a mistake, and the edge
        // arithmetic would lose all precision.
        if (!std::isfinite(q[i].x) || !std::isfinite(q[i].y) || std::fabs(q[i].x) > 1e7f ||
            std::fabs(q[i].y) > 1e7f)
            return;
    }
    if (AxisAligned(q) && (!t || !t->smooth)) {
        if (q[0].x == q[1].x || q[0].y == q[3].y) return;
        RasterUpright(f, q, t, p);
        return;
    }
    Corner c[4];
    for (int i = 0; i < 4; ++i) c[i] = {q[i].x, q[i].y, q[i].u, q[i].v};
    RasterTriangle(f, c[0], c[1], c[2], t, p);
    RasterTriangle(f, c[0], c[2], c[3], t, p);
}

void RasterPixel(KSoftFrame& f, int x, int y, const SoftPaint& p) {
    if (x < f.clipX1 || y < f.clipY1 || x >= f.clipX2 || y >= f.clipY2) return;
    uint32_t* d = f.pixels.data() + static_cast<size_t>(y) * f.width + x;
    Put(d, PlainColour(p), p);
}

void RasterLine(KSoftFrame& f, float x1, float y1, float x2, float y2, const SoftPaint& p) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    // Lines far longer than any frame are cut to a sane length before stepping.
    auto limit = [](float v) { return std::clamp(v, -100000.0f, 100000.0f); };
    int ax = static_cast<int>(std::floor(limit(x1))), ay = static_cast<int>(std::floor(limit(y1)));
    int bx = static_cast<int>(std::floor(limit(x2))), by = static_cast<int>(std::floor(limit(y2)));
    int dx = std::abs(bx - ax), dy = std::abs(by - ay);
    int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    int steps = std::max(dx, dy);
    if (steps == 0) return;
    // The x-major or y-major DDA that OpenGL's line rule amounts to for centred ends.
    for (int i = 0; i < steps; ++i) {
        int x, y;
        if (dx >= dy) {
            x = ax + i * sx;
            y = ay + static_cast<int>(std::floor(double(i) * dy / dx + 0.5)) * sy;
        } else {
            y = ay + i * sy;
            x = ax + static_cast<int>(std::floor(double(i) * dx / dy + 0.5)) * sx;
        }
        int fx = x, fy = y;
        if (!f.viewIdentity) {
            float tx = f.view[0] * x + f.view[1] * y + f.view[2];
            float ty = f.view[3] * x + f.view[4] * y + f.view[5];
            fx = static_cast<int>(std::floor(tx));
            fy = static_cast<int>(std::floor(ty));
        }
        RasterPixel(f, fx, fy, p);
    }
}
