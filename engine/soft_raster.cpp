// SPDX-License-Identifier: GPL-3.0-or-later
/** @file soft_raster.cpp Sampling, shading and blending for the software renderer. The
 *  rules follow OpenGL's: pixel centres at half pixels, nearest texel by floor, linear
 *  filtering between the four texels round the sample, modulate, then blend. */
#include "engine/soft_raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/soft_spans.h"

namespace {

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

// The blend of four texels with eight-bit weights, as the hardware keeps them.
inline uint32_t Bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t wx,
                         uint32_t wy) {
    return BilinearBlend(p00, p10, p01, p11, wx, wy);
}

uint32_t SampleLinear(const SoftTexture& t, double u, double v) {
    u -= 0.5;
    v -= 0.5;
    double fu = std::floor(u), fv = std::floor(v);
    int x0 = static_cast<int>(fu), y0 = static_cast<int>(fv);
    uint32_t wx = static_cast<uint32_t>((u - fu) * 256.0),
             wy = static_cast<uint32_t>((v - fv) * 256.0);
    int xa = WrapCoord(x0, t.side, t.wrap), xb = WrapCoord(x0 + 1, t.side, t.wrap);
    int ya = WrapCoord(y0, t.side, t.wrap), yb = WrapCoord(y0 + 1, t.side, t.wrap);
    return Bilinear(t.texels[static_cast<size_t>(ya) * t.side + xa],
                    t.texels[static_cast<size_t>(ya) * t.side + xb],
                    t.texels[static_cast<size_t>(yb) * t.side + xa],
                    t.texels[static_cast<size_t>(yb) * t.side + xb], wx, wy);
}

inline uint32_t Sample(const SoftTexture& t, double u, double v) {
    return t.smooth ? SampleLinear(t, u, v) : SampleNearest(t, u, v);
}

