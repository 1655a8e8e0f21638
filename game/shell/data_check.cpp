// SPDX-License-Identifier: GPL-3.0-or-later
/** @file data_check.cpp Checking the data the game cannot do without, before any window. */
#include "game/shell/data_check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/data_folder.h"
#include "engine/data_path.h"
#include "engine/display_check.h"
#include "engine/font_glyphs.h"
#include "engine/image_load.h"
#include "engine/tools.h"
#include "game/screens/finances_screen.h"
#include "game/screens/market_screen.h"
#include "game/screens/next_month_screen.h"
#include "game/screens/overview_parts.h"
#include "game/shell/startup.h"
#include "game/ui/hotspots.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_state.h"
#include "game/world/language_check.h"
#include "game/world/world_data_check.h"

namespace {

// Pairs a layout file with the number of records its screen reads; CheckLayoutFile fails the file
// when fewer whole records than that are parsed.
struct LayoutFile {
    const char* file;
    int count; // the records its screen reads
};
// GUI1 must hold 5 records, so its buttons 1 to 4 are checked; GUI2 must hold 4, so buttons 1 to
// 3.
constexpr LayoutFile layoutFiles[] = {{"data/GUI1", 5}, {"data/GUI2", 4}};

// The glyph table ends at the first glyph whose code is 0, which is where CheckFontFile stops
// walking it.
struct FontFile {
    const char* file;
    const KGlyph* glyphs;
};
const FontFile fontFiles[] = {{"data/gfx/tinyfont.png", smallGlyphs},
                              {"data/gfx/font2.png", digitGlyphs}};

// Mode 0 and the three hotspot draw modes pass; any other value fails the button in
// CheckLayoutBytes.
bool ValidDrawMode(int mode) {
    return mode == 0 || mode == HOTSPOT_DRAW_OPAQUE || mode == HOTSPOT_DRAW_BLENDED ||
           mode == HOTSPOT_DRAW_MIRRORED;
}

} // namespace

// Opens the file, reads what fits in the buffer and hands those bytes to CheckLayoutBytes, so a
// file is judged the same way whether it comes from disk or from memory.
bool CheckLayoutFile(const char* path, int count, std::string& problem) {
    const std::string file = path;
    FILE* in = OpenDataFile(path, "rb");
    if (in == nullptr) {
        problem = file + " is missing.";
        return false;
    }
    // Twice the records' size covers a file where every byte was a line end.
    uint8_t bytes[HOTSPOT_COUNT * HOTSPOT_RECORD_BYTES * 2];
    // A short read is fine, because the byte count is passed on; bytes past the buffer's size are
    // never read or parsed.
    size_t size = std::fread(bytes, 1, sizeof bytes, in);
    std::fclose(in);
    return CheckLayoutBytes(bytes, size, count, path, problem);
}

// ParseLayoutBytes fills the records and returns how many whole ones it found, and each button is
// then checked in turn, stopping at the first that fails.
bool CheckLayoutBytes(const uint8_t* bytes, size_t size, int count, const char* name,
                      std::string& problem) {
    const std::string file = name;
    Hotspot records[HOTSPOT_COUNT] = {};
    int read = ParseLayoutBytes(bytes, size, count, records);
    // A GUI1 that parses to 3 whole records fails here with "holds 3 whole button records where
    // its screen needs 5".
    if (read < count) {
        problem = file + " holds " + std::to_string(read) + " whole button records where its " +
                  "screen needs " + std::to_string(count) + ": the file is damaged or cut short.";
        return false;
    }
    // Record 0 is never pointed at; the buttons are 1..count-1.
    for (int n = 1; n < count; ++n) {
        const Hotspot& h = records[n];
        const std::string which = file + ": button " + std::to_string(n);
        // A negative group is the switched-off mark the message names.
        if (h.group < 0) {
            problem = which + " is switched off, so it could never be pressed.";
            return false;
        }
        // The right and bottom edges may reach the screen's size exactly: x + width equal to
        // GAME_WIDTH passes, and one pixel more fails.
        if (h.width <= 0 || h.height <= 0 || h.x < 0 || h.y < 0 || h.x + h.width > GAME_WIDTH ||
            h.y + h.height > GAME_HEIGHT) {
            problem = which + " does not lie inside the " + std::to_string(GAME_WIDTH) + " x " +
                      std::to_string(GAME_HEIGHT) + " screen.";
            return false;
        }
        // The slot must index the picture table and the source corner must not be negative.
        if (!ValidDrawMode(h.drawMode) || h.pictureSlot < 0 ||
            h.pictureSlot >= PICTURE_SLOT_COUNT || h.sourceX < 0 || h.sourceY < 0) {
            problem = which + " is drawn from a picture or in a way the game does not have.";
            return false;
        }
    }
    return true;
}

