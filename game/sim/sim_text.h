// SPDX-License-Identifier: GPL-3.0-or-later
/** @file sim_text.h Writing the simulator's reports: printf-style lines and JSON strings. */
#pragma once
#include <string>

// Appends the formatted text (at most 511 bytes of it) to out.
void Append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A game text (Windows-1252) as a quoted JSON string in UTF-8.
std::string JsonString(const std::string& cp1252);
