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

// The fragment programs textured quads are drawn with where the context has them (ids 0
// where it has none). Fixed-function texturing projects every texture coordinate, which
// keeps a CPU rasteriser off its fast path for screen-aligned rectangles; these read the
// texture plainly. Their results are the fixed functions': the texel modulated by the
// quads' colour, clamped to 0..1 as a vertex colour is.
struct QuadPrograms {
    unsigned texels = 0; // opaque white quads: the texel as it is
    unsigned tinted = 0; // any other colour, given as local parameter 0
    unsigned bound = 0;
    PFNGLBINDPROGRAMARBPROC bind = nullptr;
    PFNGLPROGRAMLOCALPARAMETER4FARBPROC setColour = nullptr;
};
QuadPrograms programs;

constexpr char TEXELS_PROGRAM[] = "!!ARBfp1.0\n"
                                  "TEX result.color, fragment.texcoord[0], texture[0], 2D;\n"
                                  "END\n";
constexpr char TINTED_PROGRAM[] = "!!ARBfp1.0\n"
                                  "TEMP texel;\n"
                                  "TEX texel, fragment.texcoord[0], texture[0], 2D;\n"
                                  "MUL result.color, texel, program.local[0];\n"
                                  "END\n";

// Clears what GL has to report, so the next check sees only what follows.
void ClearGLErrors() {
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

// Turns the program for the waiting quads on, if they have one; true when it did.
bool UseQuadProgram(const GLQuadState& state) {
    if (state.texture == 0 || programs.texels == 0) return false;
    const float* c = state.colour;
    const bool white = c[0] == 1.0f && c[1] == 1.0f && c[2] == 1.0f && c[3] == 1.0f;
    const unsigned program = white ? programs.texels : programs.tinted;
    if (programs.bound != program) {
        programs.bind(GL_FRAGMENT_PROGRAM_ARB, program);
        programs.bound = program;
    }
    if (!white) {
        auto unit = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
        programs.setColour(GL_FRAGMENT_PROGRAM_ARB, 0, unit(c[0]), unit(c[1]), unit(c[2]),
                           unit(c[3]));
    }
    glEnable(GL_FRAGMENT_PROGRAM_ARB);
    return true;
}

// One program from its text; 0 when the driver refuses it.
unsigned MakeProgram(PFNGLGENPROGRAMSARBPROC gen, PFNGLPROGRAMSTRINGARBPROC load,
                     PFNGLDELETEPROGRAMSARBPROC remove, const char* text, size_t length) {
    ClearGLErrors();
    GLuint id = 0;
    gen(1, &id);
    if (id == 0) return 0;
    programs.bind(GL_FRAGMENT_PROGRAM_ARB, id);
    load(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(length), text);
    if (glGetError() == GL_NO_ERROR) return id;
    remove(1, &id);
    ClearGLErrors();
    return 0;
}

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
    // A program is on only for this draw: whatever draws next (lines, fades, meshes) does
    // so with the fixed functions it was written for.
    const bool programOn = UseQuadProgram(waiting.state);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(waiting.corners.size() / 4 * 6),
                   GL_UNSIGNED_SHORT, cuts.data());
    if (programOn) glDisable(GL_FRAGMENT_PROGRAM_ARB);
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
    programs = QuadPrograms{}; // went with the context
}

void PrepareGLQuadPrograms() {
    programs = QuadPrograms{};
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions || !std::strstr(extensions, "GL_ARB_fragment_program")) return;
    auto gen = reinterpret_cast<PFNGLGENPROGRAMSARBPROC>(SDL_GL_GetProcAddress("glGenProgramsARB"));
    auto load =
        reinterpret_cast<PFNGLPROGRAMSTRINGARBPROC>(SDL_GL_GetProcAddress("glProgramStringARB"));
    auto remove =
        reinterpret_cast<PFNGLDELETEPROGRAMSARBPROC>(SDL_GL_GetProcAddress("glDeleteProgramsARB"));
    programs.bind =
        reinterpret_cast<PFNGLBINDPROGRAMARBPROC>(SDL_GL_GetProcAddress("glBindProgramARB"));
    programs.setColour = reinterpret_cast<PFNGLPROGRAMLOCALPARAMETER4FARBPROC>(
        SDL_GL_GetProcAddress("glProgramLocalParameter4fARB"));
    if (!gen || !load || !remove || !programs.bind || !programs.setColour) {
        programs = QuadPrograms{};
        return;
    }
    unsigned texels = MakeProgram(gen, load, remove, TEXELS_PROGRAM, sizeof(TEXELS_PROGRAM) - 1);
    unsigned tinted = MakeProgram(gen, load, remove, TINTED_PROGRAM, sizeof(TINTED_PROGRAM) - 1);
    if (texels == 0 || tinted == 0) {
        // Refused: the quads keep the fixed functions.
        for (GLuint id : {texels, tinted})
            if (id != 0) remove(1, &id);
        programs = QuadPrograms{};
        return;
    }
    programs.texels = texels;
    programs.tinted = tinted;
    programs.bound = tinted; // the last one made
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
