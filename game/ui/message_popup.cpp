// SPDX-License-Identifier: GPL-3.0-or-later
/** @file message_popup.cpp The framed popup of the pending message: its lines, worked out
 *  from the message table and the world, and their drawing over the current screen. */
#include "game/ui/message_popup.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/tools.h"
#include "game/ui/overlays.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/world/interface_texts.h"
#include "game/world/labels.h"
#include "game/world/messages.h"
#include "game/world/world.h"

namespace {

constexpr int HEADER_TEXT = 282;
constexpr int HEADER_Y = 257;
constexpr int LINES_LEFT = 300, LINES_RIGHT = 500;
constexpr int EVENT_LINES_LEFT = 360; // beside the event picture
constexpr int LINES_TOP = 280, LINES_BOTTOM = 330;
constexpr int WRAPPED_LEFT = 220, WRAPPED_RIGHT = 580, WRAPPED_Y = 285;
constexpr int FIRST_EVENT_MESSAGE = 15, EVENT_PICTURE_COUNT = 4;
constexpr int FRAME_MARGIN = 10; // text keeps this far inside the frame
constexpr int PICTURE_WIDTH = 150, PICTURE_GAP = 6;
constexpr int NATION_WITHOUT_SURNAMES = 9; // its boxers go by their given name alone

// The window pictures the frame is cut from (slots 25..27).
constexpr int FRAME_SLOT = 25;
constexpr int FRAME_CORNER = 40; // the corner slices; the middle of the picture stretches
constexpr int FRAME_INSET = 10;  // inside the rounded rim

std::string_view SurnameOf(int boxer) {
    return SurnameOf(world.boxers[boxer]);
}

std::string_view GivenNameOf(int boxer) {
    return FirstNameOf(world.boxers[boxer]);
}

// The boxer of the selected stable slot, the one the rankings and contract rules acted for.
int SelectedStableBoxer() {
    int slot = world.selectedSlot;
    if (slot >= 0 && slot < STABLE_SLOTS && IsBoxerIndex(world.manager.stable[slot]))
        return world.manager.stable[slot];
    return IsBoxerIndex(world.selectedBoxer) ? world.selectedBoxer : -1;
}

int RankOf(int boxer) {
    return IsBoxerIndex(boxer) ? world.boxers[boxer].rank : 0;
}

// A format line filled with the value its message is about.
std::string FormattedLine(int text) {
    switch (text) {
        case 285:
        case 556: return FormatInterfaceText(text, RankOf(world.opponent));
        case 287: return FormatInterfaceText(text, RankOf(SelectedStableBoxer()) - 5);
        case 558: return FormatInterfaceText(text, RankOf(SelectedStableBoxer()) + 9);
        case 316: return FormatInterfaceText(text, 7 - world.redMonths);
        case 326: return FormatInterfaceText(text, 100 * world.eventSlot);
        case 344:
        case 345: {
            int boxer = world.negotiatingBoxer;
            if (!IsBoxerIndex(boxer)) return FormatInterfaceText(text, 0);
            const BoxerRecord& b = world.boxers[boxer];
            return FormatInterfaceText(text, text == 344 ? b.contractMonths / 12
                                                         : int(b.contractPercent));
        }
        case 358: {
            int boxer = SelectedStableBoxer();
            if (boxer < 0) return FormatInterfaceText(text, 0, 0);
            const BoxerRecord& b = world.boxers[boxer];
            return FormatInterfaceText(text, int(b.contractMonths), int(b.contractPercent));
        }
        case 369:
            return FormatInterfaceText(
                text, IsBoxerIndex(world.eventBoxer) ? int(world.boxers[world.eventBoxer].age) : 0);
        case 404: return FormatInterfaceText(text, world.year - CurrentYear());
        default: return FormatInterfaceText(text);
    }
}

// Surname and given name of the boxer an event is about.
std::string EventBoxerName(int message) {
    int boxer = world.eventBoxer;
    if (message > FIRST_EVENT_MESSAGE && message < FIRST_EVENT_MESSAGE + EVENT_PICTURE_COUNT) {
        // The random events name a boxer by his stable slot.
        boxer = world.eventSlot >= 0 && world.eventSlot < STABLE_SLOTS
                    ? world.manager.stable[world.eventSlot]
                    : -1;
    }
    if (!IsBoxerIndex(boxer)) return {};
    return FormatInterfaceText(329, SurnameOf(boxer), GivenNameOf(boxer));
}

// "%s %s (rank %d)" of the boxer who booked the opponent first.
std::string BookedBoxerLine(const char* format) {
    int boxer = world.eventBoxer;
    if (!IsBoxerIndex(boxer)) return {};
    const BoxerRecord& b = world.boxers[boxer];
    std::string_view surname = SurnameOf(boxer);
    if (b.nation == NATION_WITHOUT_SURNAMES || surname.empty())
        return FormatText("%s (rank %d)", GivenNameOf(boxer), int(b.rank));
    return FormatText(format, surname, GivenNameOf(boxer), int(b.rank));
}

std::string LineText(int message, const MessageLine& line) {
    switch (line.kind) {
        case LINE_TEXT: return Text(line.text);
        case LINE_FORMAT: return FormattedLine(line.text);
        case LINE_EVENT_NAME: return EventBoxerName(message);
        case LINE_BOOKED_BOXER: return BookedBoxerLine(line.literal);
        case LINE_LITERAL:
        case LINE_WRAPPED: return line.literal != nullptr ? line.literal : "";
        case LINE_NONE: break;
    }
    return {};
}

// The frame: window picture 1 cut in nine, its corners kept and its middle stretched, tinted
// to the panels' navy.
void DrawFrame() {
    const PictureSlot& slot = pictureSlots[FRAME_SLOT];
    KGraphicBase* p = slot.picture;
    if (p == nullptr) return;
    const float w = slot.width, h = slot.height, c = FRAME_CORNER;
    if (w < 2 * c || h < 2 * c) return;
    const float sx[4] = {0, c, w - c, w};
    const float sy[4] = {0, c, h - c, h};
    const float dx[4] = {POPUP_LEFT, POPUP_LEFT + c, POPUP_RIGHT + 1 - c, POPUP_RIGHT + 1};
    const float dy[4] = {POPUP_TOP, POPUP_TOP + c, POPUP_BOTTOM + 1 - c, POPUP_BOTTOM + 1};
    // The window picture lets a tenth of the screen through; under a message the screen
    // would show through the words, so the inside gets a solid ground first.
    p->FillRectangle(POPUP_LEFT + FRAME_INSET, POPUP_TOP + FRAME_INSET, POPUP_RIGHT - FRAME_INSET,
                     POPUP_BOTTOM - FRAME_INSET, 0.125f, 0.14f, 0.18f, 1.0f);
    p->SetTint(0.36f, 0.40f, 0.52f, 1.0f);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            p->DrawRegionStretched(sx[column], sy[row], sx[column + 1], sy[row + 1], dx[column],
                                   dy[row], dx[column + 1], dy[row + 1], 1.0f, 0, false, false, 0,
                                   0);
        }
    }
    p->SetTint(1, 1, 1, 1);
}

