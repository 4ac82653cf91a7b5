/*
 * Checks drawing in sand: a stick that draws lines as it moves, a wave that washes them away, and
 * a camera whose texture outlives it as the stored drawing. The fixture's constructor starts the
 * beach and the stick, so a test begins with a running scene and merely changes settings or input.
 * Lines end up under the beach, where the wave finds them. The stored texture and the shader
 * globals are shared state outside the scene, which is why some tests clear or read them directly.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "game/minigames/drawing/drawing_beach.h"
#include "game/minigames/drawing/drawing_camera.h"
#include "game/minigames/drawing/drawing_line.h"
#include "game/minigames/drawing/drawing_stick.h"
#include "game/minigames/drawing/sand_drawing_hub_texture.h"
#include "tests/game/minigames/rules_test.h"

using namespace engine;
using namespace Corvel;
using namespace test;

namespace {

class Drawing : public RulesTest {
public:
    Drawing()
    {
        m_Game.inputMap.push_back({"Draw", {.keys = {Key::Space}}});
        m_Game.inputMap.push_back({"Reset", {.keys = {Key::R}}});
        Start([this](SceneBuilder& a_Scene) {
            m_Beach = a_Scene.Add<DrawingBeach>("Beach");
            m_Beach->GetObject().AddComponent<AudioSource>();
            // A child that is not a line; the wave has to leave it in place.
            m_Beach->GetObject().AddChild("Pebble");
            m_Beach->m_WaveTweenInDuration = 1;
            m_Beach->m_WaveTweenOutDuration = 2;

            m_Stick = a_Scene.Add<DrawingStick>("Stick");
            m_Stick->m_LineTemplate = Template("Line", [](SceneObject& a_Root) {
                a_Root.AddComponent<LineRenderer>();
                a_Root.AddComponent<DrawingLine>();
            });
            m_Stick->m_Beach = m_Beach;
            m_Stick->m_RenderCamera = AddMainCamera(a_Scene, {0, 1, -3});
            m_Stick->m_MaxXDistanceFromCentre = 4;
            m_Stick->m_MaxZDistanceFromCentre = 2;
            m_Stick->m_ControllerSensitivity = 3;
            m_Stick->m_IntoOutOfSandSpeed = 1;
            m_Stick->m_StickInSandHeight = -0.1f;
            // From 0.4 down to -0.1 at a speed of 1, the model takes half a second to sink or to
            // rise.
            m_Stick->m_StickModel = m_Stick->GetObject().AddChild("Model", {0, 0.4f, 0});
            m_Stick->m_DrawingParticles = m_Stick->GetObject().AddComponent<ParticleSystem>();
            m_Stick->m_RateOverDistance = 7;
        });
        RunFrames();
    }

    // Searched under the beach, because the stick parents its lines there. The newest line comes
    // last.
    std::vector<LineRenderer*> Lines() const { return m_Beach->GetObject().GetComponentsInChildren<LineRenderer>(); }
    float ModelHeight() const { return m_Stick->m_StickModel->GetTransform().Position().y; }
    float ParticleRate() const { return m_Stick->m_DrawingParticles->m_Settings.rateOverDistance; }

    /// Its camera fills a target of 8 by 4 with blue.
    static DrawingCamera& AddDrawingCamera()
    {
        auto& camera = Spawn<Camera>();
        camera.m_BackgroundColor = {0, 0, 1};
        // A mask of 0 keeps scene objects out of the target, so its pixels stay blue unless
        // something wipes them.
        camera.m_CullingMask = 0;
        auto& drawing = camera.GetObject().AddComponent<DrawingCamera>();
        // The camera and the component share one texture, so what is rendered is also what gets
        // stored.
        drawing.m_RenderTexture = camera.m_TargetTexture = std::make_shared<RenderTexture>(8, 4);
        return drawing;
    }

    Ref<DrawingBeach> m_Beach;
    Ref<DrawingStick> m_Stick;
};

TEST_F(Drawing, APointNeedsBothItsDistanceAndItsTime)
{
    // At full speed the stick moves 0.05 a frame.
    m_Stick->m_MaxXDistanceFromCentre = 100;
    // The key stays down for the whole test, and the first half second brings the stick to full
    // speed so that its steps are even. The bound of 100 keeps it from running into an edge.
    SetKey(Key::Right, true);
    RunSeconds(0.5f);
    // The limit acts as a plain distance: 0.22 is first passed after five steps of 0.05, at 0.25.
    // In the third case 0.04 is passed after one step, but 0.06 seconds take four frames of 1/60,
    // so the points lie 0.2 apart.
    for (const auto& [distance, seconds, spacing] :
         {std::tuple{0.04f, 0.0f, 0.05f}, {0.22f, 0, 0.25f}, {0.04f, 0.06f, 0.2f}}) {
        m_Stick->m_SqrDistanceBetweenPositions = distance;
        m_Stick->m_SecondsBetweenPositions = seconds;
        Hold(Key::Space, 0.35f);
        RunFrames();
        const std::vector<Vector3>& points = Lines().back()->Positions();
        ASSERT_GE(points.size(), 4);
        EXPECT_NEAR(Distance(points[2], points[3]), spacing, 0.001f);
        // A line's sorting order is its index, so a newer line is drawn over the older ones.
        EXPECT_EQ(Lines().back()->m_SortingOrder, Lines().size() - 1);
    }
    EXPECT_EQ(Lines().size(), 3);
}

TEST_F(Drawing, TheStickSinksAndThrowsSandOnlyWhileItDraws)
{
    SetKey(Key::Space, true);
    RunFrames();
    // The frame of the press starts the line but throws no sand yet.
    EXPECT_EQ(ParticleRate(), 0);
    RunFrames(12);
    EXPECT_EQ(ParticleRate(), 7);
    // Twelve frames of 1/60 at a speed of 1 lower the model by 0.2. The sand already flies while
    // it is still on its way down.
    EXPECT_NEAR(ModelHeight(), 0.2f, 0.001f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(ModelHeight(), -0.1f);

    // A press in the frame of a release starts nothing.
    SetKey(Key::Space, false);
    FingerDown(OnScreen(0.5f, 0.2f));
    RunSeconds(1);
    EXPECT_EQ(Lines().size(), 1);
    EXPECT_EQ(ParticleRate(), 0);
    EXPECT_FLOAT_EQ(ModelHeight(), 0.4f);
}

TEST_F(Drawing, TheStickStaysOnTheBeachWhereverThePointerGoes)
{
    // The first point is just below the horizon, so its ray meets the ground far beyond the beach
    // and is clamped to the corner. The second ray never comes down, and the stick stays where it
    // was.
    for (const auto& [x, y] : {std::pair{0.01f, 0.49f}, {0.99f, 0.9f}}) {
        MoveMouse(OnScreen(x, y));
        RunFrames();
        EXPECT_TRUE(IsNear(m_Stick->GetTransform().Position(), {-4, 0, 2})) << "the second is in the sky";
    }
    Hold(Key::Down, 2);
    EXPECT_TRUE(IsNear(m_Stick->GetTransform().Position(), {-4, 0, -2}));
}

TEST_F(Drawing, TheWaveEndsTheLineTakesItAtItsHighestAndHearsNothingUntilItHasGone)
{
    const auto expectCover = [](float a_Cover) {
        EXPECT_NEAR(Shader::Globals().GetFloat("_WaveState"), a_Cover, 0.06f);
        // The line state goes with the wave at ten times its value, on the way in and on the way
        // out.
        EXPECT_FLOAT_EQ(Shader::Globals().GetFloat("_LineState"), 10 * Shader::Globals().GetFloat("_WaveState"));
    };
    SetKey(Key::Space, true);
    RunFrames();
    PressKey(Key::R);
    // Space is still held here, so it is the wave that lifts the stick.
    EXPECT_FALSE(m_Stick->IsInSand());
    SetKey(Key::Space, false);
    RunSeconds(0.5f);
    expectCover(0.5f);

    // Both presses come while the wave runs and must be ignored: the cover goes on rising to 0.95
    // and no second line appears.
    PressKey(Key::Space);
    PressKey(Key::R);
    RunSeconds(0.35f);
    expectCover(0.95f);
    // The line is still there just short of the peak; the check after the peak finds it gone.
    EXPECT_EQ(Lines().size(), 1);
    RunSeconds(0.55f);
    // About half a second into a retreat of two seconds, a quarter of the cover has gone.
    expectCover(0.75f);
    PressKey(Key::Space);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(m_Beach->GetTransform().Find("Pebble"));

    RunSeconds(1.6f);
    EXPECT_EQ(Shader::Globals().GetFloat("_WaveState"), 0);
    PressKey(Key::Space);
    EXPECT_EQ(Lines().size(), 1);
}

TEST_F(Drawing, TheTargetIsStoredWhenItsCameraGoesAndWipedOnlyIfTheCameraIsSeen)
{
    for (const bool seen : {false, true}) {
        DrawingCamera& drawing = AddDrawingCamera();
        // The cube sits at the origin in front of the main camera, which makes the drawing
        // camera's object a visible one.
        if (seen)
            drawing.GetObject().AddComponent<MeshRenderer>(MakeCubeMesh());
        for (int frame = 0; frame < 3; ++frame)
            DrawFrame();
        // Compared with a bool: one command list if seen, none otherwise. Three frames must not
        // pile up three lists.
        EXPECT_EQ(drawing.RequireComponent<Camera>().CommandLists().size(), seen);
        EXPECT_FALSE(DrawingCamera::StoredTexture());

        DestroyImmediately(drawing.GetObject());
        const auto stored = DrawingCamera::StoredTexture();
        ASSERT_TRUE(stored);
        EXPECT_EQ(std::pair(stored->Width(), stored->Height()), std::pair(8, 4));
        EXPECT_EQ(Color32::From(stored->GetPixel(7, 3)), Color32::From(seen ? Color::WHITE : Color{0, 0, 1}));
        // Clears the stored texture, which would otherwise fail the check for an empty store in
        // the next round.
        Spawn<DrawingDeleter>();
    }
}

TEST_F(Drawing, TheFileIsWrittenOnlyOnRequestAndAFailureKeepsTheDrawing)
{
    const std::filesystem::path documents = m_Options.dataFolder / "documents";
    setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    DrawingCamera& drawing = AddDrawingCamera();
    drawing.m_OverwriteWithNextDrawing = true;
    // The documents folder does not exist yet, so the write fails with one error while the drawing
    // is still stored in memory.
    drawing.SaveTexture();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_TRUE(DrawingCamera::StoredTexture());

    std::filesystem::create_directories(documents);
    // This camera has no request set, so its end leaves the folder empty.
    DestroyImmediately(AddDrawingCamera().GetObject());
    EXPECT_TRUE(std::filesystem::is_empty(documents));
    // The request outlived the failed attempt: destroying this camera now writes the file.
    DestroyImmediately(drawing.GetObject());
    EXPECT_TRUE(ReadFile(documents / "default_drawing_texture.png").starts_with("\x89PNG"));
    // The variable belongs to the whole process, so it is removed before other tests run.
    unsetenv("XDG_DOCUMENTS_DIR");
}

TEST_F(Drawing, WithoutADrawingTheDisplayShowsItsDefaultOrNothing)
{
    for (const auto& fallback : {std::make_shared<Texture>(1, 1), std::shared_ptr<Texture>()}) {
        const SceneObject& display = Instantiate(Template("Display", [&](SceneObject& a_Root) {
            a_Root.AddComponent<MeshRenderer>();
            a_Root.AddComponent<SandDrawingHubTexture>().m_DefaultTexture = fallback;
        }));
        EXPECT_EQ(display.IsActiveSelf(), fallback != nullptr);
        // Without a default the material must have no texture at all, and the display is switched
        // off.
        EXPECT_EQ(display.RequireComponent<MeshRenderer>().DrawnMaterial().MainTexture(), fallback);
    }
}

} // namespace
