/*
 * Tests what surrounds the drawing of a scene: meshes and textures as plain data, camera
 * projections, shader variants and their errors, screen capture and particles. The aliases of
 * Stage give one fixture several suite names. Tests that look at pixels set up objects, call Draw
 * and then read the picture, while the others only run frames or compare numbers. Expected errors
 * are removed with TakeErrors.
 */
#include "engine/host/display.h"
#include "engine/render/device_info.h"
#include "engine/render/particle_system.h"
#include "tests/support/stage.h"
#include "tests/support/virtual_input.h"

#include <fstream>

using namespace engine;
using namespace test;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr;

namespace {

using Cameras = Stage;
using Shaders = Stage;
using Capture = Stage;
using Particles = Stage;

TEST(Mesh, AppendingFillsInMissingListsAndKeepsFacesOutward)
{
    Mesh merged = *MakeQuadMesh();
    Mesh slope;
    slope.positions = {{0, 0, 0}, {0, 0, 1}, {1, 1, 0}};
    slope.indices = {0, 1, 2};
    // Only the slope gets colours. Appending it must give the quad's vertices white, or the colour
    // list would be shorter than the list of positions.
    slope.colors.assign(3, RED);
    slope.RecalculateNormals();
    // The negative x scale mirrors the slope, which turns its faces inside out unless the order of
    // their indices is reversed as well. The uneven scale shows whether normals are carried
    // properly: (-1, 1, 0) divided by the scale gives (1, 1/3, 0), which has the direction of (3,
    // 1, 0).
    merged.Append(slope, Matrix4::TRS({5, 0, 0}, {}, {-1, 3, 1}));

    EXPECT_TRUE(merged.IsWellFormed());
    EXPECT_EQ(merged.colors.front(), Color::WHITE);
    EXPECT_EQ(merged.colors.back(), RED);
    EXPECT_TRUE(IsNear(merged.GetBounds().max, {5, 3, 1}));
    const Vector3 carried = merged.normals.back();
    merged.RecalculateNormals();
    EXPECT_TRUE(IsNear(carried, Vector3{3, 1, 0}.Normalised()));
    // Recalculating takes the normals from the order of the indices, so the two agree only if
    // Append has reversed the mirrored faces.
    EXPECT_TRUE(IsNear(merged.normals.back(), carried));
}

TEST(Texture, PositionsOutsideAreClampedOrWrapped)
{
    Texture texture(3, 1);
    texture.SetPixel(0, 0, RED);
    texture.SetPixel(2, 0, BLUE);
    // Clamping takes (-1, 5) to (0, 0). Repeating takes x = -1 to 2 in a width of 3, and y = 5 to
    // 0 in a height of 1.
    EXPECT_EQ(texture.GetPixel(-1, 5), RED);
    texture.SetWrap(TextureWrap::Repeat);
    EXPECT_EQ(texture.GetPixel(-1, 5), BLUE);
    EXPECT_THROW(Texture(0, 4), std::invalid_argument);
}

TEST_F(Cameras, PointsAndRaysAgreeUnderEveryProjection)
{
    Camera& camera = *m_Camera;
    camera.GetTransform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));
    // Turned by 90 degrees, the camera looks along +x with -z to its right. The point is thus 5
    // ahead, 5 to the right and 2.5 up. At that depth a unit covers 8 pixels, so from the centre
    // (80, 40) it lands on (120, 60).
    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint({6, 4.5f, -2}), {120, 60, 5}));
    // Seven units behind the camera, which only the sign of z tells.
    EXPECT_LT(camera.WorldToViewportPoint({-6, 2, 3}).z, 0);

    const std::function<void()> changes[] = {
        [] {},
        [&] {
            camera.m_Rect = {0.25f, 0.5f, 1, 1};
        },
        [&] { camera.m_Orthographic = true; },
        [&] { camera.SetProjectionMatrix(Matrix4::Frustum(-0.1f, 0.4f, 0.05f, 0.2f, 0.3f, 100)); },
    };
    // The changes add up, as none is undone: the orthographic case still has the changed
    // rectangle. The last one sets a frustum that is off centre on both axes.
    for (const auto& change : changes) {
        change();
        const Vector3 point{9, 4, 1};
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint(onScreen), point));
        const Ray ray = camera.ScreenPointToRay(onScreen.XY());
        // Holds only if the ray's direction has unit length, since the distance is used as the
        // ray's parameter.
        EXPECT_TRUE(IsNear(ray.PointAt(Distance(ray.origin, point)), point));
    }
}

