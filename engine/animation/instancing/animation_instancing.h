#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"

#include <filesystem>

namespace engine {

/// On the root of a character's template, beside its animator: lets copies of it be instanced.
///
/// While a copy is instanced, its animator and its skinned renderer are off. It loops one of the clips from
/// a baked texture instead, without blending or root motion, and sends that clip's events as messages.
class AnimationInstancing : public BuiltInComponent {
public:
    std::vector<ClipPtr> m_Clips;

    bool IsInstanced() const { return m_IsInstanced; }
    std::size_t CurrentClip() const { return m_CurrentClip; }

    /// How much of the clip has played, 0..1.
    float Phase() const { return m_Phase; }

    /// Throws std::out_of_range for a clip that is not in the list.
    void Play(std::size_t a_Clip, float a_Phase = 0);

private:
    friend class AnimationInstancingManager;

    void OnFrame() override;
    void SetInstanced(bool a_Instanced);

    bool m_IsInstanced = false;
    std::size_t m_CurrentClip = 0;
    float m_Phase = 0;
};

/// The templates whose animations are worth baking before their first copy is made.
class AnimationBundle : public DataAsset {
public:
    std::vector<Template> m_Templates;
};

/// Draws crowds cheaply: all the copies of a template take one draw call and no skeletons are posed.
class AnimationInstancingManager {
public:
    /// On at first. While it is off, the copies are animated and drawn like any other character.
    static bool UseInstancing();
    static void SetUseInstancing(bool a_Use);

    /// Without an `AnimationInstancing` on its root the copy is an ordinary one, and no template gives an
    /// empty object.
    static SceneObject& CreateInstance(const Template& a_Template);

    /// Destroys every copy.
    static void Clear();

    /// Bakes a template of the `AnimationBundle` each frame. The bundle is the resource at that path below
    /// the streaming-assets folder; a missing one is a logged error.
    static Routine LoadAnimationBundle(std::filesystem::path a_Path);
};

} // namespace engine
