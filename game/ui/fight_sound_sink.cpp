// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_sound_sink.cpp The fight's sounds on the engine's clips. */
#include "game/ui/fight_sound_sink.h"

#include <algorithm>

#include "engine/audio_clip.h"

namespace {

// Indexed by FightSoundId, so the entries must stay in the enum's order.
constexpr SoundEffect effectOfSound[FIGHT_SOUND_COUNT] = {
    SOUND_EFFECT_CROWD,       // SOUND_CROWD
    SOUND_EFFECT_FALL,        // SOUND_FALL
    SOUND_EFFECT_HIT1,        // SOUND_HIT_LIGHT
    SOUND_EFFECT_HIT2,        // SOUND_HIT_MEDIUM
    SOUND_EFFECT_HIT3,        // SOUND_HIT_HEAVY
    SOUND_EFFECT_MISS1,       // SOUND_MISS_1
    SOUND_EFFECT_MISS2,       // SOUND_MISS_2
    SOUND_EFFECT_BELL,        // SOUND_BELL
    SOUND_EFFECT_COUNT_VOICE, // SOUND_COUNT
    SOUND_EFFECT_KO,          // SOUND_KNOCKOUT_1
    SOUND_EFFECT_KO2,         // SOUND_KNOCKOUT_2
    SOUND_EFFECT_TKO,         // SOUND_STOPPAGE_1
    SOUND_EFFECT_TKO2,        // SOUND_STOPPAGE_2
};
// Catches a table of the wrong length, but not entries that are out of order.
static_assert(sizeof effectOfSound / sizeof effectOfSound[0] == FIGHT_SOUND_COUNT);

// The single instance that GameFightSound hands out.
EngineFightSound gameSink;

} // namespace

SoundEffect EffectOfFightSound(FightSoundId sound) {
    // Out-of-range ids map to the SOUND_EFFECT_TABLE_SIZE sentinel, which each method below treats
    // as nothing to do.
    if (sound < 0 || sound >= FIGHT_SOUND_COUNT) return SOUND_EFFECT_TABLE_SIZE;
    return effectOfSound[sound];
}

void EngineFightSound::Play(FightSoundId sound, int volume) {
    const SoundEffect effect = EffectOfFightSound(sound);
    if (effect == SOUND_EFFECT_TABLE_SIZE) return;
    // The volume is clamped to 0..100, so 150 plays at 100. It is set only when the clip exists,
    // yet PlaySound is still called.
    if (KAudioClip* clip = SoundClip(effect)) clip->SetVolume(std::clamp(volume, 0, 100));
    PlaySound(effect);
}

void EngineFightSound::Stop(FightSoundId sound) {
    const SoundEffect effect = EffectOfFightSound(sound);
    if (effect == SOUND_EFFECT_TABLE_SIZE) return;
    if (KAudioClip* clip = SoundClip(effect)) clip->Stop();
}

bool EngineFightSound::IsPlaying(FightSoundId sound) const {
    const SoundEffect effect = EffectOfFightSound(sound);
    if (effect == SOUND_EFFECT_TABLE_SIZE) return false;
    const KAudioClip* clip = SoundClip(effect);
    // A missing clip counts as not playing.
    return clip != nullptr && clip->IsPlaying();
}

FightSound* GameFightSound() {
    return &gameSink;
}
