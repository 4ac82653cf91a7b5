#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "tests/support/stage.h"

#include <thread>

using namespace engine;
using namespace test;

namespace {

using Drawing = Stage;

/// The first frames of a preparation draw nothing while the renderer's threads build the code; they go on until
/// the threads are done, which takes what time it takes.
void DrawWhileWarming(Stage& a_Stage)
{
    for (int frame = 0; Rendering::IsWarming() && frame < 20000; ++frame) {
        a_Stage.Draw();
        EXPECT_EQ(Rendering::LastFrameStats().triangles, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(Rendering::IsWarming());
}

TEST_F(Drawing, NearThingsHideFarOnesAndBackFacesAreNotDrawn)
{
    AddCard(RED, {0, 0, 5}, 2);
    AddCard(GREEN, {0, 0, 6}, 6);
    AddCard(BLUE, {-7, 0, 5}).GetTransform().SetEulerAngles({0, 180, 0});
    AddCard(BLUE, {7, 3, 5}).GetTransform().SetLocalScale({-2, 2, 2});
    AddCard(BLUE, {0, 0, -5});
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), RED));
    EXPECT_TRUE(IsNear(Seen({2.5f, 0, 6}), GREEN));
    EXPECT_TRUE(IsNear(Seen({-7, 0, 5}), Color::BLACK));
    EXPECT_TRUE(IsNear(Seen({7, 3, 5}), BLUE)) << "a mirrored object keeps its front";
    EXPECT_EQ(Rendering::LastFrameStats().triangles, 4 * 2 + 1) << "four cards in view and the edge filter";
}

TEST_F(Drawing, AMirroredCameraShowsTheRightOnTheLeftWithFrontsStillFacingIt)
{
    AddCard(RED, {3, 0, 8});
    AddCard(BLUE, {-3, 0, 8}).GetTransform().SetEulerAngles({0, 180, 0});
    AddCard(GREEN, {0, 3, 8}).GetTransform().SetLocalScale({-2, 2, 2});
    const float unmirrored = m_Camera->WorldToViewportPoint({3, 0, 8}).x;
    m_Camera->m_Mirrored = true;
    Draw();
    EXPECT_NEAR(m_Camera->WorldToViewportPoint({3, 0, 8}).x, 1 - unmirrored, 1e-4f);
    EXPECT_TRUE(IsNear(PixelAt(*m_Picture, {1 - unmirrored, 0.5f}), RED)) << "the card to its right shows at the left";
    EXPECT_TRUE(IsNear(Seen({-3, 0, 8}), Color::BLACK)) << "a card that turns its back is still not drawn";
    EXPECT_TRUE(IsNear(Seen({0, 3, 8}), GREEN)) << "a mirrored card in a mirrored view keeps its front";
    EXPECT_EQ(Rendering::LastFrameStats().triangles, 3 * 2 + 1) << "the three cards are in view, with the edge filter";
    const Vector3 back = m_Camera->ViewportToWorldPoint(m_Camera->WorldToViewportPoint({3, 1, 8}));
    EXPECT_LT(Distance(back, {3, 1, 8}), 1e-3f);
}

TEST_F(Drawing, TransparentThingsBlendFromFarToNearUnlessOrdered)
{
    AddCard(RED.WithAlpha(0.5f), {0, 0, 4}, 2, TRANSPARENT_STATE);
    MeshRenderer& far = AddCard(BLUE, {0, 0, 5}, 2, TRANSPARENT_STATE);
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), {0.5f, 0, 0.5f}));
    far.m_SortingOrder = 1;
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), BLUE));
}

TEST_F(Drawing, CamerasDrawByDepthIntoTheirRectanglesAndSeeOnlyTheirLayers)
{
    AddCard(RED, {0, 0, 5}, 40);
    AddCard(GREEN, {0, 0, 6}, 60).GetObject().SetLayer(9);
    Camera& inset = AddCamera();
    inset.m_Rect = {0, 0.5f, 1, 1};
    inset.m_CullingMask = MaskOf(9);
    Camera& flat = AddCamera();
    flat.m_Rect = {0, 0, 1, 0};
    Draw();
    EXPECT_TRUE(IsNear(PixelAt(*m_Picture, {0.5f, 0.45f}), RED));
    EXPECT_TRUE(IsNear(PixelAt(*m_Picture, {0.5f, 0.55f}), GREEN));

    inset.m_Depth = -1;
    Draw();
    EXPECT_TRUE(IsNear(PixelAt(*m_Picture, {0.5f, 0.55f}), RED));
}