uint32_t PlainColour(const SoftPaint& p) {
    return (uint32_t(p.a) << 24) | (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
}

constexpr float MAX_TEXEL_COORD = 16777216.0f;

inline int FastCeil(double v) {
    return -FastFloor(-v);
}

// First and one-past-last pixel whose centre lies in [lo, hi).
void PixelSpan(double lo, double hi, int limitLo, int limitHi, int* first, int* end) {
    int a = std::max(FastCeil(lo - 0.5), limitLo), b = std::min(FastCeil(hi - 0.5), limitHi);
    *first = a;
    *end = b > a ? b : a;
}

bool AxisAligned(const KGraphicBase::Vertex q[4]) {
    return q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x &&
           q[0].u == q[3].u && q[1].u == q[2].u && q[0].v == q[1].v && q[2].v == q[3].v;
}

// One texel per pixel on whole-number corners: every pixel centre then falls on a texel
// centre, where smooth filtering gives the texel itself, so the nearest path draws the
// same pixels far faster (full-screen backgrounds are drawn this way every frame).
bool TexelAligned(const KGraphicBase::Vertex q[4]) {
    auto whole = [](float v) { return v == std::floor(v); };
    return whole(q[0].x) && whole(q[0].y) && whole(q[2].x) && whole(q[2].y) && whole(q[0].u) &&
           whole(q[0].v) && whole(q[2].u) && whole(q[2].v) &&
           std::fabs(q[2].x - q[0].x) == std::fabs(q[2].u - q[0].u) &&
           std::fabs(q[2].y - q[0].y) == std::fabs(q[2].v - q[0].v);
}

// Texels gathered for a row wait here before they are blended in one pass.
constexpr int GATHER_CHUNK = 256;

// A row of texels (already gathered or lying side by side in the texture) onto the
// frame with the draw's paint.
inline void PaintRow(uint32_t* row, const uint32_t* from, int n, const SoftPaint& p, bool white,
                     bool over, const SoftSpanKernels& kernels) {
    if (!p.blend && white)
        std::memcpy(row, from, static_cast<size_t>(n) * sizeof(uint32_t));
    else if (over)
        kernels.over(row, from, n, p.a);
    else if (IsOver(p))
        kernels.tintedOver(row, from, n, PlainColour(p)); // tinted text and pictures
    else
        for (int i = 0; i < n; ++i) Put(row + i, Modulate(from[i], p), p);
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
    const SoftSpanKernels& kernels = SpanKernels();
    bool white = p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255;
    int n = px1 - px0;
    if (!t) {
        uint32_t colour = PlainColour(p);
        for (int y = py0; y < py1; ++y) {
            uint32_t* row = f.pixels.data() + static_cast<size_t>(y) * f.width + px0;
            if (!p.blend)
                std::fill(row, row + n, colour);
            else if (IsOver(p))
                kernels.overFill(row, colour, n);
            else
                for (int x = 0; x < n; ++x) row[x] = BlendPixel(colour, row[x], p);
        }
        return;
    }
    double du = (q[1].u - q[0].u) / (double(q[1].x) - q[0].x);
    double dv = (q[3].v - q[0].v) / (double(q[3].y) - q[0].y);
    // Most draws are one texel a pixel: then the texels of a row lie side by side.
    auto columnAt = [&](int x) {
        return WrapCoord(FastFloor(q[0].u + (x + 0.5 - q[0].x) * du), t->side, t->wrap);
    };
    int firstColumn = columnAt(px0);
    bool contiguous = du == 1.0 && columnAt(px1 - 1) == firstColumn + (px1 - 1 - px0);
    static thread_local std::vector<int> columns;
    if (!contiguous) {
        columns.resize(static_cast<size_t>(n));
        for (int x = 0; x < n; ++x) columns[x] = columnAt(px0 + x);
    }
    bool over = IsOver(p) && WhiteColour(p);
    auto rowAt = [&](int y) { return FastFloor(q[0].v + (y + 0.5 - q[0].y) * dv); };
    if (contiguous && IsOver(p) && dv == 1.0) {
        // Texel rows side by side as well (glyphs, panels): the whole block in one call.
        int first = rowAt(py0), last = rowAt(py1 - 1);
        if (first >= 0 && last < t->side && last - first == py1 - 1 - py0) {
            uint32_t* to = f.pixels.data() + static_cast<size_t>(py0) * f.width + px0;
            const uint32_t* from = t->texels + static_cast<size_t>(first) * t->side + firstColumn;
            if (over)
                kernels.overRect(to, f.width, from, t->side, n, py1 - py0, p.a);
            else
                kernels.tintedOverRect(to, f.width, from, t->side, n, py1 - py0, PlainColour(p));
            return;
        }
    }
    uint32_t gathered[GATHER_CHUNK];
    for (int y = py0; y < py1; ++y) {
        int ty = WrapCoord(rowAt(y), t->side, t->wrap);
        const uint32_t* source = t->texels + static_cast<size_t>(ty) * t->side;
        uint32_t* row = f.pixels.data() + static_cast<size_t>(y) * f.width + px0;
        if (contiguous) {
            PaintRow(row, source + firstColumn, n, p, white, over, kernels);
            continue;
        }
        for (int x = 0; x < n; x += GATHER_CHUNK) {
            int count = std::min(GATHER_CHUNK, n - x);
            for (int i = 0; i < count; ++i) gathered[i] = source[columns[x + i]];
            PaintRow(row + x, gathered, count, p, white, over, kernels);
        }
    }
}

// A quad whose corners and texture coordinates are both parallelograms (every upright
// or turned rectangle): one affine map from pixel to texel over the whole quad, stepped
// along each row in 32.32 fixed point, so a pixel costs a few integer additions.
struct Edge {
    double fromX, fromY, dx, dy;
    bool owned; // a pixel centre exactly on this edge is inside
    double At(double cx, double cy) const { return dx * (cy - fromY) - dy * (cx - fromX); }
    bool Inside(double cx, double cy) const {
        double w = At(cx, cy);
        return w > 0 || (w == 0 && owned);
    }
};

bool IsParallelogram(const KGraphicBase::Vertex q[4]) {
    // Turned rectangles arrive with their corners rounded to floats; a hundredth of a
    // pixel or texel is far above that rounding and far below anything visible.
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-2; };
    return near(q[0].x + q[2].x, q[1].x + q[3].x) && near(q[0].y + q[2].y, q[1].y + q[3].y) &&
           near(q[0].u + q[2].u, q[1].u + q[3].u) && near(q[0].v + q[2].v, q[1].v + q[3].v);
}

