// SPDX-License-Identifier: GPL-3.0-or-later
/** @file shell_objects.cpp The shell's engine objects. */
#include "game/ui/shell_objects.h"

ShellObjects shellObjects;