TEST_F(Cameras, ANarrowWindowKeepsTheWidthOfTheNarrowestAspectAndShowsMoreAboveAndBelow)
{
    Camera& camera = *m_Camera;
    camera.m_FieldOfView = 40;
    camera.m_NarrowestAspect = 16.0f / 9;
    // The corners of what a 16:9 window shows, ten units ahead.
    const float halfHeight = 10 * std::tan(20 * DEG_TO_RAD);
    // With a half height of about 3.64, the side point is about 6.47 from the axis. At 960x1080
    // those 6.47 units must still fit, so the half height doubles to 7.28 and the top point falls
    // to 0.75 of the viewport.
    const Vector3 side{halfHeight * 16 / 9, 0, 10}, top{0, halfHeight, 10};

    struct Shape {
        int width, height;
        bool narrow;
    };
    for (const Shape shape : {Shape{1280, 720, false}, {3440, 1440, false}, {960, 1080, true}, {720, 1280, true}}) {
        ResizeWindow(shape.width, shape.height);
        RunFrames();
        for (const bool orthographic : {false, true}) {
            camera.m_Orthographic = orthographic;
            // Gives the orthographic view the same extent that the perspective one has ten units
            // ahead, so both share the expectations below.
            camera.m_OrthographicSize = halfHeight;
            SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << (orthographic ? " ortho" : ""));
            const float sideX = camera.WorldToViewportPoint(side).x;
            const float topY = camera.WorldToViewportPoint(top).y;
            if (shape.narrow) {
                EXPECT_NEAR(sideX, 1, 0.001f) << "the sides of a 16:9 view must stay at the edges";
                EXPECT_LT(topY, 0.95f) << "a tall window must show more above";
            } else {
                EXPECT_LE(sideX, 1.001f);
                EXPECT_NEAR(topY, 1, 0.001f) << "a wide window keeps its vertical field";
            }
            const Vector3 onScreen = camera.WorldToScreenPoint(side);
            EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint(onScreen), side));
        }
    }
}

// The tag alone isn't enough: a disabled camera is passed over even though it keeps its tag.
TEST_F(Cameras, TheMainOneIsTaggedAndEnabled)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    m_Camera->GetObject().SetTag(MAIN_CAMERA_TAG);
    EXPECT_EQ(m_Camera, Camera::Main());
    m_Camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

constexpr EmbeddedFile TEST_SHADERS[] = {
    {"switched.glsl", R"(#include "common.glsl"
#ifdef VERTEX
void main() { gl_Position = ToClip(WorldSurface().position); }
#else
uniform vec4 _Values[2];
uniform float _Red;
void main() {
    o_Color = vec4(_Red, 0.0, 0.0, 1.0);
#ifdef GREEN_ON
    o_Color.g = _Values[1].y;
#endif
#if SHADER_LOD >= 200
    o_Color.b = 1.0;
#endif
}
#endif)"},
    {"broken.glsl", "#include \"common.glsl\"\n#include \"faulty_part.glsl\"\nvoid main() {}"},
    {"faulty_part.glsl", "\n\nfloat Faulty() { return nonsense; }"},
};

TEST_F(Shaders, KeywordsAndTheLevelOfDetailChooseVariantsAndMaterialsOverrideGlobals)
{
    Shader::AddFiles(TEST_SHADERS);
    AddCard({}, {-3, 0, 5}).SetMaterial(Material::Create("switched"));
    MeshRenderer& own = AddCard({}, {3, 0, 5});
    own.SetMaterial(Material::Create("switched"));
    // Set on the right card's material alone, so the global value given later must change only the
    // left card.
    own.SharedMaterial()->SetFloat("_Red", 1);
    Shader::Globals().SetVectorArray("_Values", {{}, {0, 0.5f}});
    Draw();
    // Nothing has set red for the left card yet and the keyword is off, which leaves the blue of
    // the higher level of detail.
    EXPECT_TRUE(IsNear(Seen({-3, 0, 5}), BLUE));

    Shader::Globals().SetKeyword("GREEN_ON", true);
    Shader::Globals().SetFloat("_Red", 0.25f);
    Shader::SetGlobalMaximumLod(100);
    Draw();
    // Red is the global 0.25, green comes from the second array element, and a maximum of 100
    // compiles the blue line out.
    EXPECT_TRUE(IsNear(Seen({-3, 0, 5}), {0.25f, 0.5f, 0}));
    EXPECT_TRUE(IsNear(Seen({3, 0, 5}), {1, 0.5f, 0}));
}

TEST_F(Shaders, FaultsAreNamedOnceAndTheRestIsStillDrawn)
{
    Shader::AddFiles(TEST_SHADERS);
    AddCard({}, {0, 0, 3}).SetMaterial(Material::Create("broken"));
    AddCard({}, {0, 0, 4}).SetMaterial(Material::Create("absent"));
    AddCard({}, {0, 0, 5}).GetMesh()->indices[0] = 99;
    // Stands behind the three faulty cards, so it is visible only if none of them is drawn.
    AddCard(GREEN, {0, 0, 6});
    Draw();
    // A second frame would report the faults again if they weren't remembered.
    Draw();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("\"broken\""), HasSubstr("faulty_part.glsl:3:")),
                                          HasSubstr("absent.glsl"), HasSubstr("The mesh \"Quad\"")));
    EXPECT_TRUE(IsNear(Seen({0, 0, 6}), GREEN));
}

