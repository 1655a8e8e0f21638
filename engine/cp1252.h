// SPDX-License-Identifier: GPL-3.0-or-later
/** @file cp1252.h The game's texts are single-byte Windows-1252; the desktop speaks UTF-8. */
#pragma once
#include <string>
#include <string_view>

// Every byte as its Unicode character in UTF-8; the five undefined bytes become U+FFFD.
std::string Cp1252ToUtf8(std::string_view text);

// Characters Windows-1252 has become their byte; any other character, and any malformed
// UTF-8 sequence, becomes replacement (nothing when it is '\0').
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');
