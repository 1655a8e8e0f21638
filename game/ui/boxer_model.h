/** @file boxer_model.h The overview's 3D boxer as the pointer turns it: a drag across the
 *  boxer's square, on whichever window, sets his angle. */
#pragma once

struct KEvent;

// A pointer move with the left button down, over no hotspot and inside the boxer's square
// (44, 109)-(302, 367), turns him to face the pointer: shell.modelAngle = x - 150.
void TurnBoxerModelByDrag(const KEvent& move);