constexpr double FIXED_ONE = 4294967296.0; // 2^32

// A smooth upright draw (a picture stretched along its axes): every frame row samples the
// same columns, and all of a row the same two texture rows. Each texture row is blended
// across once for those columns and kept while the frame rows that need it are drawn, so a
// pixel costs the blend down between two such rows. The arithmetic is the four-texel blend's,
// bit for bit: top = p00 (256 - wx) + p10 wx, then (top (256 - wy) + bottom wy + 32768) >> 16.
class UprightSmooth {
public:
    explicit UprightSmooth(const SoftTexture& t) : t(t) {}

    // The row's pixels lo..hi-1 sampled from u (32.32, stepping by duStep) and v.
    void Sample(int lo, int hi, int64_t u, int64_t duStep, int64_t v, uint32_t* out) {
        const int n = hi - lo;
        if (n != columnCount || u != columnStartU) Columns(n, u, duStep);
        const int64_t half = int64_t(1) << 31;
        int64_t sv = v - half;
        int y0 = static_cast<int>(sv >> 32);
        uint32_t wy = static_cast<uint32_t>(sv >> 24) & 0xff;
        const uint16_t* top = Across(WrapCoord(y0, t.side, t.wrap));
        const uint16_t* bottom = Across(WrapCoord(y0 + 1, t.side, t.wrap));
        const uint32_t wTop = 256 - wy;
        // Channel by channel straight into the pixels' bytes (channel c is byte c of a
        // pixel): no sum passes 255 · 256 and the weights add up to 256, so no value passes
        // 255 and the loop needs no clamp, which leaves it free to run many channels at once.
        static_assert(std::endian::native == std::endian::little);
        uint8_t* bytes = reinterpret_cast<uint8_t*>(out);
        const int channels = 4 * n;
        for (int k = 0; k < channels; ++k)
            bytes[k] = static_cast<uint8_t>((top[k] * wTop + bottom[k] * wy + 32768) >> 16);
    }

private:
    void Columns(int n, int64_t u, int64_t duStep) {
        columnCount = n;
        columnStartU = u;
        left.resize(static_cast<size_t>(n));
        right.resize(static_cast<size_t>(n));
        weight.resize(static_cast<size_t>(n));
        const int64_t half = int64_t(1) << 31;
        for (int i = 0; i < n; ++i, u += duStep) {
            int64_t su = u - half;
            int x0 = static_cast<int>(su >> 32);
            weight[i] = static_cast<uint32_t>(su >> 24) & 0xff;
            left[i] = WrapCoord(x0, t.side, t.wrap);
            right[i] = WrapCoord(x0 + 1, t.side, t.wrap);
        }
        for (Kept& k : kept) k.row = -1;
    }

    // Texture row `row` blended across the columns: four 16-bit sums a pixel.
    const uint16_t* Across(int row) {
        for (Kept& k : kept)
            if (k.row == row) return k.sums.data();
        Kept& k = kept[nextKept];
        nextKept ^= 1;
        k.row = row;
        k.sums.resize(static_cast<size_t>(columnCount) * 4);
        const uint32_t* texels = t.texels + (static_cast<size_t>(row) << __builtin_ctz(t.side));
        for (int i = 0; i < columnCount; ++i) {
            uint32_t a = texels[left[i]], b = texels[right[i]], wx = weight[i];
            for (int c = 0; c < 4; ++c)
                k.sums[4 * i + c] = static_cast<uint16_t>(((a >> (8 * c)) & 0xff) * (256 - wx) +
                                                          ((b >> (8 * c)) & 0xff) * wx);
        }
        return k.sums.data();
    }

