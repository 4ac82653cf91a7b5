/*
 * Small hub helpers for sound, time, objects and the camera are tested here without the boy or his
 * path. The sound tests put the helper beside a source that plays silence, and judge it by volume,
 * playback time and the number of plays. The others build a scene of their own or spawn the helper
 * into a running one. Expected values follow from how long the game is run, so a changed duration
 * means working out the numbers again.
 */
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process.h"
#include "game/hub/audio/audio_fader.h"
#include "game/hub/audio/audio_randomizer.h"
#include "game/hub/audio/audio_volume_mixer.h"
#include "game/hub/audio/self_destroying_sfx_player.h"
#include "game/hub/utilities/invoke_events.h"
#include "game/hub/utilities/lerp_to_new_timescale.h"
#include "game/hub/utilities/object_utilities.h"
#include "game/hub/utilities/switch_post_process_fix.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace Corvel;

namespace {

// The generator leaves its samples alone, since the tests need a length and not a sound. The name
// shows up again in the title of a throw-away player.
std::shared_ptr<AudioClip> Silence(float a_Seconds)
{
    return AudioClip::FromGenerator("Hush", {}, a_Seconds, [](std::span<float>) {});
}

struct HubUtilitiesTest : test::EngineTest {
    /// Starts with a `T` beside a source, both set up by the function.
    template <class T> void StartWithSource(std::function<void(T&)> a_SetUp)
    {
        Start([&](SceneBuilder& a_Scene) {
            m_Source = a_Scene.Add<AudioSource>("Source");
            m_Source->m_Volume = 0.8f;
            m_Source->m_Clip = Silence(60);
            // The source would start by itself, which makes its silence after the start the doing
            // of the fader.
            m_Source->m_PlayWhenEnabled = true;
            a_SetUp(m_Source->GetObject().AddComponent<T>());
        });
    }

