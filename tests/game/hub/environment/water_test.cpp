/*
 * Checks boats that float on a height texture, a view split at the waterline, and the values that
 * diving, fog and wake publish. In the Buoyancy tests DrawFrame and RunSeconds take turns: the
 * texture is read back after a drawn frame, the interval has to pass, and the boat then moves
 * towards its new target over time. The other tests run on the Stage and mostly read the global
 * shader values, which components share and have to clear again when they go.
 */
#include "engine/ui/graphics/image.h"
#include "game/hub/environment/ocean_buoyancy_controller.h"
#include "game/hub/environment/ocean_controller.h"
#include "game/hub/environment/set_wake_position.h"
#include "game/hub/environment/underwater_controller.h"
#include "game/hub/environment/water_camera.h"
#include "game/hub/environment/water_fog.h"
#include "tests/support/stage.h"

using namespace Corvel;
using namespace engine;
using namespace test;

namespace {

/// The height camera never clears, so the "ocean" is whatever its texture starts with.
class Buoyancy : public EngineTest {
public:
    void StartWith(Vector3 a_OceanScale, Vector3 a_BoatPosition)
    {
        // A tiny window is enough, as only the height texture is of interest. The size has to be
        // set before Start.
        m_Options.width = m_Options.height = 16;
        Start([=, this](SceneBuilder& a_Scene) {
            a_Scene.Add<OceanController>("Ocean").oceanScale = a_OceanScale;
            m_Boat = a_Scene.Add("Boat", a_BoatPosition).GetTransform();
            m_Camera = a_Scene.Add<Camera>("Height");
            m_Camera->m_Clear = CameraClear::Nothing;
            m_Controller = m_Camera->GetObject().AddComponent<OceanBuoyancyController>();
            m_Controller->UseBuoyance = true;
            // The null stands for a boat that is gone; the controller has to skip it.
            m_Controller->buoyantObjects = {m_Boat, nullptr};
        });
        // The target texture is there only once the scene has started. At 128 pixels a side, x =
        // -0.1 over 64 wraps to 0.998 and falls on pixel 127, and z = 40.1 over 32 wraps to 0.253
        // and falls on pixel 32.
        m_Camera->m_TargetTexture->SetPixel(127, 32, {1, 0, -0.5f, 1.5f});
    }

