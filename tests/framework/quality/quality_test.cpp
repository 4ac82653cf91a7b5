/*
 * Checks how the quality level is chosen at the start, how it follows the frame rate, and how the
 * shader limit and the post effects follow the level. StartOn builds a scene for a pretended
 * graphics interface, and Adapt then feeds frame times that depend on the level just reached, so
 * the adaptation's own steps change what it measures next. The guard's tests replace its measure
 * of the drawing time and count the frames themselves. Levels run from 0, the lowest, to 3, and
 * OpenGLES3 starts at 2.
 */
#include "engine/render/device_info.h"
#include "engine/render/post_process.h"
#include "engine/render/quality_settings.h"
#include "engine/render/rendering.h"
#include "engine/render/shader_values.h"
#include "framework/persistence/preferences/secure_player_prefs.h"
#include "framework/quality/post_quality_setting.h"
#include "framework/quality/quality_adaption.h"
#include "framework/quality/quality_guard.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace test;
using namespace QNT;
using enum QNTQualityLevel;
using ::testing::ElementsAre;

namespace {

struct QualityTest : EngineTest {
    /// Without the volume, the scene is like the game's first, whose effects come with a later scene.
    void StartOn(GraphicsInterface a_Interface, bool a_WithVolume = true)
    {
        Start([&](SceneBuilder& a_Scene) {
            // Comes before the quality component is added, which picks its level by the interface.
            DeviceInfo::Pretend({.graphicsInterface = a_Interface});
            SceneObject& quality = a_Scene.Add<QNTQuality>("Quality").GetObject();
            quality.AddComponent<ShaderLODSettings>().m_ShaderQualityLOD = {100, 200, 300};
            m_Adaption = quality.AddComponent<QualityAdaption>();
            // Added switched off. Tests that call Adapt do not switch it on, so the code under
            // test has to.
            m_Adaption->SetEnabled(false);
            if (a_WithVolume)
                AddVolume(a_Scene.Add<PostProcessVolume>("Post"));
        });
    }

    void AddVolume(PostProcessVolume& a_Volume)
    {
        m_Volume = a_Volume;
        // Holds all six effects, which EffectsOn relies on.
        m_Volume->m_Profile = {Bloom{},    AmbientOcclusion{},    LensDistortion{},
                               Vignette{}, ChromaticAberration{}, ColorGrading{}};
        m_Volume->GetObject().AddComponent<PostQualitySetting>();
    }

    // Adds up the flags, 0 to 6. It reads each effect without a check, so it must not be called
    // after one has been taken out of the profile.
    int EffectsOn() const
    {
        const PostProcessProfile& profile = m_Volume->m_Profile;
        return profile.bloom->active + profile.ambientOcclusion->active + profile.lensDistortion->active +
               profile.vignette->active + profile.chromaticAberration->active + profile.colorGrading->active;
    }

    /// Runs at the frame rate that each level gives until the adaptation has finished, and answers the levels visited.
    std::vector<int> Adapt(std::array<float, 4> a_RateAtLevel)
    {
        std::vector<int> levels{QualitySettings::CurrentIndex()};
        // The limit of 60 seconds ends the loop if the adaptation does not finish; the list of
        // levels then shows how far it came.
        while (!m_Adaption->m_finishedTesting && Time::UnscaledNow() < 60) {
            // The rate belongs to the level reached last: with 20 at level 2, frames take 0.05
            // seconds there until a step is taken.
            m_FrameTime = 1 / a_RateAtLevel[levels.back()];
            RunFrames();
            // Notes a level only when it changes, so a return to an earlier one is listed again.
            if (QualitySettings::CurrentIndex() != levels.back())
                levels.push_back(QualitySettings::CurrentIndex());
        }
        return levels;
    }

