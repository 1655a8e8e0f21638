// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_json.cpp Writing the world tables as JSON. */
#include "game/world/world_json.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/cp1252.h"
#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

// Builds JSON text in out without a nesting stack: first marks that the container just opened has
// no item yet, and pendingValue marks that a key was just written, so the value after it gets no
// comma.
class JsonWriter {
public:
    std::string out;

    // The key is copied as given, without escaping.
    void Key(const char* key) {
        Separate();
        out += '"';
        out += key;
        out += "\":";
        pendingValue = true;
    }
    void Number(long long value) {
        Separate();
        out += std::to_string(value);
    }
    void Real(double value) {
        Separate();
        // JSON has no NaN or infinity, so such values become null.
        if (!std::isfinite(value)) {
            out += "null";
            return;
        }
        char text[32];
        // Nine significant digits are enough to give back any float exactly.
        std::snprintf(text, sizeof text, "%.9g", value);
        out += text;
    }
    // A fixed-size text field, up to its first NUL.
    void Text(const char* text, size_t size) {
        // strnlen stops at size, so a field filled to its end without a NUL is still read within
        // bounds.
        String(std::string_view(text, strnlen(text, size)));
    }
    void String(std::string_view cp1252) {
        Separate();
        out += '"';
        // Escaping runs on the UTF-8 text; bytes from 0x80 up are copied unchanged, as JSON
        // strings take UTF-8 as it is.
        for (unsigned char c : Cp1252ToUtf8(cp1252)) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
        out += '"';
    }
    void Open(char bracket) {
        Separate();
        out += bracket;
        // first is set after Separate, which has already used the old value to decide the comma
        // before this bracket.
        first = true;
    }
    void Close(char bracket) {
        out += bracket;
        // Leaving first false after a close gives the next sibling a comma: the closed container
        // was itself an item of its parent, so the parent is no longer at its first item.
        first = false;
    }
    template <typename T, size_t N>
    void Numbers(const char* key, const T (&values)[N]) {
        Key(key);
        Open('[');
        for (const T& v : values) {
            // Chosen when compiling: floating arrays go through Real and its null for non-finite
            // values, integer arrays through Number.
            if constexpr (std::is_floating_point_v<T>) {
                Real(v);
            } else {
                Number(v);
            }
        }
        Close(']');
    }
    void Field(const char* key, long long value) {
        Key(key);
        Number(value);
    }

private:
    bool first = true;
    bool pendingValue = false;

    // Runs before every key and every value that is not a key's value: the first item after an
    // Open gets no comma, each later one does.
    void Separate() {
        if (pendingValue) {
            pendingValue = false;
            return;
        }
        if (!first) out += ',';
        first = false;
    }
};

// Writes the display name and also the raw firstName and lastName fields, so a reader gets both.
void WriteBoxer(JsonWriter& j, int index) {
    const BoxerRecord& b = world.boxers[index];
    j.Open('{');
    j.Field("index", index);
    j.Key("name");
    j.String(BoxerDisplayName(index));
    j.Field("id", b.id);
    j.Field("firstName", b.firstName);
    j.Field("lastName", b.lastName);
    j.Field("age", b.age);
    j.Field("heightCm", b.heightCm);
    j.Field("weightLbs", b.weightLbs);
    j.Field("owner", b.owner);
    j.Field("nation", b.nation);
    j.Field("trait", b.trait);
    j.Field("wins", b.wins);
    j.Field("draws", b.draws);
    j.Field("losses", b.losses);
    j.Field("koWins", b.koWins);
    j.Field("portrait", b.portrait);
    j.Field("rightHanded", b.rightHanded);
    j.Numbers("skill", b.skill);
    j.Numbers("potential", b.potential);
    j.Field("category", b.category);
    j.Field("rank", b.rank);
    j.Field("value", b.value);
    j.Field("contractMonths", b.contractMonths);
    j.Field("contractPercent", b.contractPercent);
    j.Field("fitness", b.fitness);
    j.Field("morale", b.morale);
    j.Field("retiring", b.retiring);
    j.Numbers("rankHistory", b.rankHistory);
    j.Close('}');
}

void WriteManager(JsonWriter& j) {
    const ManagerRecord& m = world.manager;
    // Writes its own key, so it must be called while an object is open.
    j.Key("manager");
    j.Open('{');
    j.Key("name");
    j.Text(world.managerName, sizeof world.managerName);
    j.Field("age", m.age);
    j.Key("reputation");
    j.Real(m.reputation);
    j.Numbers("stable", m.stable);
    j.Field("stableCount", world.stableCount);
    j.Field("nation", m.nation);
    j.Numbers("attributes", m.attributes);
    j.Numbers("counters", m.counters);
    j.Close('}');
}

} // namespace

std::string WorldToJson() {
    JsonWriter j;
    j.Open('{');
    j.Field("month", world.month);
    j.Field("year", world.year);
    j.Field("money", world.money);
    j.Field("careerEarnings", world.careerEarnings);
    WriteManager(j);

    j.Key("income");
    j.Open('[');
    // Each row becomes an inner array, so income and expense are arrays of arrays.
    for (const auto& row : world.income) {
        j.Open('[');
        for (int16_t v : row) j.Number(v);
        j.Close(']');
    }
    j.Close(']');
    j.Key("expense");
    j.Open('[');
    for (const auto& row : world.expense) {
        j.Open('[');
        for (int16_t v : row) j.Number(v);
        j.Close(']');
    }
    j.Close(']');
    j.Numbers("equipmentPrices", world.equipmentPrices);
    j.Numbers("staffPrices", world.staffPrices);

    j.Field("firstNameCount", world.firstNameCount);
    j.Field("surnameCount", world.surnameCount);

    j.Key("nations");
    j.Open('[');
    // Nations and categories run from 1 as the files are read, leaving entry 0 out; boxers below
    // run from 0.
    for (int n = 1; n <= NATION_COUNT; ++n) {
        const Nation& nation = world.nations[n];
        j.Open('{');
        j.Field("index", n);
        j.Key("long");
        j.Text(nation.longName, sizeof nation.longName);
        j.Key("short");
        j.Text(nation.shortName, sizeof nation.shortName);
        j.Field("data1", nation.data1);
        j.Field("data2", nation.data2);
        j.Close('}');
    }
    j.Close(']');

    j.Key("categories");
    j.Open('[');
    for (int k = 1; k <= CATEGORY_COUNT; ++k) {
        const WeightCategory& c = world.categories[k];
        j.Open('{');
        j.Field("index", k);
        j.Key("name");
        j.Text(c.name, sizeof c.name);
        j.Key("shortName");
        j.Text(c.shortName, sizeof c.shortName);
        j.Field("limitLbs", c.limitLbs);
        j.Close('}');
    }
    j.Close(']');

    j.Key("boxers");
    j.Open('[');
    for (int i = 0; i < BOXER_COUNT; ++i) WriteBoxer(j, i);
    j.Close(']');
    j.Close('}');
    // A line end follows the root object.
    j.out += '\n';
    return j.out;
}
