#pragma once

#include "engine/audio/audio_clip.h"

namespace content {

/// Arrangements of the game's one theme.
enum class Music { Title, Dawn, Noon, Gale, Evening, Play, Flight, Deep, Farewell, Count };

/// A seamless loop, at a level that suits a source volume of 1.
std::shared_ptr<engine::AudioClip> MusicClip(Music a_Music);

} // namespace content