    Ref<QualityAdaption> m_Adaption;
    Ref<PostProcessVolume> m_Volume;
};

TEST_F(QualityTest, TheGraphicsInterfaceChoosesTheLevelWhateverAnEarlierRunStored)
{
    using enum GraphicsInterface;
    // The order matters: from the second round on, the run before has stored another level, which
    // must not be taken over.
    for (const auto& [interface, level] :
         {std::pair(OpenGLES3, High), {OpenGLES2, Low}, {OpenGLCore, Ultra}, {Vulkan, High}}) {
        StartOn(interface);
        EXPECT_EQ(QualitySettings::CurrentIndex(), int(level));
        EXPECT_EQ(SecurePlayerPrefs::GetInt("CurrentQualitySettingSecurePlayerPrefs_v02", -1), int(level));
        EXPECT_EQ(EffectsOn(), level == Low ? 0 : 6);
        // The list has no entry for the highest level.
        EXPECT_EQ(Shader::GlobalMaximumLod() == (int(level) + 1) * 100, level != Ultra);
    }
}

TEST_F(QualityTest, ASteadyRateFinishesAfterTwoPeriodsWithoutAStep)
{
    StartOn(GraphicsInterface::OpenGLES3);
    EXPECT_THAT(Adapt({35, 35, 35, 35}), ElementsAre(2));
    // Two periods in six seconds, so a period lasts about three; the tolerance allows for whole
    // frames.
    EXPECT_NEAR(Time::UnscaledNow(), 6, 0.15f);
    EXPECT_FALSE(m_Adaption->IsEnabled());
}

TEST_F(QualityTest, TheLevelStepsUntilTheRateIsGoodOrTheLadderEndsAndThenHolds)
{
    struct Case {
        std::array<float, 4> rates;
        std::vector<int> levels;
        int effects;
    };
    // In the first case, 20 frames a second at level 2 is too slow and 35 at level 1 holds. The
    // second finds no good rate and ends at the bottom, the third at the top.
    for (const Case& test :
         {Case{{50, 35, 20, 15}, {2, 1}, 1}, Case{{20, 20, 20, 20}, {2, 1, 0}, 0}, Case{{60, 60, 60, 60}, {2, 3}, 6}}) {
        StartOn(GraphicsInterface::OpenGLES3);
        EXPECT_EQ(Adapt(test.rates), test.levels);
        EXPECT_EQ(int(QNTQuality::CurrentQualityLevel()), test.levels.back());
        EXPECT_EQ(EffectsOn(), test.effects);

        // With the stored preferences gone the level must still be known, so it cannot come from
        // them alone.
        SecurePlayerPrefs::DeleteAll();
        EXPECT_EQ(int(QNTQuality::CurrentQualityLevel()), test.levels.back());
    }
}

TEST_F(QualityTest, EffectsOfALaterSceneFollowTheSteps)
{
    // Starts without a volume; the one added next must take on the present level and then follow
    // the steps.
    StartOn(GraphicsInterface::OpenGLES3, false);
    AddVolume(Spawn<PostProcessVolume>());
    RunFrames();
    EXPECT_EQ(EffectsOn(), 6);
    EXPECT_THAT(Adapt({50, 35, 20, 15}), ElementsAre(2, 1));
    EXPECT_EQ(EffectsOn(), 1);
}

TEST_F(QualityTest, DownUpAndDownAgainCountsAsFinishedWhileThePeriodsGoOn)
{
    StartOn(GraphicsInterface::OpenGLES3);
    // Level 2 is too slow at 20 and level 1 fast enough at 50 to go back up, so the two would
    // alternate for ever. The second step down counts as the end.
    EXPECT_THAT(Adapt({60, 50, 20, 15}), ElementsAre(2, 1, 2, 1));
    EXPECT_TRUE(m_Adaption->IsEnabled());
}

TEST_F(QualityTest, APauseDoesNotHideASlowPeriod)
{
    StartOn(GraphicsInterface::OpenGLES3);
    // Frames are slow from here on, also while the time scale is 0, so the level has to be one
    // below "High" at the end.
    m_FrameTime = 1 / 20.0f;
    RunSeconds(3);
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    RunSeconds(1.5f);
    EXPECT_EQ(QualitySettings::Current().name, "Medium");
}

TEST_F(QualityTest, MissingEffectsAreSkippedAndAMissingVolumeIsAnError)
{
    StartOn(GraphicsInterface::OpenGLES3);
    m_Volume->m_Profile.bloom.reset();
    QNTQuality::DecreaseLevel();
    // The missing effect is logged and passed over, and the ones after it are still switched off.
    EXPECT_EQ(CountLogged("[QUALITY] bloom = null, so no deactivating"), 1);
    EXPECT_FALSE(m_Volume->m_Profile.vignette->active);

    // This object has no volume beside it, so there is nothing to set.
    Spawn<PostQualitySetting>().SetPostEffectsState(Low);
    EXPECT_THAT(TakeErrors(), ElementsAre("post effects quality settings cant find a postprocessvolume to set"));
}

/// A machine on which each level's frames take a given time, from the slowest "High" down.
struct QualityGuardTest : QualityTest {
    static constexpr std::array<float, 4> SECONDS_AT_LEVEL{0.02f, 0.045f, 0.07f, 0.1f};