// CheckImageFile supplies the reason; when it passes but decoding fails, why stays empty and the
// generic wording is used.
bool CheckFontFile(const char* path, const KGlyph* glyphs, std::string& problem) {
    const std::string file = path;
    std::string why;
    KImage picture;
    if (!CheckImageFile(path, &why) || !DecodeImageFile(path, &picture)) {
        problem = file + " cannot be read as the font's picture: " +
                  (why.empty() ? std::string("its picture data is damaged") : why) + ".";
        return false;
    }
    // Glyph corners are inclusive, so an x2 equal to the picture's width already lies outside it
    // and fails.
    for (const KGlyph* g = glyphs; g->code != 0; ++g) {
        if (g->x1 < 0 || g->y1 < 0 || g->x2 >= picture.width || g->y2 >= picture.height) {
            problem = file + " is " + std::to_string(picture.width) + " x " +
                      std::to_string(picture.height) + " pixels, too small for the font's " +
                      "letters: it is not the font's picture.";
            return false;
        }
    }
    return true;
}

// The checks run in a fixed order and return at the first failure, so problem only ever holds one
// file's message.
bool CheckGameData(std::string& problem) {
    // Named by their full paths in the data folder found, so the player sees which folder
    // the game read ("data/..." names stand for that folder).
    auto full = [](const char* file) {
        // Strips the "data/" prefix before resolving: "data/GUI1" becomes DataFilePath("GUI1"),
        // and "data" itself, which lacks the prefix, becomes DataFilePath("").
        return DataFilePath(std::strncmp(file, "data/", 5) == 0 ? file + 5 : "");
    };
    if (!CheckWorldDataFiles(full("data"), problem)) return false;
    if (!CheckLanguageFile(full("data/languages.ini").c_str(), problem)) return false;
    for (const LayoutFile& layout : layoutFiles)
        if (!CheckLayoutFile(full(layout.file).c_str(), layout.count, problem)) return false;
    for (const FontFile& font : fontFiles)
        if (!CheckFontFile(full(font.file).c_str(), font.glyphs, problem)) return false;
    // The shared art, and the sheets of the screens that are blank pages without theirs.
    std::vector<const char*> pictures = SharedArtFiles();
    // The four screen sheets are checked after every file of the shared art.
    pictures.insert(pictures.end(),
                    {OVERVIEW_PICTURE, FINANCES_PICTURE, MARKET_SHEET_FILE, NEXT_MONTH_SHEET_FILE});
    for (const char* file : pictures) {
        std::string why;
        // Pictures are only checked with CheckImageFile here and not decoded, unlike the fonts
        // above.
        if (!CheckImageFile(full(file).c_str(), &why)) {
            problem = full(file) + " cannot be read as a picture: " + why + ".";
            return false;
        }
    }
    return true;
}

// Both outputs happen in turn, so the text reaches standard error even when no message box can be
// shown.
void ShowStartMessage(const char* caption, const std::string& text) {
    std::fprintf(stderr, "korvanta: %s: %s\n", caption, text.c_str());
    ShowErrorBoxBeforeAnyWindow(caption, text.c_str());
}
