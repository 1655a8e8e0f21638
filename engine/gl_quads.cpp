// SPDX-License-Identifier: GPL-3.0-or-later
/** @file gl_quads.cpp The OpenGL renderer's 2D state and its waiting quads. A CPU
 *  rasteriser pays for every switch of blending or texture as much as for the pixels of a
 *  small quad, so a frame of glyphs is drawn in a handful of vertex arrays instead. */
#include "engine/gl_quads.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// What GL was last told, as far as this file knows; unknown fields are set again.
struct KnownState {
    bool known = false;
    bool texturing = false;
    bool textureKnown = false;
    unsigned texture = 0;
    bool blendKnown = false;
    bool blend = false;
    int source = -1, destination = -1;
    bool arraysOn = false; // the vertex, texture-coordinate and colour arrays are enabled
};

// One corner as the arrays hold it: position, texture coordinate, colour.
struct ArrayCorner {
    GLfloat x, y, u, v, r, g, b, a;
};

// Enough for every glyph of a busy screen in one draw, small enough to stay in the cache.
constexpr size_t MAX_WAITING_QUADS = 2048;
constexpr int QUAD_CUT[6] = {0, 1, 2, 0, 2, 3};

struct Waiting {
    GLQuadState state;
    std::vector<ArrayCorner> corners;
    long flushes = 0;
};

KnownState known;
Waiting waiting;

// The fragment program white textured quads are drawn with, 0 where the context has none.
// Fixed-function texturing projects every texture coordinate, which keeps a CPU rasteriser
// off its fast path for screen-aligned rectangles; the program reads the texture plainly.
// Its result is the texel, the same as modulating by white.
unsigned texelProgram = 0;

constexpr char TEXEL_PROGRAM[] = "!!ARBfp1.0\n"
                                 "TEX result.color, fragment.texcoord[0], texture[0], 2D;\n"
                                 "END\n";

void SetTexturing(bool on) {
    if (known.known && known.texturing == on) return;
    if (on)
        glEnable(GL_TEXTURE_2D);
    else
        glDisable(GL_TEXTURE_2D);
    known.texturing = on;
    known.known = true;
}

void SetTexture(unsigned texture) {
    if (known.textureKnown && known.texture == texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    known.texture = texture;
    known.textureKnown = true;
}

void SetBlend(bool on, int source, int destination) {
    if (!known.blendKnown || known.blend != on) {
        if (on)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        known.blend = on;
    }
    if (on && (!known.blendKnown || known.source != source || known.destination != destination)) {
        glBlendFunc(static_cast<GLenum>(source), static_cast<GLenum>(destination));
        known.source = source;
        known.destination = destination;
    } else if (!known.blendKnown) {
        known.source = known.destination = -1;
    }
    known.blendKnown = true;
}

void Apply(const GLQuadState& state) {
    SetTexturing(state.texture != 0);
    if (state.texture != 0) SetTexture(state.texture);
    SetBlend(state.blend, state.source, state.destination);
}

} // namespace

void QueueGLQuad(const GLQuadState& state, const GLQuadCorner corners[4], const float colour[4]) {
    if (!waiting.corners.empty() &&
        (!(waiting.state == state) || waiting.corners.size() >= MAX_WAITING_QUADS * 4))
        FlushGLQuads();
    if (waiting.corners.empty()) {
        waiting.state = state;
        if (waiting.corners.capacity() == 0) waiting.corners.reserve(MAX_WAITING_QUADS * 4);
    }
    for (int i = 0; i < 4; ++i)
        waiting.corners.push_back({corners[i].x, corners[i].y, corners[i].u, corners[i].v,
                                   colour[0], colour[1], colour[2], colour[3]});
}

void FlushGLQuads() {
    if (waiting.corners.empty()) return;
    Apply(waiting.state);
    if (!known.arraysOn) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        known.arraysOn = true;
    }
    const ArrayCorner* first = waiting.corners.data();
    glVertexPointer(2, GL_FLOAT, sizeof(ArrayCorner), &first->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(ArrayCorner), &first->u);
    glColorPointer(4, GL_FLOAT, sizeof(ArrayCorner), &first->r);
    // Each quad as the two triangles GL's own quads are cut into, so the pixels along the
    // cut come out as before.
    static const std::vector<GLushort> cuts = [] {
        std::vector<GLushort> indices;
        for (size_t q = 0; q < MAX_WAITING_QUADS; ++q)
            for (int corner : QUAD_CUT) indices.push_back(static_cast<GLushort>(q * 4 + corner));
        return indices;
    }();
    // The program is on only for this draw: whatever draws next (lines, fades, meshes) does
    // so with the fixed functions it was written for.
    const bool texelsOnly = texelProgram != 0 && waiting.state.white && waiting.state.texture;
    if (texelsOnly) glEnable(GL_FRAGMENT_PROGRAM_ARB);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(waiting.corners.size() / 4 * 6),
                   GL_UNSIGNED_SHORT, cuts.data());
    if (texelsOnly) glDisable(GL_FRAGMENT_PROGRAM_ARB);
    waiting.corners.clear();
    ++waiting.flushes;
}

void ForgetGLState() {
    FlushGLQuads();
    // The arrays stay as they were set: nothing else in the renderer draws from arrays.
    bool arraysOn = known.arraysOn;
    known = KnownState{};
    known.arraysOn = arraysOn;
}

void DiscardGLQuads() {
    waiting.corners.clear();
    known = KnownState{};
    texelProgram = 0; // went with the context
}

// Clears what GL has to report, so the next check sees only what follows.
void ClearGLErrors() {
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

void PrepareGLQuadPrograms() {
    texelProgram = 0;
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions || !std::strstr(extensions, "GL_ARB_fragment_program")) return;
    auto gen = reinterpret_cast<PFNGLGENPROGRAMSARBPROC>(SDL_GL_GetProcAddress("glGenProgramsARB"));
    auto bind =
        reinterpret_cast<PFNGLBINDPROGRAMARBPROC>(SDL_GL_GetProcAddress("glBindProgramARB"));
    auto load =
        reinterpret_cast<PFNGLPROGRAMSTRINGARBPROC>(SDL_GL_GetProcAddress("glProgramStringARB"));
    auto remove =
        reinterpret_cast<PFNGLDELETEPROGRAMSARBPROC>(SDL_GL_GetProcAddress("glDeleteProgramsARB"));
    if (!gen || !bind || !load || !remove) return;
    ClearGLErrors();
    GLuint id = 0;
    gen(1, &id);
    bind(GL_FRAGMENT_PROGRAM_ARB, id);
    load(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB,
         static_cast<GLsizei>(sizeof(TEXEL_PROGRAM) - 1), TEXEL_PROGRAM);
    if (id == 0 || glGetError() != GL_NO_ERROR) {
        // Refused: the quads keep the fixed functions.
        if (id != 0) remove(1, &id);
        ClearGLErrors();
        return;
    }
    // Stays bound: nothing else in the renderer uses fragment programs.
    texelProgram = id;
}

void UseGLTexturing(bool on) {
    SetTexturing(on);
}

void BindGLTexture(unsigned texture) {
    SetTexture(texture);
}

void UseGLBlend(bool on, int source, int destination) {
    SetBlend(on, source, destination);
}

void ForgetGLTexture(unsigned texture) {
    FlushGLQuads();
    // Deleting the bound texture leaves texture 0 bound.
    if (known.textureKnown && known.texture == texture) known.textureKnown = false;
}

long GLQuadFlushCount() {
    return waiting.flushes;
}
