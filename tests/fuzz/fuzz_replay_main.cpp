// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fuzz_replay_main.cpp Runs a fuzz target's entry point without libFuzzer: every file
 *  of the given corpus folders (or the files given), each also cut short and with bytes
 *  changed, from a fixed seed, so the suite replays the committed corpus and a few thousand
 *  damaged copies.
 *    <target>_replay [--copies N] FOLDER_OR_FILE... */
#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return {folder};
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
    int damagedCopies = 600;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--copies") {
        damagedCopies = std::atoi(argv[2]);
        first = 3;
    }
    long runs = 0;
    for (int i = first; i < argc; ++i) {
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
            for (int copy = 0; copy < damagedCopies; ++copy) {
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
