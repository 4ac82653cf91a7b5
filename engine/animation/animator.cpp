/*
 * Plays a controller's layers on an object and its descendants. A step advances the layers, blends
 * their samples into the pose and the parameters, measures root motion and finally sends the
 * clips' events. Whatever belongs to one controller lives in a `Playback`, which is replaced as a
 * whole. Enabled animators join a shared list, and the two functions at the end divide it by
 * update mode, so that an animator is stepped either with the frame or with physics.
 */
#include "engine/animation/animator.h"

#include "engine/animation/internal/active_list.h"
#include "engine/animation/internal/layer_player.h"
#include "engine/animation/internal/parameter_set.h"
#include "engine/animation/internal/skeleton_binding.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace engine {

struct Animator::Playback {
    explicit Playback(ControllerPtr a_Controller) : controller(std::move(a_Controller)), parameters(*controller)
    {
        layers.reserve(controller->Layers().size());
        for (const AnimatorLayer& layer : controller->Layers())
            layers.emplace_back(layer, int(layers.size()));
    }

    void WritePose();
    void WriteCurves();

    // Must stay ahead of `parameters`: members are initialised in the order of declaration, and
    // the constructor reads this one after its argument has been moved from.
    ControllerPtr controller;
    ParameterSet parameters;
    std::vector<LayerPlayer> layers;
    // Empty until the first `Step` binds it. Until then there is no pose to undo.
    std::optional<SkeletonBinding> skeleton;
};

// Each pose is built anew from rest, with the layers added in order, so nothing piles up from one
// step to the next.
void Animator::Playback::WritePose()
{
    skeleton->BeginPose();
    for (const LayerPlayer& layer : layers)
        skeleton->AddLayer(layer.Samples());
    skeleton->ApplyPose();
}

void Animator::Playback::WriteCurves()
{
    // The loop below adds to these values, so they must start from their defaults. A value that
    // code writes to a parameter with a curve therefore lasts only until the next step.
    for (ParameterSet::Entry& entry : parameters.Entries())
        if (entry.hasCurve)
            entry.value = entry.definition.defaultValue;
    for (const LayerPlayer& layer : layers) {
        for (const ClipSample& sample : layer.Samples()) {
            for (const ParameterCurve& curve : sample.clip->curves) {
                ParameterSet::Entry& entry = *parameters.Find(curve.parameter);
                const float resting = entry.definition.defaultValue;
                // Only the distance from the default is weighted. With a default of 1, a curve at
                // 3 and a weight of 0.25 the result is 1.5, and clips without the curve pull it
                // nowhere.
                entry.value += sample.weight * (curve.values.Sample(sample.Seconds(), resting) - resting);
            }
        }
    }
}

// An empty controller means that `m_Playback` is set from the start, so the other methods use it
// without a check.
Animator::Animator() { SetController(std::make_shared<AnimatorController>()); }

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> a_Controller)
{
    a_Controller->Validate();
    // The next controller must find the rest pose, not the last frame of this one.
    if (m_Playback && m_Playback->skeleton) {
        m_Playback->skeleton->BeginPose();
        m_Playback->skeleton->ApplyPose();
    }
    m_Playback = std::make_shared<Playback>(std::move(a_Controller));
}

float Animator::GetFloat(std::string_view a_Name) const
{
    const double* value = FindValue(a_Name);
    return value ? float(*value) : 0;
}

// Values are stored as doubles, which hold every int exactly, so this reads them directly and not
// through `GetFloat`. Fractions are cut off: 2.9 reads as 2.
int Animator::GetInteger(std::string_view a_Name) const
{
    const double* value = FindValue(a_Name);
    return value ? int(*value) : 0;
}

bool Animator::GetBool(std::string_view a_Name) const { return GetFloat(a_Name) != 0; }

void Animator::SetFloat(std::string_view a_Name, float a_Value) { Write(a_Name, a_Value); }

void Animator::SetFloat(std::string_view a_Name, float a_Value, float a_DampTime, float a_DeltaTime)
{
    // Moves part of the way from the stored value: from 2 towards 10 with a factor of 0.25 gives
    // 4. An unknown name is reported by this lookup alone, as the write is then skipped.
    if (const double* value = FindValue(a_Name))
        Write(a_Name, Lerp(float(*value), a_Value, DampFactor(a_DampTime, a_DeltaTime)));
}

void Animator::SetInteger(std::string_view a_Name, int a_Value) { Write(a_Name, a_Value); }

void Animator::SetBool(std::string_view a_Name, bool a_Value) { Write(a_Name, a_Value); }

void Animator::CrossFade(std::string_view a_State, float a_FadeSeconds, float a_NormalisedTime)
{
    // The first layer that accepts the request ends the search, so a state name found in two
    // layers starts only in the earlier one.
    for (LayerPlayer& layer : m_Playback->layers)
        if (layer.Request(a_State, a_FadeSeconds, a_NormalisedTime))
            return;
    Log::Error(fmt::format("The animator has no state [{}].", a_State), this);
}

