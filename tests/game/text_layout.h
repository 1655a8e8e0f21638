// SPDX-License-Identifier: GPL-3.0-or-later
/** @file text_layout.h Where a screen's text lands, checked against where the art wants it.
 *
 *  A screen is drawn with a font whose picture only notes where each glyph goes. Every glyph
 *  must then lie inside one of the screen's fields of tools/art/text_areas.tsv and touch none
 *  of its painted labels and keepouts. To check another screen: list its fields, labels and
 *  keepouts in the table (the art generators paint the labels from the same rows), swap a
 *  GlyphRecorder's font in for the shell's small font, draw the screen in the states that
 *  print the most text, and expect TextLayoutFaults to be empty. */
#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/graphic.h"

struct TextBox {
    int x, y, w, h;
    bool Overlaps(const TextBox& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    bool Inside(const TextBox& o) const {
        return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h;
    }
};

struct TextArea {
    std::string screen, kind, name;
    TextBox box;
};

// The rows of tools/art/text_areas.tsv for one screen.
inline std::vector<TextArea> TextAreasOf(const std::string& screen) {
    std::vector<TextArea> areas;
    std::ifstream file(KORVANTA_SOURCE_DIR "/tools/art/text_areas.tsv");
    std::string line;
    bool header = true;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (cells.size() < 7 || cells[0] != screen) continue;
        areas.push_back(
            {cells[0],
             cells[1],
             cells[2],
             {std::stoi(cells[3]), std::stoi(cells[4]), std::stoi(cells[5]), std::stoi(cells[6])}});
    }
    return areas;
}

inline const TextArea* FindTextArea(const std::vector<TextArea>& areas, const std::string& kind,
                                    const std::string& name) {
    for (const TextArea& a : areas)
        if (a.kind == kind && a.name == name) return &a;
    return nullptr;
}

// A picture that draws nothing and notes the screen rectangle of every glyph drawn from it;
// a font made on it (Font()) measures and lays out text exactly as the game's does.
class GlyphRecorder : public KGraphicBase {
public:
    GlyphRecorder() : pixels(size_t(SIDE) * SIDE, 0xffffffffu) {
        MakeImageFromPixels(pixels.data(), SIDE, SIDE, false);
    }
    // The font owns its picture: the recorder is handed over and reached through it.
    static std::unique_ptr<KBitmapFont> MakeFont(const KGlyph* table, GlyphRecorder** recorder) {
        auto* picture = new GlyphRecorder;
        *recorder = picture;
        return std::make_unique<KBitmapFont>(picture, table);
    }
    const std::vector<TextBox>& Glyphs() const { return glyphs; }
    void Clear() { glyphs.clear(); }

    void SetSmoothFiltering(bool) override {}
    void FillRectangle(float, float, float, float, float, float, float, float) override {}
    void DrawLine(float, float, float, float, float, float, float, float) override {}
    void DrawPoint(float, float, float, float, float, float) override {}
    bool CaptureScreen(CapturePixelCallback) override { return false; }
    void SetTextureWrap(bool) override {}
    void CopyScreenRegion(int, int, int, int) override {}
    void BindRepeating() override {}

protected:
    bool UploadTexture(const uint32_t*, int, int, int) override { return true; }
    void FreeTexture() override {}
    void DrawQuad(const Vertex quad[4], DrawMode, const float[4]) override {
        // A glyph's rectangle is its advance and one more column, which the next glyph
        // starts on: that column is left out, and the space's single pixel with it.
        const int x = static_cast<int>(quad[0].x), y = static_cast<int>(quad[0].y);
        const int w = static_cast<int>(quad[2].x) - x - 1, h = static_cast<int>(quad[2].y) - y;
        if (w > 0 && h > 1) glyphs.push_back({x, y, w, h});
    }

private:
    static constexpr int SIDE = 256;
    std::vector<uint32_t> pixels;
    std::vector<TextBox> glyphs;
};

// What is wrong with where the glyphs went: each glyph outside every field of the screen,
// or on one of its labels or keepouts, as one line naming the place.
inline std::vector<std::string> TextLayoutFaults(const std::vector<TextBox>& glyphs,
                                                 const std::vector<TextArea>& areas) {
    std::vector<std::string> faults;
    auto at = [](const TextBox& g) {
        return "a glyph at (" + std::to_string(g.x) + ", " + std::to_string(g.y) + ")";
    };
    for (const TextBox& g : glyphs) {
        bool placed = false;
        for (const TextArea& a : areas) {
            if (a.kind == "field" && g.Inside(a.box)) placed = true;
            if ((a.kind == "label" || a.kind == "keepout") && g.Overlaps(a.box))
                faults.push_back(at(g) + " covers the " + a.kind + " " + a.name);
        }
        if (!placed) faults.push_back(at(g) + " lies outside every field");
    }
    return faults;
}
