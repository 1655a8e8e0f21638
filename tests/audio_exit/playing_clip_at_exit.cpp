// SPDX-License-Identifier: GPL-3.0-or-later
/** @file playing_clip_at_exit.cpp A program whose music stream and effect are still playing
 *  when it ends: the clips live in statics made before the audio device, so they are
 *  destroyed after everything made later, the device among them. The program must end at
 *  once with status 0, the sanitizers silent. */
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "engine/audio_clip.h"

namespace {
// Made (empty) before main, so destroyed after every static made later.
std::unique_ptr<KAudioClip> music;
std::unique_ptr<KAudioClip> effect;
} // namespace

int main() {
    music = std::make_unique<KAudioClip>();
    effect = std::make_unique<KAudioClip>();
    if (!music->OpenStream(KORVANTA_SOURCE_DIR "/data/snd/theme.ogg")) {
        std::fprintf(stderr, "no audio device or music here: nothing to check\n");
        return 77;
    }
    music->PlayStream(true);
    if (effect->LoadClip(KORVANTA_SOURCE_DIR "/data/snd/Crowd.ogg", 100, true, 1)) effect->Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (!music->IsPlaying()) {
        std::fprintf(stderr, "the music stopped before the end\n");
        return 1;
    }
    return 0; // the clips are still playing
}
