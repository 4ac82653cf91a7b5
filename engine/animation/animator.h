#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {

class AnimatorController;

enum class AnimatorUpdateMode { Normal, PhysicsStep, UnscaledTime };

/// Implemented by a component beside an animator that wants to apply the root motion itself.
class IRootMotionHandler {
public:
    /// Called after every step of the animator, which then leaves its object where it is.
    virtual void OnRootMotion() = 0;

protected:
    ~IRootMotionHandler() = default;
};

/// Plays a controller on the objects below its own, which it finds by name at its first step; their
/// poses at that moment are the rest pose.
///
/// A disabled animator stands still. Deactivating its object also resets its states and parameters.
/// Naming a parameter or a state that the controller lacks is a logged error and changes nothing.
class Animator : public BuiltInComponent {
public:
    Animator();
    ~Animator() override;

    /// Starts afresh. Throws std::invalid_argument for a controller that uses a name it does not declare.
    void SetController(std::shared_ptr<const AnimatorController> a_Controller);

    float GetFloat(std::string_view a_Name) const;
    int GetInteger(std::string_view a_Name) const;
    bool GetBool(std::string_view a_Name) const;
    void SetFloat(std::string_view a_Name, float a_Value);

    /// Approaches the value: about two thirds of the way in `a_DampTime` when called every frame.
    void SetFloat(std::string_view a_Name, float a_Value, float a_DampTime, float a_DeltaTime);
    void SetInteger(std::string_view a_Name, int a_Value);
    void SetBool(std::string_view a_Name, bool a_Value);

    /// A trigger stays set until a transition that tests it is taken.
    void SetTrigger(std::string_view a_Name) { SetBool(a_Name, true); }
    void ResetTrigger(std::string_view a_Name) { SetBool(a_Name, false); }

    /// Both enter the state at the next step, even when it is the current one.
    void Play(std::string_view a_State, float a_NormalisedTime = 0) { CrossFade(a_State, 0, a_NormalisedTime); }
    void CrossFade(std::string_view a_State, float a_FadeSeconds, float a_NormalisedTime = 0);

    /// The state that a layer is in or is fading into; nameless before the first step.
    AnimatorStateInfo CurrentState(int a_Layer = 0) const;

    /// This animator's own copies of the state behaviours that are a `T`.
    template <std::derived_from<StateBehaviour> T> std::vector<T*> GetBehaviours() const
    {
        std::vector<T*> found;
        for (StateBehaviour* behaviour : AllBehaviours())
            if (auto* match = dynamic_cast<T*>(behaviour))
                found.push_back(match);
        return found;
    }

    float Speed() const { return m_Speed; }
    void SetSpeed(float a_Speed) { m_Speed = a_Speed; }
    AnimatorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode a_Mode) { m_UpdateMode = a_Mode; }

    /// Whether root motion moves the object. Off by default; an `IRootMotionHandler` is asked either way.
    void SetApplyRootMotion(bool a_Apply) { m_AppliesRootMotion = a_Apply; }

    /// How far the root motion of the last step went, in the world.
    Vector3 DeltaPosition() const { return m_DeltaPosition; }

    /// Moves the object by that root motion.
    void ApplyBuiltInRootMotion();

    /// One step: transitions, pose, curves, events, root motion. The engine calls this by the update mode.
    void Step(float a_Seconds);

private:
    struct Playback;

    void OnEnabled() override;
    void OnDisabled() override;

    /// Null, after a logged error, for an unknown name.
    double* FindValue(std::string_view a_Name) const;
    void Write(std::string_view a_Name, double a_Value);
    std::vector<StateBehaviour*> AllBehaviours() const;
    void MeasureRootMotion(const Playback& a_Playback);
    void SendEvents(const Playback& a_Playback);

    std::shared_ptr<Playback> m_Playback;
    float m_Speed = 1;
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
    bool m_AppliesRootMotion = false;
    Vector3 m_DeltaPosition;
    Quaternion m_DeltaRotation;
};

/// For the engine's loop: the animators that follow the frame, and those that follow the fixed step.
void StepFrameAnimators();
void StepPhysicsAnimators();

} // namespace engine
