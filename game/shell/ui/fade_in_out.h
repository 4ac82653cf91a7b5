#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace Corvel {

/// Fades the canvas group on its object in real time, so it works while the game is stopped.
///
/// The panel takes input only after a completed fade-in or a cut-in, and stops taking it the moment that
/// a fade-out or a cut-out begins. Every fade or cut stops the fade before it, without its end event.
class FadeInOut : public engine::Component {
public:
    /// A fade takes this long from whatever alpha it finds. At 0 it leaves the alpha as it is.
    float m_FadeTime = 0;

    engine::Event<> m_OnFadeInStart;
    engine::Event<> m_OnFadeInEnd;
    engine::Event<> m_OnFadeOutStart;
    engine::Event<> m_OnFadeOutEnd;

    engine::Event<>& OnFadeInStart() { return m_OnFadeInStart; }
    engine::Event<>& OnFadeInEnd() { return m_OnFadeInEnd; }
    engine::Event<>& OnFadeOutStart() { return m_OnFadeOutStart; }
    engine::Event<>& OnFadeOutEnd() { return m_OnFadeOutEnd; }

    void FadeIn();
    void FadeOut();

    /// These raise no events, and work on an inactive panel too.
    void CutIn() { Cut(true); }
    void CutOut() { Cut(false); }

    /// Whether the panel's controls respond and whether it stops the pointer.
    void SetCanvasGroupInteractable(bool a_Interactable);

    void OnComponentCreated() override { Group(); }

private:
    engine::CanvasGroup& Group();
    void Cut(bool a_In);
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
    engine::Routine BlendTo(float a_Alpha);

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
};

} // namespace Corvel
