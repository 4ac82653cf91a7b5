#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class Renderer;
class Texture;
} // namespace engine

namespace Corvel {

/// One buried cockle. Five digs deepen the hole and lay the shell bare, and the sixth takes it.
class CocklesCollectible : public engine::Component {
public:
    static constexpr int MAX_INTERACTIONS = 6;
    static constexpr int HOLE_STAGES = MAX_INTERACTIONS - 1;

    engine::Ref<engine::SceneObject> m_Indicator; ///< Shown until the first dig.
    engine::Ref<engine::Renderer> m_Quad;         ///< The hole. Its object is switched on by the first dig.
    engine::Ref<engine::SceneObject> m_BubbleParticles;

    // One of each for every stage of the hole.
    std::vector<engine::Ref<engine::SceneObject>> m_SandParticles;
    std::vector<std::shared_ptr<engine::Texture>> m_Textures;

    std::vector<engine::Template> m_CockleShellTemplates;
    std::shared_ptr<engine::AudioClip> m_CollectSFX;
    std::vector<std::shared_ptr<engine::AudioClip>> m_DigSFX;

    /// One dig. Answers whether this one collected the cockle.
    bool OnInteract();

    /// The digs so far.
    int InteractionStep() const { return m_InteractionStep; }

private:
    void OnComponentCreated() override;
    void DeepenHole();
    void RevealShell();

    int m_InteractionStep = 0;
    engine::Ref<engine::SceneObject> m_CockleInstance;
};

} // namespace Corvel
