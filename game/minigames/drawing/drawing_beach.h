#pragma once

#include "engine/audio/audio_source.h"

namespace Corvel {

/// Holds the drawn lines, and sends the wave that washes them away. Shaders follow the wave by the globals
/// "_WaveState", from 0 to 1 at its highest, and "_LineState", which is ten times that.
class DrawingBeach : public engine::Component {
public:
    float m_WaveTweenInDuration = 0;
    float m_WaveTweenOutDuration = 0;

    /// From the wave's start until it has run back.
    bool IsResetting() const { return m_IsResetting; }

    /// Calls the wave, unless it is running. It takes everything on the beach that has "Line" in its name.
    void Reset();

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    engine::Routine Wash();

    engine::Ref<engine::AudioSource> m_AudioSource;
    bool m_IsResetting = false;
};

} // namespace Corvel