TEST_F(Drawing, AWorldCanvasIsHiddenByNearerThingsUnlessItStandsAboveTheScene)
{
    m_Camera->GetObject().SetTag(MAIN_CAMERA_TAG);
    AddCard(RED, {0, 0, 3}, 1);
    Canvas& canvas = Spawn<Canvas>();
    canvas.SetRenderMode(RenderMode::WorldSpace);
    canvas.GetTransform().SetPosition({0, 0, 6});
    canvas.GetTransform().SetLocalScale(Vector3::ONE * 0.05f);
    RectTransform::Of(canvas.GetObject()).SetSizeDelta({80, 80});
    AddRectangle<Image>(canvas.GetObject(), "Words").SetColor(GREEN);
    RunFrames();
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 3}), RED));
    EXPECT_TRUE(IsNear(Seen({1.5f, 0, 6}), GREEN));

    canvas.SetHiddenByScene(false);
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 3}), GREEN));
}

TEST_F(Drawing, APreparationDrawsEachKindOnceOutOfSightWhileTheCamerasWait)
{
    MeshRenderer& shown = AddCard(RED, {0, 0, 5});
    AddCard(Color::WHITE, {4, 0, 5}).SetMaterial(shown.SharedMaterial());
    AddCard(GREEN, {0, 0, -5});
    AddCard(BLUE, {0, 0, 5}, 4).GetObject().SetLayer(9);
    m_Camera->m_CullingMask &= ~MaskOf(9);

    Draw();
    // With no time to spare, each frame prepares one kind: the red one, then the green one behind the camera.
    Rendering::Prepare(0);
    const float gameTime = Time::Now(), realTime = Time::UnscaledNow();
    DrawWhileWarming(*this);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(Rendering::IsPreparing());
        Draw();
        EXPECT_TRUE(IsNear(Seen({0, 0, 5}), Color::BLACK));
        EXPECT_EQ(Rendering::LastFrameStats().triangles, 2);
    }
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), Color::BLACK)) << "a frame for the edge filter of every quality level";
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(Rendering::IsPreparing()) << "until the cameras have drawn two whole frames";
        Draw();
        EXPECT_TRUE(IsNear(Seen({0, 0, 5}), RED));
    }
    EXPECT_FALSE(Rendering::IsPreparing());
    EXPECT_EQ(Time::Now(), gameTime) << "the game waits behind the cover";
    EXPECT_GT(Time::UnscaledNow(), realTime);
    Draw();
    EXPECT_GT(Time::Now(), gameTime);

    Rendering::Prepare(1);
    RunFrames();
    EXPECT_FALSE(Rendering::IsPreparing()) << "a frame that is not drawn ends it";
    Rendering::Prepare(1);
    EXPECT_FALSE(Rendering::IsPreparing()) << "and none begins after it";
}

TEST_F(Drawing, APreparationDrawsAParticleSystemBeforeItsFirstParticle)
{
    // Bubbles that first rise a while after the scene shows must not build their code in front of the player.
    ParticleSystem& bubbles = Spawn<ParticleSystem>();
    bubbles.GetTransform().SetPosition({0, 0, 5});
    Draw();
    Rendering::Prepare(0);
    DrawWhileWarming(*this);
    Draw();
    EXPECT_EQ(Rendering::LastFrameStats().triangles, 2) << "one clear quad in place of the particles to come";
    Draw();
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), Color::BLACK)) << "and it is never seen";
}

