/*
 * Makes copies of character templates that can switch between a baked, instanced animation and
 * their ordinary animator. The first copy of a template bakes its clips and creates the batch that
 * its copies share, unless a bundle has already done the baking. From then on each instanced copy
 * only advances a phase every frame and sends the events it passes. Templates, batches and copies
 * are kept in one shared state, so the global switch can reach the copies already made.
 */
#include "engine/animation/instancing/animation_instancing.h"

#include "engine/animation/animator.h"
#include "engine/animation/instancing/baked_animation.h"
#include "engine/animation/instancing/instance_batch.h"
#include "engine/core/time.h"
#include "engine/host/platform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"

#include <deque>

namespace engine {
namespace {

struct BakedTemplate {
    Template source;
    std::shared_ptr<const BakedAnimation> animation;
    // Stays empty after a bake alone; CreateInstance fills it in when the first copy needs it.
    Ref<InstanceBatch> batch;
};

struct InstancingState {
    bool useInstancing = true;
    std::deque<BakedTemplate> templates;
    std::vector<Ref<SceneObject>> copies;
};

BakedTemplate& FindOrBake(const Template& a_Template)
{
    std::deque<BakedTemplate>& templates = Service<InstancingState>().templates;
    if (const auto known = std::ranges::find(templates, a_Template, &BakedTemplate::source); known != templates.end())
        return *known;

    // Bakes on a temporary model, which the deleter destroys even when the baking throws.
    const std::unique_ptr<SceneObject, void (*)(SceneObject*)> model(
        &Instantiate(a_Template), [](SceneObject* a_Model) { DestroyImmediately(*a_Model); });
    auto animation = std::make_shared<BakedAnimation>(*model, model->RequireComponent<AnimationInstancing>().m_Clips);
    return templates.emplace_back(a_Template, std::move(animation));
}

} // namespace

void AnimationInstancing::Play(std::size_t a_Clip, float a_Phase)
{
    if (a_Clip >= m_Clips.size())
        throw std::out_of_range(fmt::format("{} has no clip {}.", Describe(), a_Clip));
    m_CurrentClip = a_Clip;
    m_Phase = Repeat(a_Phase, 1);
}

void AnimationInstancing::SetInstanced(bool a_Instanced)
{
    m_IsInstanced = a_Instanced;
    RequireComponent<Animator>().SetEnabled(!a_Instanced);
    GetObject().GetComponentInChildren<SkinnedMeshRenderer>(true)->SetEnabled(!a_Instanced);
}

void AnimationInstancing::OnFrame()
{
    if (!m_IsInstanced)
        return;
    const ClipPtr clip = m_Clips[m_CurrentClip];
    // A clip without length would make the division below divide by zero.
    if (clip->length <= 0)
        return;
    const float start = m_Phase * clip->length;
    m_Phase = Repeat(m_Phase + Time::Delta() / clip->length, 1);
    const float end = m_Phase * clip->length;
    for (const ClipEvent& event : clip->events) {
        const bool sinceStart = event.time >= start, beforeEnd = event.time < end;
        // The window includes its start but not its end, so an event on the boundary of two frames
        // is sent once. When the phase wraps, the window is in two parts: in a clip of 2 seconds,
        // going from 1.8 to 0.2 sends events at 1.9 and 0.1 but not one at 1.0.
        if (end < start ? sinceStart || beforeEnd : sinceStart && beforeEnd)
            GetObject().SendMessage({event.name, event.text, event.number});
    }
}

bool AnimationInstancingManager::UseInstancing() { return Service<InstancingState>().useInstancing; }

void AnimationInstancingManager::SetUseInstancing(bool a_Use)
{
    InstancingState& state = Service<InstancingState>();
    if (std::exchange(state.useInstancing, a_Use) == a_Use)
        return;
    for (const Ref<SceneObject>& copy : state.copies) {
        // Copies that were destroyed elsewhere are still listed, as empty references, and are
        // skipped.
        if (auto* instancing = copy ? copy->GetComponent<AnimationInstancing>() : nullptr)
            instancing->SetInstanced(a_Use);
    }
}

SceneObject& AnimationInstancingManager::CreateInstance(const Template& a_Template)
{
    InstancingState& state = Service<InstancingState>();
    SceneObject& copy = a_Template ? Instantiate(a_Template) : SceneObject::Create("Instance");
    if (auto* instancing = copy.GetComponent<AnimationInstancing>()) {
        BakedTemplate& baked = FindOrBake(a_Template);
        // Also true when the holder of an earlier batch is gone, in which case a new one is made
        // from the same baked animation.
        if (!baked.batch) {
            const auto& skin = *copy.GetComponentInChildren<SkinnedMeshRenderer>(true);
            SceneObject& holder = SceneObject::Create(a_Template.Name() + " instances");
            holder.SetLayer(skin.GetObject().Layer());
            baked.batch = holder.AddComponent<InstanceBatch>(skin, baked.animation);
        }
        // The copy joins the batch even while instancing is off, so that switching it on later
        // only has to flip the copy's own flag and components.
        baked.batch->Add(*instancing);
        instancing->SetInstanced(state.useInstancing);
    }
    state.copies.emplace_back(copy);
    return copy;
}

void AnimationInstancingManager::Clear()
{
    // Empties the list before destroying anything. The baked templates stay, so later copies need
    // no new bake.
    for (const Ref<SceneObject>& copy : std::exchange(Service<InstancingState>().copies, {})) {
        if (copy)
            Destroy(*copy);
    }
}

Routine AnimationInstancingManager::LoadAnimationBundle(std::filesystem::path a_Path)
{
    const Ref<AnimationBundle> bundle =
        Resources::Load<AnimationBundle>(a_Path.lexically_relative(Platform::StreamingAssetsPath()).generic_string());
    if (!bundle) {
        Log::Error(fmt::format("There is no animation bundle at \"{}\".", a_Path.string()));
        co_return;
    }
    for (const Template& character : bundle->m_Templates) {
        // Waiting before each bake spreads the work over frames. A template that is already baked
        // still takes up its frame, but is not baked again.
        co_await NextFrame{};
        FindOrBake(character);
    }
}

} // namespace engine