    Ref<AudioSource> m_Source;
};

TEST_F(HubUtilitiesTest, AFadeInRestartsTheClipFromTheVolumeThatItFinds)
{
    StartWithSource<AudioFader>([](AudioFader& a_Fader) {
        a_Fader.m_FadeTime = 1;
        a_Fader.m_DefaultToFadedIn = false;
    });
    auto& fader = m_Source->RequireComponent<AudioFader>();
    EXPECT_FALSE(m_Source->IsPlaying());
    fader.FadeIn();
    RunSeconds(1.1f);
    EXPECT_EQ(m_Source->m_Volume, 0.8f);

    // Half a second takes the volume from 0.8 down to 0.4. The new fade in spends its full second
    // on the way from 0.4 to 0.8 and so stands at 0.6 half way. The playback time of 0.5 shows
    // that the clip began again with that fade.
    fader.FadeOut();
    RunSeconds(0.5f);
    fader.FadeIn();
    RunSeconds(0.5f);
    EXPECT_NEAR(m_Source->m_Volume, 0.6f, 0.02f);
    EXPECT_NEAR(m_Source->PlaybackTime(), 0.5f, 0.05f);

    fader.FadeOut();
    RunSeconds(1.1f);
    EXPECT_EQ(m_Source->m_Volume, 0);
    // A faded out source is silent but goes on playing.
    EXPECT_TRUE(m_Source->IsPlaying());
}

TEST_F(HubUtilitiesTest, ARandomiserKeepsItsIntervalAndNeverPlaysTwiceInAFrame)
{
    // Four waits of 0.45 seconds end at 1.8 and a fifth would end at 2.25, so two seconds hold
    // four plays. Without any interval there is one play in each of the 120 frames.
    for (const auto& [interval, expected] : {std::pair{0.45f, 4}, {0.0f, 120}}) {
        StartWithSource<AudioRandomizer>([interval](AudioRandomizer& a_Randomiser) {
            a_Randomiser.m_Clips = {Silence(1), Silence(1)};
            // Equal bounds leave nothing to chance.
            a_Randomiser.m_MinAudioInterval = a_Randomiser.m_MaxAudioInterval = interval;
        });
        int plays = 0;
        // Counting begins after the start, so a play during the start would not be included.
        Audio::OnClipPlayed().Subscribe([&](const AudioSource&, const AudioClip&) { ++plays; });
        RunFrames(120);
        EXPECT_EQ(plays, expected);
    }
}

TEST_F(HubUtilitiesTest, AMixerScalesTheFirstVolumeOfASourceAndItsFactorOutlastsTheScene)
{
    m_Game.scenes = {
        {"Test", [this](SceneBuilder& a_Scene) {
             // The builder captures nothing but the fixture, so it can still run when the scene is
             // loaded a second time below.
             m_Source = a_Scene.Add<AudioSource>("Source");
             m_Source->m_Volume = 0.8f;
             // The source is listed twice on purpose. Scaling works from its first volume, 0.8 *
             // 1.5 = 1.2, whereas scaling the result again would give 1.8.
             m_Source->GetObject().AddComponent<AudioVolumeMixer>().m_MusicAudioSources = {m_Source, m_Source};
         }}};
    Start();
    auto& mixer = m_Source->RequireComponent<AudioVolumeMixer>();
    mixer.SetSFXVolume(0);
    mixer.SetMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(m_Source->m_Volume, 1.2f);
    // Storing limits the factor to 1 and leaves the running source as it is. Setting it, as above,
    // does neither.
    AudioVolumeMixer::StoreMusicVolume(1.5f);
    EXPECT_EQ(AudioVolumeMixer::MusicVolume(), 1);
    EXPECT_FLOAT_EQ(m_Source->m_Volume, 1.2f);

    AudioVolumeMixer::StoreMusicVolume(0.5f);
    // The new source begins at 0.8 again and takes up the stored factor: 0.8 * 0.5 = 0.4.
    SceneManager::Load("Test");
    RunFrames();
    EXPECT_FLOAT_EQ(m_Source->m_Volume, 0.4f);
}

TEST_F(HubUtilitiesTest, ThrowAwayPlayersEndOneByOne)
{
    Start();
    const Ref brief = SelfDestroyingSFXPlayer::SpawnNewPlayer(Silence(0.5f));
    const Ref lengthy = SelfDestroyingSFXPlayer::SpawnNewPlayer(Silence(1));
    RunSeconds(0.6f);
    // The reference turns false once its object has been destroyed.
    EXPECT_FALSE(brief);
    EXPECT_EQ(lengthy->Name(), "SelfDestroyingSFXPlayer: Hush");
    EXPECT_TRUE(lengthy->RequireComponent<AudioSource>().IsPlaying());
    RunSeconds(0.5f);
    EXPECT_EQ(Audio::LiveCount(), 0u);
}

TEST_F(HubUtilitiesTest, DelaysRunSideBySideAndOnlyRealOnesOutlastAStoppedGame)
{
    Start();
    auto& delay = Spawn<InvokeEventAfterDelay>();
    int raised = 0;
    delay.m_OnDelayComplete.Subscribe([&] { ++raised; });
    // No delay has been set yet, so the event is raised within the call, before a frame has run.
    delay.BeginDelayedInvoke();
    EXPECT_EQ(raised, 1);

    Time::SetScale(0);
    delay.m_DelaySeconds = 0.5f;
    // The first of these waits on the stopped clock and does not end. The other two run at the
    // same time on the real one, which brings the count from one to three. Each wait keeps the
    // kind of time that it was begun with, although the flag changes in between.
    for (const bool unscaled : {false, true, true}) {
        delay.m_UseUnscaledTime = unscaled;
        delay.BeginDelayedInvoke();
    }
    RunSeconds(0.6f);
    EXPECT_EQ(raised, 3);
}

TEST_F(HubUtilitiesTest, ATimeRampHurriesItselfAndAResetEndsIt)
{
    Start();
    auto& ramp = Spawn<LerpToNewTimescale>();
    ramp.m_TargetTimescale = 2;
    ramp.m_LerpTime = 1;
    ramp.DoLerp();
    // The ramp is timed by the clock that it changes. Its scale grows as e^t, so it doubles after
    // ln 2, about 0.69 seconds, instead of a full one.
    RunSeconds(0.8f);
    EXPECT_EQ(Time::Scale(), 2);

    ramp.m_TargetTimescale = 0;
    ramp.DoLerp();
    RunSeconds(1);
    // Going down it slows itself in the same way: the scale falls as 2 * e^(-2t) and is about 0.27
    // after a second, still short of its target.
    EXPECT_NEAR(Time::Scale(), 2 * std::exp(-2.0f), 0.03f);
    ramp.ResetTimeScale();
    // A ramp that was still running would pull the scale away from 1 in these frames.
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HubUtilitiesTest, ObjectsAreStrippedDisabledAndFollowedAsTheyAsk)
{
    Ref<WorldToScreenUI> label;
    Start([&](SceneBuilder& a_Scene) {
        a_Scene.Add<ObjectDisabler>("Plain");
        a_Scene.Add<ObjectDisabler>("Lavish").m_QualityThisIsEnabled = QNT::QNTQualityLevel::MaxQualityLevels;
        a_Scene.Add<DebugMesh>("Guide").GetObject().AddComponent<MeshRenderer>();
        label = a_Scene.Add<WorldToScreenUI>("Label");
        label->m_Camera = a_Scene.Add<Camera>("Camera");
        // With the offset of one upwards the target is at (0, 0, 7), straight ahead of the camera,
        // so the label belongs in the middle of the picture at depth 7.
        label->m_Root = a_Scene.Add("Thing", {0, -1, 7}).GetTransform();
        label->m_Offset = Vector3::UP;
    });
    RunFrames(2);
    EXPECT_TRUE(SceneManager::FindObject("Plain"));
    EXPECT_FALSE(SceneManager::FindObject("Lavish"));
    EXPECT_EQ(CountLogged("disabling Lavish"), 1);
    EXPECT_FALSE(SceneManager::FindComponent<MeshRenderer>());
    EXPECT_TRUE(test::IsNear(label->GetTransform().Position(), ToVector3(label->m_Camera->PixelRect().Centre(), 7)));

    SceneManager::CreateScene("Extra");
    Spawn<UnloadScene>().Unload("Extra");
    RunFrames();
    EXPECT_FALSE(SceneManager::FindScene("Extra"));
}

TEST_F(HubUtilitiesTest, ACameraGetsPostEffectsOnlyWithTheirResources)
{
    for (const bool hasResources : {true, false}) {
        Start([=](SceneBuilder& a_Scene) {
            auto& fix = a_Scene.Add<SwitchPostProcessFix>("Fix");
            fix.MainCamera = a_Scene.Add<Camera>("Camera");
            fix.volumeBlendingLayer = MaskOf(DEFAULT_LAYER);
            if (hasResources)
                fix.postProcessResources = a_Scene.AddAsset<PostProcessResources>();
            a_Scene.Add<PostProcessVolume>("Volume");
        });
        const Ref layer = SceneManager::FindComponent<PostProcessLayer>();
        // The layer is there in both rounds; without the resources it must not be in effect.
        EXPECT_EQ(layer->IsActiveAndEnabled() && layer->FindProfile(), hasResources);
        Stop();
        m_Game.scenes.clear();
    }
    // The errors of both rounds are taken together, so this also shows that the round with
    // resources reported nothing.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[SwitchPostProcessFix] Post Process Resources is null! "));
}

} // namespace
