// SPDX-License-Identifier: GPL-3.0-or-later
/** @file shell_objects.h The engine objects the shell makes at start-up and every screen
 *  draws with: the window, the two fonts, the pointers and the 3D boxer. */
#pragma once

class KDisplayWindow;
class KBitmapFont;
class KGraphicBase;
class KMesh3D;

struct ShellObjects {
    KDisplayWindow* window = nullptr; // the launcher's, then the game's
    KBitmapFont* smallFont = nullptr; // "data/gfx/tinyfont.png", line gap 10
    KBitmapFont* bigFont = nullptr;   // "data/gfx/font2.png", line gap 5
    KGraphicBase* pointer = nullptr;  // each null when its picture did not load
    KGraphicBase* hoverPointer = nullptr;
    KGraphicBase* pointerShadow = nullptr;
    KMesh3D* boxerModel = nullptr;
    KGraphicBase* portrait = nullptr; // carries the boxer portrait texture
};
extern ShellObjects shellObjects;
