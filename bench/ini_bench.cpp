/** @file ini_bench.cpp The indexed ini lookup against the plain search of the whole text,
 *  side by side on the largest name file, read the way a new world reads it. */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/ini.h"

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

} // namespace
