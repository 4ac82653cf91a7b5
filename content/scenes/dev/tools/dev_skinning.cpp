/*
 * Builds a scene with a crowd of pelicans in two forms, with and without AnimationInstancing, and
 * fills the animation bundle for the first. Both forms come from one shared Pelicans object, so
 * the spawner and the bundle get the same instanced template. Each pelican carries a CrowdMember,
 * which finds its own spot when it starts.
 */
#include "content/characters/characters.h"
#include "content/characters/ombry_clips.h"
#include "content/scenes/dev/tools/dev_stage.h"
#include "content/scenes/dev/tools/dev_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/instancing/animation_instancing.h"
#include "engine/core/random.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "framework/dev_tools/test_behaviours/cube_behaviours.h"
#include "framework/dev_tools/test_behaviours/spawner.h"
#include "framework/quality/skinned_mesh_combiner.h"

using namespace engine;
using namespace QNT;

namespace content {
namespace {

/// The spawner puts every character at the origin; this finds each a place of its own.
class CrowdMember : public Component {
    void OnStart() override
    {
        // A sunflower's spiral fills a disc evenly however many there are.
        constexpr float GOLDEN_ANGLE = 137.5f, SPACING = 0.62f;
        // The number already placed is this one's place, from 0 up. Its own flag is still false
        // here, so it does not count itself; set earlier, the flag would leave the centre empty.
        const float place = float(std::ranges::count_if(SceneManager::FindComponents<CrowdMember>(),
                                                        [](const CrowdMember* a_Other) { return a_Other->m_Placed; }));
        m_Placed = true;
        // With four placed before it, a pelican is turned 4 * 137.5 = 550 degrees, which is 190,
        // and stands sqrt(4) * 0.62 = 1.24 from the crowd's centre.
        const Vector3 spot = Quaternion::Euler(0, place * GOLDEN_ANGLE, 0) * Vector3::FORWARD * std::sqrt(place);
        Random& random = Random::Shared();
        GetTransform().SetPositionAndRotation(spot * SPACING + Vector3{0, STAGE_HEIGHT, -2},
                                              Quaternion::Euler(0, random.Range(100, 260), 0));
        // Only the instanced template has this component; a standard pelican goes on with what its
        // animator plays.
        if (auto* instancing = GetComponent<AnimationInstancing>())
            instancing->Play(random.Index(instancing->m_Clips.size()), random.Value());
    }

    bool m_Placed = false;
};

/// One for the run: the bundle and the scene must hold the same template, or it would be baked twice.
struct Pelicans {
    Pelicans()
    {
        // The events are cleared before the controller and the shared clip are made from this
        // clip, so neither gets them.
        AnimationClip waddle = OmbryWaddle(1);
        waddle.events.clear();
        const auto addPelican = [controller = ControllerOf(waddle)](SceneObject& a_Root) {
            AddOmbry(a_Root, controller).animator->SetSpeed(Random::Shared().Range(0.7f, 1.1f));
            a_Root.AddComponent<CrowdMember>();
        };
        const std::vector<ClipPtr> clips{std::make_shared<AnimationClip>(waddle),
                                         std::make_shared<AnimationClip>(OmbryIdle())};
        standard = Template("Pelican", addPelican);
        // Captures by value, because the function is kept in the template and may run after this
        // constructor's locals are gone.
        instanced = Template("Instanced pelican", [=](SceneObject& a_Root) {
            addPelican(a_Root);
            a_Root.AddComponent<AnimationInstancing>().m_Clips = clips;
            a_Root.AddComponent<EventReceiver>();
        });
    }

    Template standard;
    Template instanced;
};

} // namespace

void BuildDevSkinning(SceneBuilder& a_Scene)
{
    AddDevStage(a_Scene, {.position = {-0.6f, 3.8f, -9.5f}, .pitch = 17});
    auto& spawner = a_Scene.Add<Spawner>("Spawner");
    spawner.GetObject().AddComponent<SkinnedMeshCombiner>();
    spawner.templateA = PerRun<Pelicans>().instanced;
    spawner.templateB = PerRun<Pelicans>().standard;
    spawner.showCount = 20;
}

void AddAnimationBundle(ResourceTable& a_Table)
{
    a_Table.Add<AnimationBundle>("AssetBundle/animationtexture", [](AnimationBundle& a_Bundle) {
        a_Bundle.m_Templates = {PerRun<Pelicans>().instanced};
    });
}

} // namespace content
