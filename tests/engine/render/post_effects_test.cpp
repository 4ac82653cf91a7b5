/*
 * Draws a small scene under one post effect at a time and judges single points of the picture,
 * then measures how soft an edge is and steps through the quality levels. The fixture builds the
 * scene, a test fills the volume's profile, and a Draw must follow each change before the picture
 * can show it. The tests of the quality steps count the programs built in the last frame instead
 * of looking at pixels.
 */
#include "engine/render/light.h"
#include "engine/render/post_process.h"
#include "engine/render/quality_settings.h"
#include "engine/render/rendering.h"
#include "tests/support/stage.h"

#include <thread>

using namespace engine;
using namespace test;

namespace {

constexpr Color GREY{0.5f, 0.5f, 0.5f};

/// A grey wall that meets a grey floor at y = -2, with a white card high on it to the right.
class PostEffects : public Stage {
public:
    PostEffects()
    {
        AddCard(GREY, {0, 0, 5}, 30);
        AddCard(GREY, {0, -2, 5}, 30).GetTransform().SetEulerAngles({90, 0, 0});
        // Spans x from 5 to 7 and y from 1 to 3. The depth of 4.99 keeps it just in front of the
        // wall, as two surfaces at the same depth would fight over the pixels.
        AddCard(Color::WHITE, {6, 2, 4.99f}, 2);
        m_Camera->GetObject().AddComponent<PostProcessLayer>();
    }

    PostProcessVolume& m_Volume = Spawn<PostProcessVolume>();
    // Refers into the volume, so it must be declared after m_Volume. Assigning to it replaces the
    // contents of the volume's own profile.
    PostProcessProfile& m_Profile = m_Volume.m_Profile;
};

TEST_F(PostEffects, BloomSpreadsOnlyWhatIsBright)
{
    m_Profile.bloom = Bloom{.intensity = 1};
    Draw();
    EXPECT_GT(Seen({4.7f, 2, 5}).r, 0.55f);
    EXPECT_TRUE(IsNear(Seen({0, 2, 5}), GREY));
}

TEST_F(PostEffects, OcclusionDarkensTheCreaseAndLeavesFlatSurfacesAlone)
{
    m_Profile.ambientOcclusion = AmbientOcclusion{.radius = 1, .intensity = 1};
    Draw();
    // The first point lies in the crease. The floor point below is 2.5 units from the wall, well
    // outside the occlusion radius of 1.
    EXPECT_LT(Seen({0, -2, 5}).r, 0.45f);
    EXPECT_TRUE(IsNear(Seen({0, 2, 5}), GREY));
    EXPECT_TRUE(IsNear(Seen({0, -2, 2.5f}), GREY));
}

TEST_F(PostEffects, TheLensMovesAndFringesEdgesAndDarkensCorners)
{
    m_Profile.lensDistortion = LensDistortion{.intensity = 0.15f};
    Draw();
    // The picture is pushed outwards: white now shows at x = 7.3, beyond the card's edge at 7, and
    // grey at 5.2, inside its edge at 5.
    EXPECT_TRUE(IsNear(Seen({7.3f, 2.4f, 5}), Color::WHITE));
    EXPECT_TRUE(IsNear(Seen({5.2f, 2.4f, 5}), GREY));

    // Assigning a whole profile empties every effect that isn't named, so the distortion is gone
    // before the fringes are judged.
    m_Profile = {.chromaticAberration = ChromaticAberration{.intensity = 2}};
    Draw();
    EXPECT_LT(Seen({7.05f, 2, 5}).r, Seen({7.05f, 2, 5}).b - 0.05f);

    m_Profile = {.vignette = Vignette{.intensity = 0.5f}};
    Draw();
    EXPECT_TRUE(IsNear(m_Picture->GetPixel(0, 0), GREY.Shaded(0.5f), 0.03f));
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), GREY));
}

