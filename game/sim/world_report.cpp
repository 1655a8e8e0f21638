// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_report.cpp The category-by-category report of "korvanta-sim world". */
#include "game/sim/world_report.h"

#include <cstdio>

#include "engine/cp1252.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

constexpr int TOP_OF_CATEGORY = 10;

// A local printf-style helper. Each call's output is cut at 255 bytes.
void Append(std::string& out, const char* format, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    out += line;
}

// Pads a UTF-8 text to a width counted in characters, not bytes.
std::string Padded(const std::string& utf8, size_t width) {
    size_t characters = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "Müller" is
    // 7 bytes but 6 characters, so it gets 26 spaces to reach 32.
    for (unsigned char c : utf8) characters += (c & 0xC0) != 0x80;
    std::string out = utf8;
    // A text already at or over the width is returned whole, not cut.
    if (characters < width) out.append(width - characters, ' ');
    return out;
}

} // namespace

std::string WorldReport() {
    std::string out;
    Append(out, "World of %s: %d boxers in %d weight categories\n\n",
           DateLabel(world.month, world.year).c_str(), BOXER_COUNT, CATEGORY_COUNT);

    // Categories are numbered from 1 through CATEGORY_COUNT.
    for (int k = 1; k <= CATEGORY_COUNT; ++k) {
        int count = 0;
        int top[TOP_OF_CATEGORY];
        // -1 marks a rank with no boxer found.
        for (int& t : top) t = -1;
        for (int i = 0; i < BOXER_COUNT; ++i) {
            const BoxerRecord& b = world.boxers[i];
            if (b.category != k) continue;
            ++count;
            // The first boxer found with each rank from 1 to 10 is kept. Later boxers with the
            // same rank are ignored, and any rank outside 1..10 is never shown.
            if (b.rank >= 1 && b.rank <= TOP_OF_CATEGORY && top[b.rank - 1] < 0)
                top[b.rank - 1] = i;
        }

        Append(out, "%s  (%d boxers)\n", Cp1252ToUtf8(CategoryLabel(k)).c_str(), count);
        Append(out, "  %4s  %-32s %3s  %-15s %5s\n", "Rank", "Boxer", "Age", "W-D-L-KO", "Value");
        for (int r = 0; r < TOP_OF_CATEGORY; ++r) {
            // Ranks no boxer holds are left out, so a category may list fewer than ten lines.
            if (top[r] < 0) continue;
            const BoxerRecord& b = world.boxers[top[r]];
            char record[32];
            std::snprintf(record, sizeof record, "%d-%d-%d-%d", b.wins, b.draws, b.losses,
                          b.koWins);
            // The name is padded by Padded rather than %-32s, because printf counts bytes and
            // multibyte UTF-8 names would come out short.
            std::string name = Padded(Cp1252ToUtf8(BoxerNameWithNation(top[r])), 32);
            Append(out, "  %4d  %s %3d  %-15s %5d\n", b.rank, name.c_str(), b.age, record, b.value);
        }
        out += '\n';
    }
    return out;
}
