#pragma once

#include "engine/scene/data_asset.h"
#include "framework/event_system/transitions/tween_component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace QNT::EventSystem {

/// How a screen comes and goes. An asset keeps the state of the canvas that it was last set up for, so
/// each screen needs its own. Durations are game time, and one of 0 or less ends inside the call.
///
/// `a_Canvas` is the screen's canvas component, on which the routines run: they end without their
/// callback when its object is deactivated or destroyed.
class qntEvent_UI_Transition : public engine::DataAsset {
public:
    using Callback = std::function<void()>;

    virtual void SetupTransition(engine::Component& a_Canvas) = 0;
    virtual void OpenTransition(engine::Component& a_Canvas, Callback a_Callback) = 0;
    virtual void CloseTransition(engine::Component& a_Canvas, Callback a_Callback) = 0;
};

/// Fades the whole canvas.
class CanvasFadeTransition : public qntEvent_UI_Transition {
public:
    float m_fadeDuration = 2;

    void SetupTransition(engine::Component& a_Canvas) override;
    void OpenTransition(engine::Component& a_Canvas, Callback a_Callback) override;
    void CloseTransition(engine::Component& a_Canvas, Callback a_Callback) override;

private:
    void Fade(engine::Component& a_Canvas, float a_From, float a_To, Callback a_Callback);

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
};

/// Plays the canvas's `TweenComponent`s of the matching role, from where the others end.
class TweenListTransition : public qntEvent_UI_Transition {
public:
    void SetupTransition(engine::Component& a_Canvas) override;
    void OpenTransition(engine::Component& a_Canvas, Callback a_Callback) override;
    void CloseTransition(engine::Component& a_Canvas, Callback a_Callback) override;

private:
    TweenList m_openComponents;
    TweenList m_closeComponents;
};

/// Slides the canvas's direct children between a closed position and (0, 0).
class SimpleMoveTweenTransition : public qntEvent_UI_Transition {
public:
    float m_Duration = 2;

    /// In fractions of the screen.
    engine::Vector2 m_normalisedClosePosition;

    void SetupTransition(engine::Component& a_Canvas) override;
    void OpenTransition(engine::Component& a_Canvas, Callback a_Callback) override;
    void CloseTransition(engine::Component& a_Canvas, Callback a_Callback) override;

private:
    void Move(engine::Component& a_Canvas, engine::Vector2 a_From, engine::Vector2 a_To, Callback a_Callback);

    std::vector<engine::Ref<engine::RectTransform>> m_transformToUpdate;
};

/// Grows the canvas's direct children from nothing, and shrinks them away.
class SimpleScaleTweenTransition : public qntEvent_UI_Transition {
public:
    float m_Duration = 2;

    void SetupTransition(engine::Component& a_Canvas) override;
    void OpenTransition(engine::Component& a_Canvas, Callback a_Callback) override;
    void CloseTransition(engine::Component& a_Canvas, Callback a_Callback) override;

private:
    void Resize(engine::Component& a_Canvas, float a_From, float a_To, Callback a_Callback);

    std::vector<engine::Ref<engine::RectTransform>> m_transformToUpdate;
};

} // namespace QNT::EventSystem
