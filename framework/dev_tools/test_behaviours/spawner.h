#pragma once

#include "engine/scene/component.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
} // namespace engine

namespace QNT {

class SkinnedMeshCombiner;

/// Compares ways of drawing a crowd: separate skinned characters, one merged mesh, and instancing. Its panel
/// changes the number of characters and steps through the techniques. Merging needs a `SkinnedMeshCombiner`
/// on the same object.
class Spawner : public engine::Component {
public:
    /// What all spawners of a run share.
    struct Shared {
        int count = 0;      ///< Characters spawned since the last `Clear`.
        float lastTime = 0; ///< Of the last timed spawn.
        bool m_doMultipleAnims = false;
    };

    engine::Template templateA; ///< For instancing.
    engine::Template templateB; ///< The standard one.
    std::shared_ptr<engine::Material> m_animTexMaterial;

    /// The wanted number of characters. Lowering it removes none.
    int showCount = 0;

    /// Otherwise one character comes every tenth of a second.
    bool m_bInstantSpawn = true;

    static Shared& GetShared();

    /// Removes all characters; those that are still wanted come back in the next frame.
    void Clear();

    /// Starts loading the baked animations.
    void LoadAB();

    /// Spawns the missing characters from the standard template, now.
    void InstaSpawn();

private:
    static constexpr int STEP_COUNT = 4;

    static constexpr std::string_view m_TextTechniques[STEP_COUNT] = {
        "Standard Engine Non Instanced with CPU Skinning",
        "Non Instanced with all Skinned meshes combined into one skinned mesh, CPU skinning",
        "Non Instanced with all Skinned meshes combined into one skinned mesh, Texture Skinning",
        "Instanced Skinned meshes with Texture Animation Skinning",
    };

    /// The button of each step leads on to the next one.
    static constexpr std::string_view m_TextOptions[STEP_COUNT] = {
        "Enable Combining",
        "Enable Combining with Texture Skinning",
        "Enable Instancing",
        "Return to Standard Skinning",
    };

    void OnStart() override;
    void OnFrame() override;
    void OnGui() override;

    void SpawnOne();
    void SpawnStandard(const engine::Template& a_Template);
    void SpawnInstance(const engine::Template& a_Template);
    void DrawPanel();
    void NextTechnique();
    void Combine(std::shared_ptr<engine::Material> a_Material);
    void RemoveCombinedRenderer();

    std::shared_ptr<engine::Material> m_MaterialToUse;
    std::shared_ptr<engine::Material> m_InstancedMaterialToUse;
    std::vector<engine::Ref<engine::SceneObject>> objList;
    int m_currentSelection = 0;
    engine::Ref<engine::SkinnedMeshRenderer> m_CombinedSkinnedMeshRenderer;
    engine::Ref<SkinnedMeshCombiner> m_Combiner;
};

} // namespace QNT
