// SPDX-License-Identifier: GPL-3.0-or-later
/** @file boxer_model.h The overview's 3D boxer: where he stands in the 3D view for his
 *  height, and how the pointer turns him (a drag across the boxer's square, on whichever
 *  window, sets his angle). */
#pragma once

struct KEvent;

// The boxer's square on the frame, which his whole figure stays inside.
constexpr int MODEL_BOX_X1 = 44, MODEL_BOX_Y1 = 109, MODEL_BOX_X2 = 302, MODEL_BOX_Y2 = 367;
// The tilt about x that stands the model (built z up) upright before the camera.
constexpr float MODEL_TILT = -85;
// Heights the placement is made for; a record outside them is placed as the nearest.
constexpr int MODEL_SHORTEST_CM = 160, MODEL_TALLEST_CM = 205;

// Where DrawMesh puts the model of a boxer `heightCm` tall: a taller boxer stands nearer the
// camera and so looks taller, and every boxer stands on the same floor near the square's
// bottom, so the tallest keeps his head inside the 3D view (which ends at frame y 120).
struct ModelPlacement {
    float x, y, z;
};
ModelPlacement BoxerModelPlacement(int heightCm);

// A pointer move with the left button down, over no hotspot and inside the boxer's square
// (44, 109)-(302, 367), turns him to face the pointer: shell.modelAngle = x - 150.
void TurnBoxerModelByDrag(const KEvent& move);
