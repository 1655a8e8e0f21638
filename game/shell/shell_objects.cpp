/** @file shell_objects.cpp The shell's engine objects. */
#include "game/shell/shell_objects.h"

ShellObjects shellObjects;
