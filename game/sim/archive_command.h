// SPDX-License-Identifier: GPL-3.0-or-later
/** @file archive_command.h The archive command: the fights a save slot's archive keeps, with
 *  their cards round by round. */
#pragma once

int RunArchiveCommand(int argc, char** argv, int first);