// The event message whose picture slot 13 was last given, so the file is read once per
// message; a file that would not load is not read again every frame.
struct EventPicture {
    int message = 0;
    bool loaded = false;
};
EventPicture eventPicture;

} // namespace

std::vector<PopupLine> PopupLines(int message) {
    std::vector<PopupLine> lines;
    if (message <= 0) return lines;
    lines.push_back(
        {Text(HEADER_TEXT), LINES_LEFT, LINES_RIGHT, HEADER_Y, false, POPUP_LEFT + FRAME_MARGIN});
    const MessageTexts* texts = TextsOfMessage(message);
    if (texts == nullptr) return lines;
    const int left = texts->showsPicture ? EVENT_LINES_LEFT : LINES_LEFT;
    const int leftmost = texts->showsPicture ? POPUP_PICTURE_X + PICTURE_WIDTH + PICTURE_GAP
                                             : POPUP_LEFT + FRAME_MARGIN;
    int count = 0;
    while (count < MESSAGE_LINES && texts->lines[count].kind != LINE_NONE) ++count;
    for (int k = 0; k < count; ++k) {
        const MessageLine& line = texts->lines[k];
        if (line.kind == LINE_WRAPPED) {
            lines.push_back({LineText(message, line), WRAPPED_LEFT, WRAPPED_RIGHT, WRAPPED_Y, true,
                             WRAPPED_LEFT});
            continue;
        }
        // The lines share the band from 280 to 330 evenly: four lines fill it, fewer keep
        // the same spacing from its top.
        const int y = LINES_TOP + (LINES_BOTTOM - LINES_TOP) * k / (MESSAGE_LINES - 1);
        lines.push_back({LineText(message, line), left, LINES_RIGHT, y, false, leftmost});
    }
    return lines;
}

