/*
 * Fills a scene with characters up to a number set in a panel and switches how they are drawn.
 * Each frame `OnFrame` compares the shared count with `showCount` and lets `SpawnOne` make what is
 * missing, as ordinary or instanced characters depending on the instancing manager's switch. The
 * technique button either merges the skins of the present characters into one renderer or clears
 * the crowd, after which `OnFrame` fills it again by the switch then in force.
 */
#include "framework/dev_tools/test_behaviours/spawner.h"

#include "engine/animation/instancing/animation_instancing.h"
#include "engine/core/number_text.h"
#include "engine/core/time.h"
#include "engine/host/platform.h"
#include "engine/input/input.h"
#include "engine/ui/immediate/gui.h"
#include "framework/quality/skinned_mesh_combiner.h"

using namespace engine;

namespace QNT {
namespace {

constexpr float SPAWN_INTERVAL = 0.1f;

/// The console's windows have ids from 1 up.
constexpr int PANEL_ID = -100;
constexpr Rect PANEL{0, 0, 480, 200};

/// The engine's "Fire1" button, which is no action of the game's input map.
bool IsFire1Held() { return Input::GetMouseButton(MouseButton::Left) || Input::GetKey(Key::LeftControl); }

void SwitchInstancing(bool a_On)
{
    AnimationInstancingManager::SetUseInstancing(a_On);
    Log::Message(fmt::format("instancing = {}", BoolText(AnimationInstancingManager::UseInstancing())));
}

/// Of the first skinned renderer. A template can only be looked into by building it.
std::shared_ptr<Material> MaterialOf(const Template& a_Template)
{
    if (!a_Template)
        return nullptr;
    SceneObject& sample = Instantiate(a_Template);
    const auto* skin = sample.GetComponentInChildren<SkinnedMeshRenderer>();
    // The shared pointer keeps the material alive after the sample is destroyed; null if the
    // template has no skinned renderer.
    std::shared_ptr<Material> material = skin ? skin->SharedMaterial() : nullptr;
    DestroyImmediately(sample);
    return material;
}

} // namespace

Spawner::Shared& Spawner::GetShared() { return PerRun<Shared>(); }

void Spawner::OnStart()
{
    GetShared().lastTime = Time::Now();
    objList.clear();
    LoadAB();
    SwitchInstancing(false);
    m_MaterialToUse = MaterialOf(templateB);
    m_InstancedMaterialToUse = MaterialOf(templateA);
    m_Combiner = GetComponent<SkinnedMeshCombiner>();
    // Spawning works without a combiner; `Combine` then returns before it changes anything.
    if (!m_Combiner)
        Log::Error("no skinnedMeshCombiner", this);
}

void Spawner::LoadAB()
{
    StartRoutine(AnimationInstancingManager::LoadAnimationBundle(Platform::StreamingAssetsPath() /
                                                                 "AssetBundle/animationtexture"));
}

void Spawner::OnFrame()
{
    Shared& shared = GetShared();
    if (m_bInstantSpawn) {
        // Ends because `SpawnOne` raises the count on each call, whether or not it made a
        // character.
        while (shared.count < showCount)
            SpawnOne();
    } else if (shared.count < showCount && Time::Now() - shared.lastTime > SPAWN_INTERVAL) {
        SpawnOne();
        shared.lastTime = Time::Now();
    }
}

void Spawner::SpawnOne()
{
    // Holding the fire button picks the other template for ordinary characters; instancing uses
    // `templateA` alone.
    if (!AnimationInstancingManager::UseInstancing())
        SpawnStandard(IsFire1Held() ? templateA : templateB);
    else if (templateA)
        SpawnInstance(templateA);
    // Counted even if the template is empty and nothing was made. Without that, the instant loop
    // in `OnFrame` would never end.
    ++GetShared().count;
}

// Spawns ordinary characters even while instancing is on. It shares the count with `OnFrame`, so
// the two together do not exceed the wanted number.
void Spawner::InstaSpawn()
{
    for (; GetShared().count < showCount; ++GetShared().count)
        SpawnStandard(templateB);
}

void Spawner::SpawnStandard(const Template& a_Template)
{
    if (a_Template)
        objList.emplace_back(Instantiate(a_Template, Vector3::ZERO, {}))->SetActive(true);
}

void Spawner::SpawnInstance(const Template& a_Template)
{
    objList.emplace_back(AnimationInstancingManager::CreateInstance(a_Template))->GetTransform().SetPosition({});
}

void Spawner::Clear()
{
    // The list is emptied by the exchange, and characters already destroyed elsewhere are skipped
    // as null references.
    for (const Ref<SceneObject>& object : std::exchange(objList, {})) {
        if (object)
            Destroy(*object);
    }
    AnimationInstancingManager::Clear();
    // With the count at 0, `OnFrame` sees the whole crowd as missing and spawns it again.
    GetShared().count = 0;
}

void Spawner::OnGui()
{
    Gui::Window(
        PANEL_ID, PANEL, [this](int) { DrawPanel(); }, "");
}

void Spawner::DrawPanel()
{
    Gui::LayoutLabel(fmt::format("Spawns up to {} characters, current {}", showCount, GetShared().count));
    Gui::LayoutLabel(fmt::format("Current technique {}", m_TextTechniques[m_currentSelection]));
    if (Gui::Button({10, 100, 100, 40}, "Decrease"))
        --showCount;
    if (Gui::Button({130, 100, 100, 40}, "Increase"))
        ++showCount;
    if (Gui::Button({250, 100, 100, 40}, "multiple anims"))
        GetShared().m_doMultipleAnims = true;
    if (Gui::Button({370, 100, 100, 40}, "single anim"))
        GetShared().m_doMultipleAnims = false;
    if (Gui::Button({10, 150, 200, 40}, m_TextOptions[m_currentSelection]))
        NextTechnique();
}

void Spawner::NextTechnique()
{
    // `step` is the technique being left, while the selection already names the next; from 3 it
    // wraps to (3 + 1) % 4 = 0. The branches below go by `step`.
    const int step = std::exchange(m_currentSelection, (m_currentSelection + 1) % STEP_COUNT);
    SwitchInstancing(step == 1);
    if (step == 0) {
        Combine(m_MaterialToUse);
    } else if (step == 2) {
        Combine(m_InstancedMaterialToUse);
        SpawnInstance(GetObject().GetTemplate());
    } else {
        RemoveCombinedRenderer();
    }
}

// Merges the skins of the living characters into a new renderer on this object. The characters
// must stay alive afterwards, as their bones drive the result.
void Spawner::Combine(std::shared_ptr<Material> a_Material)
{
    SkinnedMeshCombiner::Renderers skins;
    for (const Ref<SceneObject>& character : objList) {
        if (auto* skin = character ? character->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr)
            skins.push_back(skin);
    }
    // Tested before the component is added, so that a crowd without skins leaves no empty renderer
    // behind.
    if (!m_Combiner || skins.empty())
        return;
    m_CombinedSkinnedMeshRenderer = GetObject().AddComponent<SkinnedMeshRenderer>();
    // An empty result means nothing was merged, so the separate characters stay visible.
    if (m_Combiner->CombineMultipleCharacterMeshes(*m_CombinedSkinnedMeshRenderer, skins, a_Material).empty())
        return;

    // Their skeletons go on moving the merged mesh; drawing them as well would spoil the comparison.
    for (SkinnedMeshRenderer* skin : skins)
        skin->SetEnabled(false);
}

void Spawner::RemoveCombinedRenderer()
{
    // The characters go as well, since their own renderers were disabled by the merge; the new
    // ones start with theirs as the template has them.
    Clear();
    // The member is reset at once, so a second call finds null and only clears the crowd.
    if (const Ref<SkinnedMeshRenderer> combined = std::exchange(m_CombinedSkinnedMeshRenderer, nullptr)) {
        combined->SetMesh(nullptr);
        Destroy(*combined);
    }
}

} // namespace QNT
