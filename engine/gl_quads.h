// SPDX-License-Identifier: GPL-3.0-or-later
/** @file gl_quads.h The OpenGL renderer's 2D state in one place: texturing, the bound
 *  texture and blending are set only when they change, and quads gather in one vertex array
 *  that is drawn when the state they need changes or something else is about to use GL. */
#pragma once

// What a run of quads is drawn with; texture 0 draws them untextured.
struct GLQuadState {
    unsigned texture = 0;
    float colour[4] = {1, 1, 1, 1}; // textured quads: the colour every one of them has
    bool blend = false;
    int source = 0, destination = 0; // GL blend factors, when blend is on
    bool operator==(const GLQuadState&) const = default;
};

// One quad's four corners in GL window units (y up) with texture coordinates in 0..1, all in
// the order they are drawn, and its colour.
struct GLQuadCorner {
    float x, y, u, v;
};
void QueueGLQuad(const GLQuadState& state, const GLQuadCorner corners[4], const float colour[4]);

// Readies the current context for the waiting quads: where the driver takes fragment
// programs, textured quads are drawn by ones that read the texture plainly, which CPU
// rasterisers run row by row. Call once a new context is current.
void PrepareGLQuadPrograms();

// Draws every quad still waiting. Call before anything else changes GL state, the matrices,
// the scissor or a texture, reads the frame or shows it.
void FlushGLQuads();

// Draws what waits, then forgets what GL was left with: someone else set its state.
void ForgetGLState();

// Drops what waits without drawing it and forgets the state (the context is going away).
void DiscardGLQuads();

// The state setters the renderer's other draws use, so the record stays true. The waiting
// quads set their own state when they are drawn; a caller that draws or changes a texture
// itself flushes them first, so they come out in order.
void UseGLTexturing(bool on);
void BindGLTexture(unsigned texture);
void UseGLBlend(bool on, int source, int destination);

// The texture is going away: draws what may still use it, and a later bind binds again.
void ForgetGLTexture(unsigned texture);

// How many times the waiting quads were drawn since the start (for the tests).
long GLQuadFlushCount();
