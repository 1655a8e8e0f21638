// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_sound_sink_test.cpp The fight's sounds on the engine's clips: each sound of the
 *  rules has a clip of its own, a start is asked of its clip, and the referee's count stops on
 *  the way to the corner. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/audio_clip.h"
#include "game/fight/fight_state.h"
#include "game/ui/fight_sound_sink.h"
#include "game/ui/sound_effects.h"
#include "tests/game/fight/fight_test_world.h"

TEST(FightSounds, EveryFightSoundHasAClipOfItsOwnAmongTheFightEffects) {
    std::set<int> effects;
    for (int sound = 0; sound < FIGHT_SOUND_COUNT; ++sound) {
        const SoundEffect effect = EffectOfFightSound(static_cast<FightSoundId>(sound));
        EXPECT_GE(effect, SOUND_EFFECT_CROWD) << "not a sound of the interface: " << sound;
        EXPECT_LT(effect, SOUND_EFFECT_TABLE_SIZE) << sound;
        effects.insert(effect);
    }
    EXPECT_EQ(effects.size(), static_cast<size_t>(FIGHT_SOUND_COUNT));
    EXPECT_EQ(EffectOfFightSound(SOUND_BELL), SOUND_EFFECT_BELL);
    EXPECT_EQ(EffectOfFightSound(SOUND_COUNT), SOUND_EFFECT_COUNT_VOICE);
    EXPECT_EQ(EffectOfFightSound(FIGHT_SOUND_COUNT), SOUND_EFFECT_TABLE_SIZE);
}

TEST(FightSounds, AStartIsAskedOfItsClipAndTheCountStopsOnTheWayToTheCorner) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    LoadSounds();
    FightSound* sink = GameFightSound();
    const int bells = SoundRequests(SOUND_EFFECT_BELL);
    sink->Play(SOUND_BELL, 100);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_BELL), bells + 1);
    sink->Play(SOUND_CROWD, 80);
    if (KAudioClip* crowd = SoundClip(SOUND_EFFECT_CROWD)) {
        EXPECT_EQ(crowd->Volume(), 80);
    }

    fight_test::MakeWorld(50, 50);
    FightState state;
    fight_test::ReadyForRound(state, sink);
    sink->Play(SOUND_COUNT, 100);
    const bool heard = sink->IsPlaying(SOUND_COUNT); // false with no sound device at all
    EndRound(state);
    EnterCorner(state);
    EXPECT_FALSE(sink->IsPlaying(SOUND_COUNT));
    FreeSounds();
    if (!heard) GTEST_SKIP() << "no sound device: the count was never playing";
}