    QualityGuardTest()
    {
        StartOn(GraphicsInterface::OpenGLES3);
        AddGuard();
    }

    /// On the quality object, as the game has it.
    QualityGuard& AddGuard()
    {
        auto& guard = m_Adaption->GetObject().AddComponent<QualityGuard>();
        // The guard asks for the drawing time through this function, so a test decides it by
        // setting m_Drawing.
        guard.m_DrawingSeconds = [this] { return m_Drawing; };
        return guard;
    }

    /// Each frame takes as long to draw as its level gives. Answers the level of each frame drawn outside a
    /// preparation.
    std::vector<int> DrawFrames(int a_Count)
    {
        std::vector<int> shown;
        // Notes only frames that a player could see.
        for (int i = 0; i < a_Count; ++i) {
            // As a transition's cover waits: a preparation that the frame began or ended hid it.
            const bool hidden = Rendering::IsPreparing();
            DrawFrame();
            // Set after the frame, so the guard meets it in the next one, already at the level
            // that the frame ended on.
            m_Drawing = SECONDS_AT_LEVEL[std::size_t(QualitySettings::CurrentIndex())];
            if (!hidden && !Rendering::IsPreparing())
                shown.push_back(QualitySettings::CurrentIndex());
        }
        return shown;
    }

    float m_Drawing = 0;
};

TEST_F(QualityGuardTest, ASlowFrameAtTheEndOfAPreparationStepsDownBeforeTheCoverLiftsUntilAFrameFits)
{
    DrawFrames(1);
    // The preparation ends on a frame of 70 ms at "High". One step down gives 45 ms, still too
    // slow, and the next 20 ms, which fits, so the frames seen are all at level 0.
    Rendering::Prepare(1);
    // A transition lifts its cover once the preparation has ended: "High" and "Medium" are never seen.
    EXPECT_THAT(DrawFrames(40), ::testing::Each(0));
    EXPECT_EQ(CountLogged("a frame took 70 ms, so stepping the quality level down at once"), 1);
    EXPECT_EQ(CountLogged("a frame took 45 ms, so stepping the quality level down at once"), 1);
}

TEST_F(QualityGuardTest, InViewOnlySlowFramesInARowStepDownForGoodAndNeverPastTheLowest)
{
    struct Case {
        std::vector<float> seconds;
        int level;
        int levelOnceFast; ///< The level that was seen to be slow does not come back; without a step, the adaptation
                           ///< goes on.
    };
    // Two slow frames in a row make one step: two lead from 2 to 1, four to 0, and nine stop
    // there. Slow frames with a fast one between them make none.
    for (const Case& test : {Case{{0.07f, 0.02f, 0.07f, 0.02f, 0.07f}, 2, 3}, Case{{0.07f, 0.07f}, 1, 1},
                             Case{{0.07f, 0.07f, 0.07f, 0.07f}, 0, 0}, Case{std::vector(9, 0.1f), 0, 0}}) {
        StartOn(GraphicsInterface::OpenGLES3);
        AddGuard();
        // Lets the adaptation run beside the guard, as it could otherwise not try to raise the
        // level again.
        m_Adaption->SetEnabled(true);
        // Each frame is judged by the next.
        for (const float seconds : test.seconds) {
            DrawFrame();
            m_Drawing = seconds;
        }
        // One more frame, or the last time set would not be judged.
        DrawFrame();
        EXPECT_EQ(QualitySettings::CurrentIndex(), test.level) << test.seconds.size();

        // Ten seconds of fast frames tempt the adaptation to step up. It may do so only in the
        // first case, where the guard did not step in.
        m_Drawing = 0.01f;
        m_FrameTime = 1 / 60.0f;
        RunSeconds(10);
        EXPECT_EQ(QualitySettings::CurrentIndex(), test.levelOnceFast) << test.seconds.size();
    }
}

} // namespace