int PopupLineLeft(const PopupLine& line, float width, float widest) {
    // Every line of a message is centred on one axis: its band's centre, moved just far
    // enough for the widest line to clear the event picture and the frame.
    const float rightmost = POPUP_RIGHT - FRAME_MARGIN;
    if (widest < width) widest = width;
    float axis = (line.x1 + line.x2) / 2.0f;
    if (axis + widest / 2 > rightmost) axis = rightmost - widest / 2;
    if (axis - widest / 2 < line.leftmost) axis = line.leftmost + widest / 2;
    return static_cast<int>(axis - width / 2);
}

void DrawPopupFrame() {
    DrawFrame();
}

const char* PopupPicture(int message) {
    static constexpr const char* pictures[] = {"data/gfx/random01.jpg", "data/gfx/random02.jpg",
                                               "data/gfx/random03.jpg", "data/gfx/random04.jpg"};
    static_assert(std::size(pictures) == EVENT_PICTURE_COUNT);
    const MessageTexts* texts = TextsOfMessage(message);
    const int event = message - FIRST_EVENT_MESSAGE;
    if (texts == nullptr || !texts->showsPicture || event < 0 || event >= EVENT_PICTURE_COUNT)
        return nullptr;
    return pictures[event];
}

void DrawMessagePopup() {
    if (world.message <= 0) return;
    DimScreenBehindOverlay(pictureSlots[FRAME_SLOT].picture);
    DrawFrame();
    const char* picture = PopupPicture(world.message);
    if (picture != nullptr) {
        const bool emptied = eventPicture.loaded && !PictureLoaded(POPUP_PICTURE_SLOT);
        if (eventPicture.message != world.message || emptied) {
            // A picture that does not load leaves the slot empty; the lines still show.
            eventPicture.loaded = LoadPicture(POPUP_PICTURE_SLOT, picture, 0);
            eventPicture.message = world.message;
        }
        DrawPicture(POPUP_PICTURE_SLOT, POPUP_PICTURE_X, POPUP_PICTURE_Y, PICTURE_OPAQUE);
    }
    KBitmapFont* font = shellObjects.smallFont;
    if (font == nullptr) return;
    const std::vector<PopupLine> lines = PopupLines(world.message);
    float widest = 0;
    for (size_t k = 1; k < lines.size(); ++k)
        if (!lines[k].wrapped) widest = std::max(widest, font->TextWidth(lines[k].text.c_str()));
    bool header = true;
    for (const PopupLine& line : lines) {
        if (header) {
            font->SetColor(0.83f, 0.65f, 0.23f, 1.0f); // gold, as every title
        } else {
            font->SetColor(0.95f, 0.95f, 0.95f, 1.0f);
        }
        if (line.wrapped) {
            font->DrawTextWrapped(line.text.c_str(), line.x1, line.x2, line.y, WRAP_CENTERED);
        } else {
            const float width = font->TextWidth(line.text.c_str());
            font->DrawTextLeft(line.text.c_str(),
                               PopupLineLeft(line, width, header ? width : widest), line.y);
        }
        header = false;
    }
    font->SetColor(1, 1, 1, 1);
}
