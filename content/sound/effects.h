#pragma once

#include "engine/audio/audio_clip.h"

namespace content {

enum class Effect {
    // clang-format off
    UiMove, UiPress, UiBack, Chime, Collect, Success, Failure,
    Footstep, Dig, Thud, Whoosh, Sail,
    Splash, Plop, Dive, Bubbles, WaveWash, Thunder,
    WingBeat, BillClack, Gulp, Grumble, Gull, Piper,
    Count
    // clang-format on
};

/// A one-shot sound, at a level that suits a source volume of 1. Each take differs a little.
std::shared_ptr<engine::AudioClip> EffectClip(Effect a_Effect, int a_Take = 0);

/// For sounds that are heard often and must not repeat themselves.
std::vector<std::shared_ptr<engine::AudioClip>> EffectTakes(Effect a_Effect, int a_Count = 4);

} // namespace content
