// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world.cpp The one world of the running game. */
#include "game/world/world.h"

World world;
