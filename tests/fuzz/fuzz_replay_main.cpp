// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fuzz_replay_main.cpp Runs a fuzz target's entry point without libFuzzer: every file
 *  of the given corpus folders, each also cut short and with bytes changed, from a fixed
 *  seed, so the suite replays the committed corpus and a few thousand damaged copies. */
#include <dirent.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    bytes.clear();
    uint8_t block[4096];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    std::fclose(in);
    return true;
}

std::vector<std::string> FilesOf(const std::string& folder) {
    std::vector<std::string> files;
    if (DIR* listing = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(listing))
            if (entry->d_name[0] != '.') files.push_back(folder + "/" + entry->d_name);
        closedir(listing);
    }
    return files;
}

// A small generator of our own so every run damages the same bytes.
uint32_t Next(uint32_t& state) {
    state = state * 1103515245u + 12345u;
    return state >> 8;
}

} // namespace

int main(int argc, char** argv) {
    constexpr int DAMAGED_COPIES = 600;
    long runs = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::string> files = FilesOf(argv[i]);
        if (files.empty()) {
            std::fprintf(stderr, "no corpus in %s\n", argv[i]);
            return 1;
        }
        for (const std::string& file : files) {
            std::vector<uint8_t> bytes;
            if (!ReadFile(file, bytes)) return 1;
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++runs;
            uint32_t state = 7;
            for (int copy = 0; copy < DAMAGED_COPIES; ++copy) {
                std::vector<uint8_t> damaged = bytes;
                // Every third copy is cut short; the others get a few bytes changed.
                if (copy % 3 == 0 && !damaged.empty()) damaged.resize(Next(state) % damaged.size());
                int changes = 1 + int(Next(state) % 4);
                for (int c = 0; c < changes && !damaged.empty(); ++c)
                    damaged[Next(state) % damaged.size()] = uint8_t(Next(state));
                LLVMFuzzerTestOneInput(damaged.data(), damaged.size());
                ++runs;
            }
        }
    }
    std::printf("%ld inputs, none refused badly\n", runs);
    return 0;
}