TEST_F(PostEffects, GradingShowsOnlyWhileItIsActiveAndItsVolumeIsInTheLayersMask)
{
    m_Profile.colorGrading = ColorGrading{.filter = {1, 0.5f, 0}};
    Draw();
    // The filter multiplies each channel of the grey: 0.5 * 1, 0.5 * 0.5 and 0.5 * 0.
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), {0.5f, 0.25f, 0}));

    m_Profile.colorGrading->active = false;
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), GREY));

    // Switched on again first, so that only the mask can explain the grey that follows.
    m_Profile.colorGrading->active = true;
    m_Camera->RequireComponent<PostProcessLayer>().m_VolumeLayer = MaskOf(9);
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), GREY));
}

TEST_F(Stage, TheTwoHighestLevelsSoftenASlantingEdge)
{
    AddCard(Color::WHITE, {0, -15, 5}, 30).GetTransform().SetEulerAngles({0, 0, 12});
    for (const int level : {2, 3}) {
        QualitySettings::SetLevel(level);
        Draw();
        int softColumns = 0;
        for (int x = 40; x < 120; ++x) {
            // A column counts once if any of its pixels has a red between 0.1 and 0.9. A hard edge
            // would give only the extremes, 0 and 1.
            bool soft = false;
            for (int y = 0; y < m_Picture->Height(); ++y)
                soft |= std::abs(m_Picture->GetPixel(x, y).r - 0.5f) < 0.4f;
            softColumns += soft;
        }
        EXPECT_GT(softColumns, 50) << QualitySettings::Current().name;
    }
}

/// Shadows and every effect: the levels differ in the shadows' softness, in having them at all, in the effects that
/// the game switches off below "High", in the edge filter and in the size of the picture.
class QualitySteps : public PostEffects {
public:
    QualitySteps()
    {
        auto& sun = Spawn<Light>();
        sun.m_CastsShadows = true;
        sun.GetTransform().SetEulerAngles({45, 30, 0});
        Spawn<MeshRenderer>(MakeCubeMesh()).GetTransform().SetPosition({-1, 0, 4});
        // Every effect must be present, because SetLevel dereferences them all.
        m_Profile = {Bloom{}, AmbientOcclusion{}, LensDistortion{}, Vignette{}, ChromaticAberration{}, ColorGrading{}};
    }

    /// As the frame rate makes the game step, with the effects that the game's quality settings switch.
    void SetLevel(int a_Level)
    {
        for (PostEffect* effect : std::initializer_list<PostEffect*>{&*m_Profile.bloom, &*m_Profile.ambientOcclusion,
                                                                     &*m_Profile.lensDistortion, &*m_Profile.vignette,
                                                                     &*m_Profile.chromaticAberration})
            effect->active = a_Level >= 2;
        m_Profile.colorGrading->active = a_Level >= 1;
        QualitySettings::SetLevel(a_Level);
    }

    void PrepareAt(int a_Level)
    {
        SetLevel(a_Level);
        Draw();
        Rendering::Prepare(0);
        // Preparation goes on across frames, so the loop keeps drawing. The limit allows it at
        // least 20 seconds, after which a hang becomes a failure.
        for (int frame = 0; Rendering::IsPreparing() && frame < 20000; ++frame) {
            Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(Rendering::IsPreparing());
    }

    void ExpectNoCodeBuiltFor(std::initializer_list<int> a_Levels)
    {
        for (const int level : a_Levels) {
            SetLevel(level);
            Draw();
            EXPECT_EQ(Rendering::LastFrameStats().programsBuilt, 0) << QualitySettings::Current().name;
        }
    }
};

TEST_F(QualitySteps, OncePreparedAtTheStartingLevelNoStepBuildsCode)
{
    PrepareAt(2);
    // Starting from 2, this takes each step between neighbouring levels once in each direction.
    ExpectNoCodeBuiltFor({1, 0, 1, 2, 3, 2, 1});
}

TEST_F(QualitySteps, OncePreparedWithoutShadowsNoStepUpBuildsCode)
{
    // At level 0 all the effects are inactive too, so preparing must also cover programs that this
    // level doesn't draw with.
    PrepareAt(0);
    ExpectNoCodeBuiltFor({1, 2, 3, 2, 1, 0});
}

} // namespace
