#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <functional>

namespace engine {
class RectTransform;
}

namespace Corvel {

class FadeInOut;

/// Letterbox bars that slide in game time. They are authored where they stand when out, and are in at
/// the anchored position (0, 0). Every slide or cut stops the slide before it, without its callbacks.
class CinematicBars : public engine::Component {
public:
    /// Canvas units a second.
    float m_LerpRate = 0;
    engine::Ref<engine::RectTransform> m_TopContainer;
    engine::Ref<engine::RectTransform> m_BottomContainer;
    engine::Ref<FadeInOut> m_ContinuePrompt;

    engine::Event<> m_OnLerpInStart;
    engine::Event<> m_OnLerpInEnd;
    engine::Event<> m_OnLerpOutStart;
    engine::Event<> m_OnLerpOutEnd;
    engine::Event<> m_OnCutIn;
    engine::Event<> m_OnCutOut;

    /// The callback runs before the end event; inside the call, if the bars are there already.
    void LerpIn(std::function<void()> a_Callback = nullptr);
    void CutIn();

    /// These take the continue prompt away too.
    void LerpOut(std::function<void()> a_Callback = nullptr);
    void CutOut();

    void SetColorBlack();
    void ShowContinuePrompt(bool a_Fade);
    void HideContinuePrompt(bool a_Fade);

private:
    void OnComponentCreated() override;
    engine::Routine LerpRoutine(engine::Vector2 a_Top, engine::Vector2 a_Bottom, std::function<void()> a_Callback,
                                const engine::Event<>* a_EndEvent);

    engine::Vector2 m_TopContainerOutPosition;
    engine::Vector2 m_TopContainerInPosition;
    engine::Vector2 m_BottomContainerOutPosition;
    engine::Vector2 m_BottomContainerInPosition;
};

} // namespace Corvel
