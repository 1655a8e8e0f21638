// SPDX-License-Identifier: GPL-3.0-or-later
/** @file career_command.h "korvanta-sim career": a whole career, a line a year or JSON. */
#pragma once

int RunCareerCommand(int argc, char** argv, int first);
