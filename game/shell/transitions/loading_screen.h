#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace engine {
class AudioSource;
class CanvasGroup;
class Text;
} // namespace engine

namespace Corvel::SceneTransitions {

/// One page of the loading screen. Its prompt is hidden until asked for.
class LoadingScreenPage : public engine::Component {
public:
    engine::Ref<engine::Text> m_ContinueText;

    void EnableText();

private:
    void OnComponentCreated() override;
};

/// Covers a change of scenes. It sits beside a canvas group, whose alpha it fades, and begins invisible.
class LoadingScreen : public engine::Component {
public:
    std::vector<engine::Ref<LoadingScreenPage>> m_Pages;
    /// In real seconds, so that it fades while the game is stopped.
    float m_FadeTime = 0;
    /// A quiet sound of its own, as loud as the cover is opaque, so that a change of scene is never a silent hole. Its
    /// volume is the loudest that it gets, times the sound effects' volume.
    engine::Ref<engine::AudioSource> m_Bed;

    /// From clear to opaque, while every audio source but the bed goes silent.
    void FadeIn() { StartRoutine(FadeRoutine(0, 1)); }
    /// From opaque to clear, while every audio source rises from silence to the volume that it has now. The sound
    /// goes silent at once; the fade waits while `a_Wait` answers true.
    void FadeOut(std::function<bool()> a_Wait = {}) { StartRoutine(FadeRoutine(1, 0, std::move(a_Wait))); }
    /// True when the last fade has finished.
    bool CanContinue() const { return m_CanContinue; }
    /// Nothing beneath shows through.
    bool IsOpaque() const;

    void NextPage();
    void OnLoadComplete();
    /// Lets the transition go on, once `OnLoadComplete` has been called.
    void CloseLoadingScreen() { m_CanContinue = m_CanContinue || m_LoadComplete; }

private:
    void OnComponentCreated() override;
    engine::Routine FadeRoutine(float a_FromAlpha, float a_ToAlpha, std::function<bool()> a_Wait = {});

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    void SetShare(float a_Alpha);

    float m_StartTime = 0;
    float m_BedVolume = 0;
    std::size_t m_CurrentPage = 0;
    bool m_LoadComplete = false;
    bool m_CanContinue = false;
};

} // namespace Corvel::SceneTransitions
