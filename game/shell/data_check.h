// SPDX-License-Identifier: GPL-3.0-or-later
/** @file data_check.h The data files the game cannot do without, checked whole before the
 *  first window opens: a missing or damaged one stops the game with a clear message instead
 *  of an empty world or a blank screen. */
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct KGlyph;

// The world files, the language file, the two layout files, the two fonts, the shared art
// and the sheets of the market and the next-month screen, in that order, from the data
// folder found. False with one sentence
// naming the first file that is missing or damaged and what is wrong with it.
bool CheckGameData(std::string& problem);

// The single checks, on files anywhere (tests, tools).
// The first count records of the layout, each button 1..count-1 active, drawn inside the
// frame from a picture slot that exists.
bool CheckLayoutFile(const char* path, int count, std::string& problem);
// The same on the file's bytes, named as name.
bool CheckLayoutBytes(const uint8_t* bytes, size_t size, int count, const char* name,
                      std::string& problem);
// The font picture decodes whole and holds every glyph of its table.
bool CheckFontFile(const char* path, const KGlyph* glyphs, std::string& problem);

// Tells the player something before any window is open: on standard error, and in a
// message box too when a real display is there to show one.
void ShowStartMessage(const char* caption, const std::string& text);
