// SPDX-License-Identifier: GPL-3.0-or-later
/** @file ini_bench.cpp The indexed ini lookup against the plain search of the whole text,
 *  side by side on the largest name file, read the way a new world reads it. */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "game/world/world_data.h"

namespace {

const char surnameFile[] = KORVANTA_SOURCE_DIR "/data/english-surname.ini";
constexpr int SURNAME_SECTIONS = 3589;

void OpenAndReadEveryName(benchmark::State& state) {
    char name[32];
    char section[16];
    for (auto _ : state) {
        KIniFile ini;
        ini.Open(surnameFile);
        for (int s = 1; s <= SURNAME_SECTIONS; ++s) {
            std::snprintf(section, sizeof section, "%d", s);
            ini.ReadString(section, "N", name, 21);
            benchmark::DoNotOptimize(name[0]);
        }
    }
}
BENCHMARK(OpenAndReadEveryName)->Unit(benchmark::kMillisecond);

void PlainSearchEveryName(benchmark::State& state) {
    KIniFile ini;
    ini.Open(surnameFile);
    const std::string& text = ini.Text();
    char name[32];
    char section[16];
    for (auto _ : state) {
        for (int s = 1; s <= SURNAME_SECTIONS; ++s) {
            std::snprintf(section, sizeof section, "%d", s);
            IniPlainReadString(text, section, "N", name, 21);
            benchmark::DoNotOptimize(name[0]);
        }
    }
}
BENCHMARK(PlainSearchEveryName)->Unit(benchmark::kMillisecond);

// Every lookup a new world makes (nations, weights, all seventeen name files), answered by
// the plain search: what ReadAllWorldDataFiles in world_bench.cpp would cost without the
// index.
void PlainSearchAllWorldDataFiles(benchmark::State& state) {
    struct File {
        std::string text;
        int sections;
        std::vector<const char*> keys;
    };
    std::vector<File> files;
    auto add = [&](const std::string& name, int sections, std::vector<const char*> keys) {
        KIniFile ini;
        ini.Open((std::string(KORVANTA_SOURCE_DIR "/data/") + name).c_str());
        files.push_back({ini.Text(), sections, std::move(keys)});
    };
    add("nation.ini", NATION_COUNT, {"Long", "Short", "Data1", "Data2"});
    add("weights.ini", CATEGORY_COUNT, {"N", "S", "W"});
    for (const NameFile& f : nameFiles) add(f.fileName, f.sections, {"N"});

    char value[32];
    char section[16];
    for (auto _ : state) {
        for (const File& f : files) {
            for (int s = 1; s <= f.sections; ++s) {
                std::snprintf(section, sizeof section, "%d", s);
                for (const char* key : f.keys) IniPlainReadString(f.text, section, key, value, 21);
                benchmark::DoNotOptimize(value[0]);
            }
        }
    }
}
BENCHMARK(PlainSearchAllWorldDataFiles)->Unit(benchmark::kMillisecond);

} // namespace
