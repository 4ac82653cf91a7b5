#pragma once

#include "engine/audio/audio_clip.h"

namespace content {

enum class Ambience { Surf, Lapping, Breeze, Reeds, Gale, Rain, Underwater, Slipstream, SandSlide, Count };

/// A seamless stereo loop, at a level that suits a source volume of 1.
std::shared_ptr<engine::AudioClip> AmbienceClip(Ambience a_Ambience);

} // namespace content
