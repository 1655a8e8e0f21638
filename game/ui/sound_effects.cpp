// SPDX-License-Identifier: GPL-3.0-or-later
/** @file sound_effects.cpp The sound effects table and the one music stream. */
#include "game/ui/sound_effects.h"

#include <cstdio>
#include <cstring>

#include "engine/audio_clip.h"

namespace {

struct EffectFile {
    SoundEffect effect;
    const char* file;
};
constexpr EffectFile effectFiles[] = {
    {SOUND_EFFECT_CLICK, "data/snd/click.ogg"}, {SOUND_EFFECT_OVER, "data/snd/over.ogg"},
    {SOUND_EFFECT_CANCEL, "data/snd/canc.ogg"}, {SOUND_EFFECT_CROWD, "data/snd/Crowd.ogg"},
    {SOUND_EFFECT_FALL, "data/snd/Fall.ogg"},   {SOUND_EFFECT_HIT1, "data/snd/hit1.ogg"},
    {SOUND_EFFECT_HIT2, "data/snd/hit2.ogg"},   {SOUND_EFFECT_HIT3, "data/snd/hit3.ogg"},
    {SOUND_EFFECT_MISS1, "data/snd/miss1.ogg"}, {SOUND_EFFECT_MISS2, "data/snd/miss2.ogg"},
    {SOUND_EFFECT_BELL, "data/snd/bell.ogg"},   {SOUND_EFFECT_COUNT_VOICE, "data/snd/count.ogg"},
    {SOUND_EFFECT_KO, "data/snd/KO.ogg"},       {SOUND_EFFECT_KO2, "data/snd/KO2.ogg"},
    {SOUND_EFFECT_TKO, "data/snd/TKO.ogg"},     {SOUND_EFFECT_TKO2, "data/snd/TKO2.ogg"},
};
static_assert(sizeof effectFiles / sizeof effectFiles[0] == SOUND_EFFECT_TABLE_SIZE);

// Plain pointers, freed by FreeSounds in the shell's tear-down, so the sounds go before the
// window as everything else the shell made does.
KAudioClip* effects[SOUND_EFFECT_TABLE_SIZE];
KAudioClip* music;
char musicFile[256]; // what the music stream was last given
int requests[SOUND_EFFECT_TABLE_SIZE];

} // namespace

void LoadSounds() {
    for (const EffectFile& e : effectFiles) {
        delete effects[e.effect];
        effects[e.effect] = nullptr;
        auto* clip = new KAudioClip();
        if (clip->LoadClip(e.file, 100, false, 1)) {
            clip->SetVolume(100);
            effects[e.effect] = clip;
        } else {
            delete clip;
        }
    }
    KAudioClip::SetMasterVolumes(99, 80);
}

void FreeSounds() {
    for (KAudioClip*& clip : effects) {
        delete clip;
        clip = nullptr;
    }
    StopMusic();
    delete music;
    music = nullptr;
}

KAudioClip* SoundClip(SoundEffect effect) {
    if (effect < 0 || effect >= SOUND_EFFECT_TABLE_SIZE) return nullptr;
    return effects[effect];
}

int SoundRequests(SoundEffect effect) {
    if (effect < 0 || effect >= SOUND_EFFECT_TABLE_SIZE) return 0;
    return requests[effect];
}

void PlaySound(SoundEffect effect) {
    if (effect < 0 || effect >= SOUND_EFFECT_TABLE_SIZE) return;
    ++requests[effect];
    if (KAudioClip* clip = SoundClip(effect)) clip->Play();
}

KAudioClip* MusicStream() {
    return music;
}

bool PlayMusic(const char* file, bool loop) {
    StopMusic();
    if (music == nullptr) music = new KAudioClip();
    if (!music->OpenStream(file)) return false;
    std::snprintf(musicFile, sizeof musicFile, "%s", file);
    music->PlayStream(loop);
    return true;
}

void StopMusic() {
    if (music) music->StopStream();
    musicFile[0] = '\0';
}

bool MusicIs(const char* file) {
    return file != nullptr && std::strcmp(musicFile, file) == 0;
}
