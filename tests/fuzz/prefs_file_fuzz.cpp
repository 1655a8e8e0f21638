// SPDX-License-Identifier: GPL-3.0-or-later
/** @file prefs_file_fuzz.cpp libFuzzer target: any bytes as a preferences file. Read and put
 *  in range, every option is one the game can use; written and read back, the same options
 *  return with nothing left to put right. */
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/saves/prefs.h"

namespace {

bool Same(const Prefs& a, const Prefs& b) {
    return a.windowed == b.windowed && a.useSoftwareRenderer == b.useSoftwareRenderer &&
           a.language == b.language && a.searchView == b.searchView &&
           a.firstRunDone == b.firstRunDone;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prefs read = PrefsFromImage(data, size);
    if (size < PREFS_BYTES && !Same(read, Prefs{})) std::abort(); // a short file is none
    NormalizePrefs(read);
    if (read.windowed > 1 || read.useSoftwareRenderer > 1 || read.searchView > 1 ||
        read.firstRunDone > 1 || read.language < 0 || read.language > 3)
        std::abort();
    std::vector<uint8_t> image = MakePrefsImage(read);
    if (image.size() != PREFS_BYTES) std::abort();
    Prefs again = PrefsFromImage(image.data(), image.size());
    if (NormalizePrefs(again) || !Same(read, again)) std::abort();
    return 0;
}
