/*
 * Fades a loading screen in or out while cross-fading sound: as the canvas becomes opaque, the
 * screen's own m_Bed grows louder and the other recorded audio sources quieter. FadeRoutine drives
 * this frame by frame through SetShare and a RecordedVolumes snapshot. Paging and the
 * load-complete mark work independently of the fade.
 */
#include "game/shell/transitions/loading_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "game/hub/audio/audio_volume_mixer.h"

namespace Corvel::SceneTransitions {

using namespace engine;

namespace {

/// The audio sources of all scenes, with the volumes that they had when this was made.
class RecordedVolumes {
public:
    explicit RecordedVolumes(const AudioSource* a_Except)
    {
        for (AudioSource* source : SceneManager::FindComponents<AudioSource>()) {
            if (source != a_Except)
                m_Volumes.emplace_back(source, source->m_Volume);
        }
    }

    void Scale(float a_Share) const
    {
        for (const auto& [source, volume] : m_Volumes) {
            // A source may be gone by now, as a fade can outlast its scene. Scaling starts from
            // the recorded volume, so repeated calls do not compound.
            if (source)
                source->m_Volume = volume * a_Share;
        }
    }

private:
    std::vector<std::pair<Ref<AudioSource>, float>> m_Volumes;
};

} // namespace

void LoadingScreenPage::EnableText() { m_ContinueText->GetObject().SetActive(true); }

void LoadingScreenPage::OnComponentCreated() { m_ContinueText->GetObject().SetActive(false); }

void LoadingScreen::NextPage()
{
    // Adding 1 here, and not subtracting it from the unsigned size, keeps the test right when
    // there are no pages.
    if (m_CurrentPage + 1 >= m_Pages.size())
        return;
    m_Pages[m_CurrentPage]->GetObject().SetActive(false);
    m_Pages[++m_CurrentPage]->GetObject().SetActive(true);
}

void LoadingScreen::OnLoadComplete()
{
    m_LoadComplete = true;
    m_StartTime = Time::Now();
}

void LoadingScreen::OnComponentCreated()
{
    m_CanvasGroup = RequireComponent<CanvasGroup>();
    m_StartTime = Time::Now();
    // Read before SetShare, which overwrites the source's volume.
    if (m_Bed)
        m_BedVolume = m_Bed->m_Volume;
    SetShare(0);
}

bool LoadingScreen::IsOpaque() const { return m_CanvasGroup && m_CanvasGroup->Alpha() >= 1; }

void LoadingScreen::SetShare(float a_Alpha)
{
    m_CanvasGroup->SetAlpha(a_Alpha);
    if (m_Bed)
        m_Bed->m_Volume = m_BedVolume * a_Alpha * AudioVolumeMixer::SFXVolume();
}

Routine LoadingScreen::FadeRoutine(float a_FromAlpha, float a_ToAlpha, std::function<bool()> a_Wait)
{
    m_CanContinue = false;
    const RecordedVolumes volumes(m_Bed.Get());
    volumes.Scale(1 - a_FromAlpha);
    if (a_Wait)
        co_await WaitWhile(std::move(a_Wait));
    // While it fades out, the scene beneath is live: a key or a click must reach what shows through.
    m_CanvasGroup->SetBlocksRaycasts(a_ToAlpha >= a_FromAlpha);
    for (float elapsed = 0; elapsed < m_FadeTime;) {
        co_await NextFrame{};
        // Unscaled, so that the fade goes on while game time stands still.
        elapsed += Time::UnscaledDelta();
        // A quarter of the way from 0 to 1, alpha is 0.25 and the other sources play at 0.75 of
        // their recorded volume.
        const float alpha = Lerp(a_FromAlpha, a_ToAlpha, elapsed / m_FadeTime);
        SetShare(alpha);
        volumes.Scale(1 - alpha);
    }
    volumes.Scale(1 - a_ToAlpha);
    m_CanContinue = true;
}

} // namespace Corvel::SceneTransitions