TEST_F(Capture, NothingNeedsAContextUntilSomethingIsDrawnOrAsked)
{
    AddCard(RED, {0, 0, 5});
    RunFrames(2);
    EXPECT_EQ(ScreenCapture::ReadScreen(), nullptr);
    // Must come before the device is asked about, as that request creates the context.
    EXPECT_EQ(RenderTexture(4, 2).ReadBack()->Width(), 4);
    EXPECT_FALSE(Service<Display>().HasContext());

    EXPECT_EQ(DeviceInfo::Get().graphicsInterface, GraphicsInterface::OpenGLES3);
    EXPECT_GE(DeviceInfo::Get().shaderLevel, 35);
    EXPECT_TRUE(Service<Display>().HasContext());
}

TEST_F(Capture, AScreenshotHasItsFrameDrawnAtAMultipleOfTheScreenAndAFailureIsLogged)
{
    const std::filesystem::path path = m_Options.dataFolder / "shot.png";
    ScreenCapture::CaptureScreenshot(path, 3);
    RunFrames();
    // A PNG file stores its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first, so the two low bytes of each are enough here. Three times the 160x80 screen gives
    // 480x240. If the file can't be read, the zeros remain and the comparison fails.
    unsigned char header[24] = {};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(std::pair(header[18] * 256 + header[19], header[22] * 256 + header[23]), std::pair(480, 240));

    ScreenCapture::CaptureScreenshot(m_Options.dataFolder / "missing" / "shot.png");
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be written")));
}

TEST_F(Capture, ThePictureFollowsTheWindowDownToOnePixel)
{
    AddCard(RED, {0, 0, 5}, 100);
    for (const auto& [width, height] : {std::pair(33, 71), std::pair(1, 1)}) {
        ResizeWindow(width, height);
        Draw();
        EXPECT_EQ(std::pair(m_Picture->Width(), m_Picture->Height()), std::pair(width, height));
        EXPECT_TRUE(IsNear(PixelAt(*m_Picture, {0.5f, 0.5f}), RED));
    }
}

TEST_F(Particles, AnEffectThatIsSwitchedOnAndThenMovedBurstsAtItsNewPlace)
{
    auto& effect = Spawn<ParticleSystem>(ParticleSettings{.burst = 20, .size = {3}, .color = RED});
    RunSeconds(0.5f);
    effect.GetObject().SetActive(false);
    effect.GetObject().SetActive(true);
    // Moved after it was switched on but before a frame has run, so the burst must wait for that
    // frame. A count of 20 rather than 40 shows that the first burst is gone.
    effect.GetTransform().SetPosition({4, 0, 5});
    Draw();
    EXPECT_EQ(effect.ParticleCount(), 20u);
    EXPECT_GT(Seen({4, 0, 5}).r, 0.4f);
    EXPECT_EQ(Seen({0, 0, 5}).r, 0);

    effect.m_Settings.destroyWhenDone = true;
    const Ref<ParticleSystem> watched = effect;
    // The particles live for about a second: at 0.9 s the effect must still exist, and 0.2 s later
    // it must be gone.
    RunSeconds(0.9f);
    EXPECT_TRUE(watched);
    RunSeconds(0.2f);
    EXPECT_FALSE(watched);
}

TEST_F(Particles, EmissionGoesByTimeAndDistanceUntilItIsStoppedOrSwitchedOff)
{
    auto& system = Spawn<ParticleSystem>(
        ParticleSettings{.looping = true, .rateOverTime = 10, .rateOverDistance = 4, .lifetime = {100}});
    // At 10 a second, 2.05 s yields 20.5, so the count is 20 whole particles with a margin against
    // rounding. The long lifetime keeps any from dying during the test.
    RunSeconds(2.05f);
    EXPECT_EQ(system.ParticleCount(), 20u);
    // Five units at 4 per unit add 20 more in a single frame.
    system.GetTransform().Translate({5, 0, 0});
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 40u);

    system.m_EmissionEnabled = false;
    RunSeconds(1);
    // Switching emission off doesn't end playing, whereas Stop holds emission back even with the
    // switch on again, until Play is called.
    EXPECT_TRUE(system.IsPlaying());
    system.m_EmissionEnabled = true;
    system.Stop();
    RunSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 40u);
    system.Play();
    RunSeconds(1.05f);
    EXPECT_EQ(system.ParticleCount(), 50u);
}

} // namespace
