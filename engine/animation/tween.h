#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/scene_object.h"

#include <functional>

namespace engine {

/// Changes a value of an object over game time. The engine owns it: keep a `Ref<Tween>`, which empties
/// when the tween completes or is cancelled. A tween ends without completing when its object is destroyed.
///
/// Nothing happens inside the call that starts a tween: it first moves in the next frame, from the
/// value that it finds when its delay is over.
class Tween : public Object {
public:
    /// Tweens any number, vector or colour, given a way to read it and a way to write it.
    template <class T, class Read, class Write>
    static Tween& Value(SceneObject& a_Target, T a_To, float a_Duration, Read a_Read, Write a_Write)
    {
        return Start(a_Target, a_Duration, [=]() -> Setter {
            return [=, from = T(a_Read())](float a_T) { a_Write(from * (1 - a_T) + a_To * a_T); };
        });
    }

    static Tween& Move(SceneObject& a_Target, Vector3 a_To, float a_Duration);
    static Tween& MoveLocal(SceneObject& a_Target, Vector3 a_To, float a_Duration);
    static Tween& Scale(SceneObject& a_Target, Vector3 a_To, float a_Duration);

    /// Ends every tween of the object where it stands, without completion callbacks.
    static void CancelAll(const SceneObject& a_Target);

    /// For the engine's loop.
    static void StepAll();

    Tween& SetDelay(float a_Seconds);
    Tween& SetEase(Ease a_Ease);
    Tween& SetOnComplete(std::function<void()> a_Callback);

    /// Skips what is left of the delay and writes the value for that time at once. At or beyond the
    /// duration the tween then completes at its next step.
    void JumpTo(float a_Elapsed);
    /// Writes the end value and completes now, callback and all.
    void Finish();

private:
    using Setter = std::function<void(float a_Progress)>;

    /// `a_Begin` reads the start value and answers what writes the values from there on.
    static Tween& Start(SceneObject& a_Target, float a_Duration, std::function<Setter()> a_Begin);

    void Advance(float a_Seconds);

    Ref<SceneObject> m_Target;
    std::function<Setter()> m_Begin;
    Setter m_Set;
    std::function<void()> m_OnComplete;
    std::int64_t m_StartFrame = 0;
    float m_Duration = 0;
    float m_Delay = 0;
    float m_Elapsed = 0;
    Ease m_Ease = Ease::Linear;
};

} // namespace engine
