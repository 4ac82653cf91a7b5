#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioLowPassFilter;
class AudioSource;
} // namespace engine

namespace Corvel {

/// Muffles the music on its object while the swimmer is under water. Its volumes are shares of the
/// player's music volume.
class SwimmingMusic : public engine::Component {
public:
    float m_LerpTime = 0.2f;
    float m_UnderwaterCuttoffFrequency = 500;
    float m_UnderwaterVolume = 0.6f;

    /// A blend runs from one fixed end to the other, also when it interrupts one.
    void SetUnderwater(bool a_Value);

private:
    void OnComponentCreated() override;
    engine::Routine Blend();
    void Apply(float a_Depth);

    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::AudioLowPassFilter> m_LowPassFilter;
    bool m_IsUnderwater = false;
};

} // namespace Corvel