TEST_F(Drawing, ChangesToMeshesTexturesAndMaterialInstancesShow)
{
    MeshRenderer& card = AddCard(Color::WHITE, {-5, 0, 5}, 4);
    const auto texture = Texture::Painted(8, 8, [](float, float a_V) { return a_V < 0.5f ? RED : GREEN; });
    card.SharedMaterial()->SetMainTexture(texture);
    MeshRenderer& twin = AddCard(Color::WHITE, {5, 0, 5}, 4);
    twin.SetMaterial(card.SharedMaterial());
    twin.MaterialInstance().SetMainTexture(nullptr);
    Draw();
    EXPECT_TRUE(IsNear(Seen({-5, -1, 5}), RED));
    EXPECT_TRUE(IsNear(Seen({-5, 1, 5}), GREEN));
    EXPECT_TRUE(IsNear(Seen({5, 1, 5}), Color::WHITE));

    *texture = *Texture::Painted(2, 2, [](float, float) { return BLUE; });
    twin.GetMesh()->colors.assign(4, GREEN);
    twin.GetMesh()->MarkChanged();
    Draw();
    EXPECT_TRUE(IsNear(Seen({-5, 1, 5}), BLUE));
    EXPECT_TRUE(IsNear(Seen({5, 1, 5}), GREEN));
}

TEST_F(Drawing, ASkinnedMeshFollowsItsBonesIntoView)
{
    // More bones than one line of the bone texture holds.
    constexpr int BONE = 299;
    const auto mesh = MakeQuadMesh();
    mesh->bindPoses.resize(BONE + 1);
    mesh->boneWeights.assign(4, {{0, BONE}, {0.5f, 0.5f}});
    std::vector<Ref<Transform>> bones;
    for (int i = 0; i <= BONE; ++i)
        bones.push_back(SceneObject::Create().GetTransform());
    auto& skinned = Spawn<SkinnedMeshRenderer>(mesh, Material::Create("unlit"));
    skinned.SetBones(bones);
    skinned.GetTransform().SetPosition({0, 0, -100});
    bones[0]->SetPosition({0, 0, 5});
    bones[BONE]->SetPosition({8, 4, 5});
    Draw();
    EXPECT_TRUE(IsNear(Seen({4, 2, 5}), Color::WHITE));
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), Color::BLACK));
}

TEST_F(Drawing, LightsShadowsAndFogShadeLitThings)
{
    m_Camera->GetTransform().SetPositionAndRotation({0, 5, 0}, Quaternion::Euler(90, 0, 0));
    auto& ground = Spawn<MeshRenderer>(MakeQuadMesh());
    ground.GetTransform().SetEulerAngles({90, 0, 0});
    ground.GetTransform().SetLocalScale({20, 10, 1});
    Spawn<MeshRenderer>(MakeCubeMesh()).GetTransform().SetPosition({-1, 3, 0});
    auto& air = Spawn<Atmosphere>().m_Settings;
    air.ambientSky = {0, 0, 0.5f};
    auto& sun = Spawn<Light>();
    sun.m_Color = RED;
    sun.m_CastsShadows = true;
    sun.GetTransform().SetEulerAngles({45, 90, 0});
    const Vector3 shaded{2, 0, 0}, open{6, 0, 0};
    Draw();
    EXPECT_TRUE(IsNear(Seen(shaded), {0, 0, 0.5f}));
    EXPECT_TRUE(IsNear(Seen(open), {0.8f, 0, 0.5f}));

    QualitySettings::SetLevel(0);
    Draw();
    EXPECT_TRUE(IsNear(Seen(shaded), Seen(open))) << "the lowest level has no shadows";

    auto& lamp = Spawn<Light>();
    lamp.m_Type = LightType::Point;
    lamp.m_Color = GREEN;
    lamp.GetTransform().SetPosition({10, 1, 5});
    Draw();
    EXPECT_GT(Seen({9, 0, 4}).g, 0.4f);
    EXPECT_LT(Seen({-9, 0, 0}).g, 0.1f);

    air.fogHalfDistance = 1;
    Draw();
    EXPECT_TRUE(IsNear(Seen(open), air.fogColor));
}

