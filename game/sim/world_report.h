// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_report.h The simulator's plain-text view of a world. */
#pragma once
#include <string>

// Per category: its name and limit, how many boxers it holds and its top ten.
std::string WorldReport();