    Ref<Transform> m_Boat;
    Ref<Camera> m_Camera;
    Ref<OceanBuoyancyController> m_Controller;
};

TEST_F(Buoyancy, AfterEachIntervalABoatHeadsForItsWrappedPixelAtCappedSpeeds)
{
    StartWith({64, 2, 32}, {-0.1f, 0, 40.1f});
    EXPECT_EQ(Shader::Globals().GetVector("_OceanScale"), (Vector4{64, 2, 32, 0}));
    // Until the first read-back a calm sea stands in, of the very kind that is read back, so that the renderer
    // builds no new code for the sea once the real one comes.
    const std::shared_ptr<Texture> calm = Shader::Globals().GetTexture("_OceanTex");
    const Texture& height = *m_Camera->m_TargetTexture;
    ASSERT_TRUE(calm);
    EXPECT_EQ(std::tuple(calm->Width(), calm->Height(), calm->Format(), calm->Wrap(), calm->Filter()),
              std::tuple(height.Width(), height.Height(), height.Format(), height.Wrap(), height.Filter()));
    // White at the very pixel that StartWith changed, so the calm sea is a texture of its own and
    // not the camera's target.
    EXPECT_EQ(calm->GetPixel(127, 32), Color::WHITE);
    DrawFrame();
    RunSeconds(1.1f);
    EXPECT_TRUE(Shader::Globals().IsKeywordOn("CV_BUOYANCE_ON"));
    EXPECT_EQ(Shader::Globals().GetTexture("_OceanTex")->GetPixel(127, 32).a, 1.5f);
    EXPECT_EQ(m_Boat->Position().y, 0) << "no read-back has followed the first interval yet";

    DrawFrame();
    RunSeconds(1);
    // The target height is the alpha of 1.5 times the ocean's y scale of 2, so 3. After one second
    // the boat has risen by 1 and turned by 5 degrees: both speeds are capped, and it is still on
    // its way.
    EXPECT_NEAR(m_Boat->Position().y, 1, 0.01f);
    EXPECT_NEAR(Angle(m_Boat->Rotation(), {}), 5, 0.3f);

    // Switching off stops the camera and the keyword, but the boat still travels to its last
    // target.
    m_Controller->UseBuoyance = false;
    RunSeconds(3);
    EXPECT_FALSE(m_Camera->IsEnabled());
    EXPECT_FALSE(Shader::Globals().IsKeywordOn("CV_BUOYANCE_ON"));
    // Three more seconds would carry it to 4, yet it stops at 3, with x and z untouched. The red
    // of 1 ends as 10 degrees about x, and the blue of -0.5 as -5 about z, which reads 355.
    EXPECT_TRUE(IsNear(m_Boat->Position(), {-0.1f, 3, 40.1f}));
    EXPECT_TRUE(IsNear(m_Boat->EulerAngles(), {10, 0, 355}, 0.05f));
}

TEST_F(Buoyancy, WithoutAnOceanScaleNothingIsRetargeted)
{
    // With no extent along x and z, a position cannot be turned into a pixel, so the boat has to
    // keep even its height of 0.5.
    StartWith({0, 2, 0}, {3, 0.5f, 4});
    RunSeconds(1.1f);
    DrawFrame();
    RunSeconds(1);
    EXPECT_EQ(m_Boat->Position(), (Vector3{3, 0.5f, 4}));
    m_Controller->SetEnabled(false);
    EXPECT_FALSE(Shader::Globals().IsKeywordOn("CV_BUOYANCE_ON"));
}

using Water = Stage;

TEST_F(Water, TheViewIsSplitAtTheWaterlineAndItsHalvesJoin)
{
    // At a distance of 0.3 the view reaches 0.18 up and down.
    m_Camera->m_FieldOfView = 2 * std::atan(0.18f / 0.3f) * RAD_TO_DEG;
    // The whole camera only lends its projection; the picture must come from the two halves.
    m_Camera->SetEnabled(false);
    SceneObject& rig = m_Camera->GetObject();
    auto& split = rig.AddComponent<WaterCamera>();
    split.m_ReferenceCamera = m_Camera;
    Camera& above = *(split.m_SurfaceCamera = rig.AddChild("Above").AddComponent<Camera>());
    Camera& below = *(split.m_UnderwaterCamera = rig.AddChild("Below").AddComponent<Camera>());
    above.m_BackgroundColor = RED;
    below.m_BackgroundColor = BLUE;

    // At the distance of 0.3 the view now spans -0.09 to 0.27, so the water at 0 lies 0.09 / 0.36
    // = 0.25 of the way up. The two samples sit just below and just above that.
    rig.GetTransform().SetPosition({7, 0.09f, 2});
    Draw();
    EXPECT_TRUE(IsNear(PixelAt(*m_Picture, {0.5f, 0.22f}), BLUE));
    EXPECT_TRUE(IsNear(PixelAt(*m_Picture, {0.5f, 0.28f}), RED));
    for (const Camera* half : {&above, &below})
        EXPECT_TRUE(IsNear(half->WorldToScreenPoint({9, -1, 8}), m_Camera->WorldToScreenPoint({9, -1, 8}), 0.01f));

    // Well away from the surface, one camera has to fill the picture from bottom to top.
    for (const auto& [height, color] : {std::pair(-3.0f, BLUE), std::pair(3.0f, RED)}) {
        rig.GetTransform().SetPosition({0, height, 0});
        Draw();
        EXPECT_EQ(above.GetObject().IsActiveSelf(), height > 0);
        EXPECT_TRUE(IsNear(m_Picture->GetPixel(80, 0), color));
        EXPECT_TRUE(IsNear(m_Picture->GetPixel(80, 79), color));
    }
}

TEST_F(Water, CausticsArePublishedOnlyWithBothATextureAndALight)
{
    const ShaderValues& globals = Shader::Globals();
    auto& underwater = Spawn<UnderwaterController>();
    underwater.GetTransform().SetPosition({1, 2, 3});
    underwater.causticTexture = std::make_shared<Texture>(1, 1);
    RunFrames();
    EXPECT_TRUE(globals.IsKeywordOn("CV_UNDERWATER"));
    EXPECT_EQ(globals.GetVector("_WaterPosition"), (Vector4{1, 2, 3, 0}));
    EXPECT_EQ(globals.GetTexture("_CausticTex"), nullptr);

    // Any transform will do as the light. Here it is the controller's own at (1, 2, 3), so the
    // matrix into light space moves by the negative of that.
    underwater.lightsource = underwater.GetTransform();
    RunFrames();
    EXPECT_EQ(globals.GetTexture("_CausticTex"), underwater.causticTexture);
    EXPECT_TRUE(IsNear(globals.GetMatrix("_CausticMatrix").Translation(), {-1, -2, -3}));

    DestroyImmediately(underwater);
    EXPECT_FALSE(globals.IsKeywordOn("CV_UNDERWATER"));
}

TEST_F(Water, TheFogAndTheWakeFollowTheirTarget)
{
    Transform& diver = SceneObject::Create().GetTransform();
    auto& image = Spawn<RawImage>();
    image.SetColor(BLUE);
    auto& fog = image.GetObject().AddComponent<WaterFog>();
    fog.m_Target = diver;
    fog.m_MaxFogDepth = 8;
    auto& wake = Spawn<SetWakePosition>();
    wake.objectToParticleTransform = diver;
    wake.worldSpaceScale = 4;

    // Alpha is the depth divided by 8: 2 / 8 = 0.25. Above the water it stays at 0, and 20 / 8 is
    // capped at 1. The image keeps its own colour.
    for (const auto& [height, alpha] : {std::pair(1.0f, 0.0f), std::pair(-2.0f, 0.25f), std::pair(-20.0f, 1.0f)}) {
        diver.SetPosition({8, height, -4});
        RunFrames();
        EXPECT_EQ(image.GetColor(), BLUE.WithAlpha(alpha));
    }
    // The diver was last at (8, -20, -4). The wake takes the negative of that divided by the scale
    // of 4.
    EXPECT_TRUE(IsNear(wake.GetTransform().LocalPosition(), {-2, 5, 1}));
    EXPECT_EQ(Shader::Globals().GetFloat("_WakeScale"), 4);
}

} // namespace
