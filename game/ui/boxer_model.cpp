/** @file boxer_model.cpp Turning the overview's 3D boxer by dragging. */
#include "game/ui/boxer_model.h"

#include "engine/input.h"
#include "engine/window.h"
#include "game/ui/shell_input.h"
#include "game/ui/shell_state.h"

namespace {
constexpr int MODEL_X1 = 44, MODEL_Y1 = 109, MODEL_X2 = 302, MODEL_Y2 = 367;
constexpr int MODEL_CENTRE_X = 150;
} // namespace

void TurnBoxerModelByDrag(const KEvent& move) {
    if (LeftButtonDown() && shell.hovered == 0 &&
        InRect(move.mouseX, move.mouseY, MODEL_X1, MODEL_Y1, MODEL_X2, MODEL_Y2))
        shell.modelAngle = static_cast<float>(move.mouseX - MODEL_CENTRE_X);
}
