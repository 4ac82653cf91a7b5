#pragma once

#include "engine/animation/ease.h"
#include "engine/math/color.h"
#include "framework/event_system/transitions/tween_component.h"

namespace engine {
class Tween;
}

namespace Corvel::UI {

/// What the game's screen tweens share. They run in game time.
class UITweenBase : public QNT::EventSystem::TweenComponent {
public:
    /// None means the component's own object.
    engine::Ref<engine::SceneObject> m_TweenTarget;
    float m_TweenDuration = 0.5f;
    float m_TweenDelay = 0;
    engine::Ease m_TweenEase = engine::Ease::Linear;

    engine::SceneObject& TweenTarget() const { return m_TweenTarget ? *m_TweenTarget : GetObject(); }
    float TweenDuration() const { return m_TweenDuration; }

    /// Cancels every tween of the target, whoever started it.
    void StopTween() override;
    void SkipTweenToEnd() override;

protected:
    void ApplyCommonFields(engine::Tween& a_Tween, std::function<void()> a_OnComplete);

private:
    engine::Ref<engine::Tween> m_TweenDescr;
};

/// Fades the target's canvas group or, if it has none, its graphic.
class UITweenAlpha : public UITweenBase {
public:
    float m_TweenTargetAlpha = 0;

    void StartTween(std::function<void()> a_OnComplete) override;
};

/// Recolours the target's graphic.
class UITweenColor : public UITweenBase {
public:
    engine::Color m_TweenTargetColor;

    void StartTween(std::function<void()> a_OnComplete) override;
};

class UITweenPosition : public UITweenBase {
public:
    bool m_LocalPosition = false;
    engine::Vector3 m_TweenTargetPosition;

    void StartTween(std::function<void()> a_OnComplete) override;
};

class UITweenScale : public UITweenBase {
public:
    engine::Vector3 m_TweenTargetScale = engine::Vector3::ONE;

    engine::Vector3 TweenTargetScale() const { return m_TweenTargetScale; }
    void SetTweenTargetScale(engine::Vector3 a_Scale) { m_TweenTargetScale = a_Scale; }

    void StartTween(std::function<void()> a_OnComplete) override;
};

} // namespace Corvel::UI