AnimatorStateInfo Animator::CurrentState(int a_Layer) const
{
    // A negative index turns into a huge one, so `at` throws for it just as for one past the end.
    return m_Playback->layers.at(size_t(a_Layer)).CurrentState();
}

void Animator::ApplyBuiltInRootMotion()
{
    Transform& transform = GetTransform();
    if (m_DeltaPosition != Vector3::ZERO)
        transform.Translate(m_DeltaPosition);
    // Multiplying on the right turns the object about its own axes. Normalising stops rounding
    // errors from building up over many steps.
    if (m_DeltaRotation != Quaternion::IDENTITY)
        transform.SetLocalRotation((transform.LocalRotation() * m_DeltaRotation).Normalised());
}

void Animator::Step(float a_Seconds)
{
    // Held for the step, in case a callback replaces the controller.
    const std::shared_ptr<Playback> playback = m_Playback;
    if (!playback->skeleton)
        playback->skeleton.emplace(GetTransform(), *playback->controller);
    for (LayerPlayer& layer : playback->layers)
        layer.Advance(a_Seconds * m_Speed, *this, playback->parameters);
    playback->WritePose();
    playback->WriteCurves();

    MeasureRootMotion(*playback);
    // Handlers are called once the deltas are known. If there is one, it takes the place of the
    // built-in motion, which would otherwise move the object a second time.
    const bool handled =
        GetObject().Notify<IRootMotionHandler>([](IRootMotionHandler& a_Handler) { a_Handler.OnRootMotion(); });
    if (!handled && m_AppliesRootMotion)
        ApplyBuiltInRootMotion();
    // Last, because a receiver may disable the object or change its controller, and by now the
    // pose and the motion are finished.
    SendEvents(*playback);
}

void Animator::OnEnabled() { Service<ActiveList<Animator>>().Add(*this); }

void Animator::OnDisabled()
{
    Service<ActiveList<Animator>>().Remove(*this);
    // Switching off just the component keeps its states and parameters for later; an inactive
    // object starts again from the beginning.
    if (GetObject().IsActiveInHierarchy())
        return;
    m_Playback->parameters.ResetToDefaults();
    for (LayerPlayer& layer : m_Playback->layers)
        layer.Rewind();
}

double* Animator::FindValue(std::string_view a_Name) const
{
    if (ParameterSet::Entry* entry = m_Playback->parameters.Find(a_Name))
        return &entry->value;
    Log::Error(fmt::format("The animator has no parameter [{}].", a_Name), this);
    return nullptr;
}

void Animator::Write(std::string_view a_Name, double a_Value)
{
    // Refused before it is stored, since a NaN would spread through every later damping of the
    // value.
    if (!std::isfinite(a_Value))
        Log::Error(fmt::format("The animator parameter [{}] cannot be {}.", a_Name, a_Value), this);
    else if (double* value = FindValue(a_Name))
        *value = a_Value;
}

std::vector<StateBehaviour*> Animator::AllBehaviours() const
{
    std::vector<StateBehaviour*> all;
    for (const LayerPlayer& layer : m_Playback->layers)
        layer.CollectBehaviours(all);
    return all;
}

void Animator::MeasureRootMotion(const Playback& a_Playback)
{
    Vector3 offset;
    m_DeltaRotation = {};
    // Only the first layer moves the object; the others affect just pose, curves and events.
    for (const ClipSample& sample : a_Playback.layers.front().Samples()) {
        const RootMotion travel = sample.Travel();
        offset += travel.position * sample.weight;
        // The turn is scaled by blending from no rotation: 90 degrees at a weight of 0.5 adds 45.
        if (!sample.clip->rootRotation.IsEmpty())
            m_DeltaRotation = m_DeltaRotation * Slerp({}, travel.rotation, sample.weight);
    }
    m_DeltaPosition = GetTransform().LocalToWorld().TransformVector(offset);
}

void Animator::SendEvents(const Playback& a_Playback)
{
    // Collected before any is sent, so that a receiver that changes the layers cannot disturb the
    // loops over them.
    std::vector<const ClipEvent*> events;
    for (const LayerPlayer& layer : a_Playback.layers)
        for (const ClipSample& sample : layer.Samples())
            sample.CollectEvents(events);
    for (const ClipEvent* event : events) {
        // Checked before each event, since the one before may have destroyed or deactivated the
        // object; the rest are then dropped.
        if (!IsAlive() || !GetObject().IsActiveInHierarchy())
            return;
        if (!GetObject().SendMessage({event->name, event->text, event->number}))
            Log::Error(fmt::format("Nothing answers the animation event [{}].", event->name), this);
    }
}

void StepFrameAnimators()
{
    Service<ActiveList<Animator>>().ForEach([](Animator& a_Animator) {
        const AnimatorUpdateMode mode = a_Animator.UpdateMode();
        if (mode != AnimatorUpdateMode::PhysicsStep)
            a_Animator.Step(mode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    });
}

void StepPhysicsAnimators()
{
    Service<ActiveList<Animator>>().ForEach([](Animator& a_Animator) {
        if (a_Animator.UpdateMode() == AnimatorUpdateMode::PhysicsStep)
            a_Animator.Step(Time::FIXED_DELTA);
    });
}

} // namespace engine