TEST_F(Drawing, ALineCoversItsPointsWithRoundEndsAndCorners)
{
    auto& line = Spawn<LineRenderer>();
    line.SetWidth(1.5f);
    line.SetColor(RED);
    line.SetPositions({{-4, -2, 5}, {0, -2, 5}, {0, -2, 5}, {2, -1.8f, 5}, {2, 3, 5}});
    auto& dot = Spawn<LineRenderer>();
    dot.SetWidth(2);
    dot.AddPosition({-3, 3, 5});
    Draw();
    for (const Vector3 point : {Vector3{-4.3f, -2, 5}, {-2, -2, 5}, {1, -2, 5}, {2.25f, -2.05f, 5}, {2, 1, 5}})
        EXPECT_TRUE(IsNear(Seen(point), RED)) << point.x;
    EXPECT_TRUE(IsNear(Seen({-2, 0, 5}), Color::BLACK));
    for (const Vector3 offset : {Vector3::LEFT, Vector3::RIGHT, Vector3::UP, Vector3::DOWN})
        EXPECT_TRUE(IsNear(Seen(Vector3{-3, 3, 5} + offset / 2), Color::WHITE));
}

struct RenderCounter : Component, IAfterRender, IWillRenderObject {
    int after = 0, willRender = 0;
    void OnAfterRender(Camera&) override { ++after; }
    void OnWillRenderObject(Camera&) override { ++willRender; }
};

TEST_F(Drawing, AHalfFloatTargetKeepsSignedValuesUntilACommandListClearsIt)
{
    const Color wide{-2.5f, 0.25f, 7, -1};
    const auto& inView = AddCard(wide, {0, 0, 5}, 4).GetObject().AddComponent<RenderCounter>();
    const auto& behind = AddCard(wide, {0, 0, -5}).GetObject().AddComponent<RenderCounter>();
    const auto& onCamera = m_Camera->GetObject().AddComponent<RenderCounter>();
    const auto target = std::make_shared<RenderTexture>(16, 16, TextureFormat::RgbaHalf, false);
    m_Camera->m_TargetTexture = target;
    Draw();
    EXPECT_EQ(target->ReadBack()->GetPixel(8, 8), wide);
    EXPECT_EQ(target->ReadBack()->GetPixel(0, 0), Color::BLACK);
    EXPECT_EQ(std::tuple(onCamera.after, inView.willRender, behind.willRender), std::tuple(1, 1, 0));

    const auto wipe = std::make_shared<CommandList>("Wipe");
    wipe->SetRenderTarget(target);
    wipe->ClearRenderTarget(true, true, Color::WHITE);
    m_Camera->AddCommandList(CameraEvent::AfterEverything, wipe);
    Draw();
    EXPECT_EQ(target->ReadBack()->GetPixel(8, 8), Color::WHITE);
}

TEST_F(Drawing, DrawListsAreClippedHiddenByDepthAndLeftAloneByPostEffects)
{
    AddCard(Color::WHITE, {0, 0, 5}, 4);
    m_Camera->GetObject().AddComponent<PostProcessLayer>();
    Spawn<PostProcessVolume>().m_Profile.colorGrading = ColorGrading{.filter = Color::BLACK};

    std::vector<DrawList> lists(3);
    lists[0].AddQuad({.scissor = Rect{0, 0, 10, 80}}, {0, 0, 160, 80}, {}, Color32::From(RED));
    lists[1].space = DrawList::Space::World;
    lists[1].localToWorld = Matrix4::TRS({0, 0, 6});
    lists[1].AddQuad({}, {-6, 0, 12, 2}, {}, Color32::From(GREEN));
    lists[2].space = DrawList::Space::Camera;
    lists[2].camera = m_Camera;
    lists[2].planeDistance = 6;
    lists[2].AddQuad({}, {0, 25, 160, 10}, {}, Color32::From(BLUE));

    for (int level = 0; level < QualitySettings::Count(); ++level) {
        SCOPED_TRACE(level);
        QualitySettings::SetLevel(level);
        Rendering::DrawFrame(lists);
        m_Picture = ScreenCapture::ReadScreen();
        EXPECT_TRUE(IsNear(m_Picture->GetPixel(9, 30), RED));
        EXPECT_TRUE(IsNear(m_Picture->GetPixel(10, 30), BLUE));
        EXPECT_TRUE(IsNear(m_Picture->GetPixel(80, 30), Color::BLACK));
        EXPECT_TRUE(IsNear(Seen({5, 1, 6}), GREEN));
        EXPECT_TRUE(IsNear(Seen({0, 1, 6}), Color::BLACK));
    }
}

} // namespace