    struct Kept {
        int row = -1;
        std::vector<uint16_t> sums;
    };
    const SoftTexture& t;
    int columnCount = -1;
    int64_t columnStartU = 0;
    std::vector<int> left, right;
    std::vector<uint32_t> weight;
    Kept kept[2];
    int nextKept = 0;
};

// False when the quad is left to the triangles.
bool RasterParallelogram(KSoftFrame& f, const KGraphicBase::Vertex q[4], const SoftTexture& t,
                         const SoftPaint& p) {
    const KGraphicBase::Vertex &a = q[0], &b = q[1], &c = q[2];
    double area =
        (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    if (!(std::fabs(area) > 1e-12)) return true;
    // The texel at a pixel centre: u = a.u + ux (x - a.x) + uy (y - a.y), likewise v.
    double bu = double(b.u) - a.u, cu = double(c.u) - a.u, bv = double(b.v) - a.v,
           cv = double(c.v) - a.v;
    double bx = double(b.x) - a.x, by = double(b.y) - a.y, cx = double(c.x) - a.x,
           cy = double(c.y) - a.y;
    double ux = (bu * cy - cu * by) / area, uy = (cu * bx - bu * cx) / area;
    double vx = (bv * cy - cv * by) / area, vy = (cv * bx - bv * cx) / area;
    // A sliver of a pixel that spans the whole texture: the steps would leave the fixed
    // point's range, and the triangles draw it as well.
    if (!(std::max({std::fabs(ux), std::fabs(uy), std::fabs(vx), std::fabs(vy)}) <=
          MAX_TEXEL_COORD))
        return false;
    // The four outer edges, turned so that inside is where each edge value is positive;
    // a centre on an edge goes to the quad on its top or left as with the triangles.
    Edge edges[4];
    for (int i = 0; i < 4; ++i) {
        const KGraphicBase::Vertex &from = q[area > 0 ? i : (i + 1) % 4],
                                   &to = q[area > 0 ? (i + 1) % 4 : i];
        double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
        edges[i] = {from.x, from.y, dx, dy, dy < 0 || (dy == 0 && dx > 0)};
    }
    double xs[4] = {q[0].x, q[1].x, q[2].x, q[3].x}, ys[4] = {q[0].y, q[1].y, q[2].y, q[3].y};
    int px0, px1, py0, py1;
    PixelSpan(*std::min_element(xs, xs + 4), *std::max_element(xs, xs + 4) + 1, f.clipX1, f.clipX2,
              &px0, &px1);
    PixelSpan(*std::min_element(ys, ys + 4), *std::max_element(ys, ys + 4) + 1, f.clipY1, f.clipY2,
              &py0, &py1);
    if (px0 >= px1 || py0 >= py1) return true;
    const SoftSpanKernels& kernels = SpanKernels();
    bool white = p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255;
    bool over = IsOver(p) && WhiteColour(p);
    const int64_t duStep = static_cast<int64_t>(std::llround(ux * FIXED_ONE));
    const int64_t dvStep = static_cast<int64_t>(std::llround(vx * FIXED_ONE));
    const int shift = __builtin_ctz(static_cast<unsigned>(t.side));
    const int64_t last = t.side - 1;
    uint32_t gathered[GATHER_CHUNK];
    // Upright in the texture too: u follows x alone and v the row alone.
    const bool uprightSmooth = t.smooth && uy == 0 && vx == 0;
    std::optional<UprightSmooth> upright;
    if (uprightSmooth) upright.emplace(t);
    // A stretch drawn as before (a panel, a portrait) is blended from what it sampled then.
    SoftSampledBlock* keeping = nullptr;
    if (uprightSmooth && t.samples) {
        const SoftSampleKey key(q, f.clipX1, f.clipY1, f.clipX2, f.clipY2, t.wrap);
        if (const SoftSampledBlock* kept = t.samples->Find(key)) {
            for (const SoftSampledBlock::Row& r : kept->rows)
                PaintRow(f.pixels.data() + static_cast<size_t>(r.y) * f.width + r.lo,
                         kept->pixels.data() + r.first, r.hi - r.lo, p, white, over, kernels);
            return true;
        }
        keeping = &t.samples->Start(key);
    }
    static thread_local std::vector<uint32_t> sampledRow;
    for (int y = py0; y < py1; ++y) {
        double rowY = y + 0.5;
        auto inside = [&](int x) {
            double cxp = x + 0.5;
            return edges[0].Inside(cxp, rowY) && edges[1].Inside(cxp, rowY) &&
                   edges[2].Inside(cxp, rowY) && edges[3].Inside(cxp, rowY);
        };
        // Where the row crosses the edges, a pixel of slack each side for rounding; the
        // exact test then moves each end onto the first and last pixel inside.
        int lo = px0, hi = px1;
        double width = px1 - px0;
        for (const Edge& e : edges) {
            double w = e.At(px0 + 0.5, rowY), step = -e.dy;
            if (step > 0)
                lo = std::max(lo, px0 + FastFloor(std::clamp(-w / step, -1.0, width + 1)) - 1);
            else if (step < 0)
                hi = std::min(hi, px0 + FastCeil(std::clamp(w / -step, -1.0, width + 1)) + 2);
            else if (w < 0 || (w == 0 && !e.owned))
                hi = lo;
        }
        while (lo < hi && !inside(lo)) ++lo;
        while (hi > lo && !inside(hi - 1)) --hi;
        if (lo >= hi) continue;
        double centreX = lo + 0.5 - a.x, centreY = rowY - a.y;
        int64_t u =
            static_cast<int64_t>(std::floor((a.u + ux * centreX + uy * centreY) * FIXED_ONE));
        int64_t v =
            static_cast<int64_t>(std::floor((a.v + vx * centreX + vy * centreY) * FIXED_ONE));
        uint32_t* row = f.pixels.data() + static_cast<size_t>(y) * f.width;
        if (uprightSmooth) {
            uint32_t* sampled;
            if (keeping) {
                const size_t first = keeping->pixels.size();
                keeping->pixels.resize(first + static_cast<size_t>(hi - lo));
                keeping->rows.push_back({y, lo, hi, first});
                sampled = keeping->pixels.data() + first;
            } else {
                sampledRow.resize(static_cast<size_t>(hi - lo));
                sampled = sampledRow.data();
            }
            upright->Sample(lo, hi, u, duStep, v, sampled);
            PaintRow(row + lo, sampled, hi - lo, p, white, over, kernels);
            continue;
        }
        for (int x = lo; x < hi; x += GATHER_CHUNK) {
            int count = std::min(GATHER_CHUNK, hi - x);
            if (!t.smooth) {
                int64_t uEnd = u + duStep * (count - 1), vEnd = v + dvStep * (count - 1);
                bool within = (std::min(u, uEnd) >> 32) >= 0 && (std::max(u, uEnd) >> 32) <= last &&
                              (std::min(v, vEnd) >> 32) >= 0 && (std::max(v, vEnd) >> 32) <= last;
                if (within || t.wrap) {
                    // Texel coordinates stay on the texture (or wrap round it): no clamping.
                    int64_t mask = t.wrap ? last : ~int64_t(0);
                    for (int i = 0; i < count; ++i, u += duStep, v += dvStep)
                        gathered[i] = t.texels[(((v >> 32) & mask) << shift) + ((u >> 32) & mask)];
                } else {
                    for (int i = 0; i < count; ++i, u += duStep, v += dvStep)
                        gathered[i] = t.texels[(std::clamp<int64_t>(v >> 32, 0, last) << shift) +
                                               std::clamp<int64_t>(u >> 32, 0, last)];
                }
            } else {
                // Between the four texels round the sample, half a texel up and left. Drawn
                // over the frame, a sample among four clear texels leaves the pixel as it is
                // whatever its colour, so it needs no blend (much of a sprite is clear).
                const bool clearKeeps = IsOver(p);
                const int64_t half = int64_t(1) << 31;
                // Where all four texels of every sample of the run lie on the texture (u and v
                // move in a straight line, so its two ends tell), no coordinate needs holding
                // to the texture's edge or wrapping round it.
                const int64_t uEnd = u + duStep * (count - 1), vEnd = v + dvStep * (count - 1);
                const bool inside = ((std::min(u, uEnd) - half) >> 32) >= 0 &&
                                    ((std::max(u, uEnd) - half) >> 32) < last &&
                                    ((std::min(v, vEnd) - half) >> 32) >= 0 &&
                                    ((std::max(v, vEnd) - half) >> 32) < last;
                if (inside) {
                    const size_t side = static_cast<size_t>(t.side);
                    for (int i = 0; i < count; ++i, u += duStep, v += dvStep) {
                        const int64_t su = u - half, sv = v - half;
                        const uint32_t* top = t.texels + (static_cast<size_t>(sv >> 32) << shift) +
                                              static_cast<size_t>(su >> 32);
                        const uint32_t p00 = top[0], p10 = top[1], p01 = top[side],
                                       p11 = top[side + 1];
                        gathered[i] = clearKeeps && ((p00 | p10 | p01 | p11) >> 24) == 0
                                          ? 0
                                          : Bilinear(p00, p10, p01, p11,
                                                     static_cast<uint32_t>(su >> 24) & 0xff,
                                                     static_cast<uint32_t>(sv >> 24) & 0xff);
                    }
                    PaintRow(row + x, gathered, count, p, white, over, kernels);
                    continue;
                }
                for (int i = 0; i < count; ++i, u += duStep, v += dvStep) {
                    int64_t su = u - half, sv = v - half;
                    int x0 = static_cast<int>(su >> 32), y0 = static_cast<int>(sv >> 32);
                    uint32_t wx = static_cast<uint32_t>(su >> 24) & 0xff,
                             wy = static_cast<uint32_t>(sv >> 24) & 0xff;
                    int xa = WrapCoord(x0, t.side, t.wrap), xb = WrapCoord(x0 + 1, t.side, t.wrap);
                    size_t ya = static_cast<size_t>(WrapCoord(y0, t.side, t.wrap)) << shift,
                           yb = static_cast<size_t>(WrapCoord(y0 + 1, t.side, t.wrap)) << shift;
                    const uint32_t p00 = t.texels[ya + xa], p10 = t.texels[ya + xb],
                                   p01 = t.texels[yb + xa], p11 = t.texels[yb + xb];
                    gathered[i] = clearKeeps && ((p00 | p10 | p01 | p11) >> 24) == 0
                                      ? 0
                                      : Bilinear(p00, p10, p01, p11, wx, wy);
                }
            }
            PaintRow(row + x, gathered, count, p, white, over, kernels);
        }
    }
    if (keeping) t.samples->Finish(*keeping);
    return true;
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
        // Past 2^24 a float no longer tells one texel from the next: nothing sensible can
        // be sampled there, and the texel arithmetic is kept inside its range.
        if (!(std::fabs(q[i].u) <= MAX_TEXEL_COORD) || !(std::fabs(q[i].v) <= MAX_TEXEL_COORD))
            return;
    }
    if (AxisAligned(q) && (!t || !t->smooth || TexelAligned(q))) {
        if (q[0].x == q[1].x || q[0].y == q[3].y) return;
        RasterUpright(f, q, t, p);
        return;
    }
    if (t && IsParallelogram(q) && RasterParallelogram(f, q, *t, p)) return;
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
