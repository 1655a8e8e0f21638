// SPDX-License-Identifier: GPL-3.0-or-later
/** @file boxer_model.cpp The 3D boxer's place in the view, and turning him by dragging. */
#include "game/ui/boxer_model.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/window.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_state.h"

namespace {
constexpr int MODEL_CENTRE_X = 150;
constexpr float MODEL_X = -0.525f;
// The floor: the soles of every build rest about 6 pixels above the square's bottom.
constexpr float MODEL_FLOOR_Y = 0.17f;
} // namespace

ModelPlacement BoxerModelPlacement(int heightCm) {
    const float h = static_cast<float>(std::clamp(heightCm, MODEL_SHORTEST_CM, MODEL_TALLEST_CM));
    return {MODEL_X, MODEL_FLOOR_Y, (h - 150) / 250 - 2.4f};
}

void TurnBoxerModelByDrag(const KEvent& move) {
    if (LeftButtonDown() && shell.hovered == 0 &&
        InRect(move.mouseX, move.mouseY, MODEL_BOX_X1, MODEL_BOX_Y1, MODEL_BOX_X2, MODEL_BOX_Y2))
        shell.modelAngle = static_cast<float>(move.mouseX - MODEL_CENTRE_X);
}
