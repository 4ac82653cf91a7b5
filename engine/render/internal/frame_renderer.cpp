#include "engine/render/internal/frame_renderer.h"

#include "engine/host/screen.h"
#include "engine/render/device_info.h"
#include "engine/render/quality_settings.h"

#include <array>
#include <set>

namespace engine {
namespace {

constexpr int SAMPLES = 4;

/// The side of the target that a preparation draws into: no pixel of it is seen.
constexpr int SKETCH_SIZE = 8;

/// In drawing order, without those that have no pixels.
std::vector<Ref<Camera>> CamerasToDraw()
{
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : Camera::AllEnabled()) {
        if (const Rect pixels = camera->PixelRect(); pixels.width > 0 && pixels.height > 0)
            cameras.push_back(camera);
    }
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& a_Camera) { return a_Camera->m_Depth; });
    return cameras;
}

AntiAliasing ChooseAntiAliasing(const QualityLevel& a_Level = QualitySettings::Current())
{
    // A graphics card takes several samples a pixel as cheaply as the edge filter. Where every sample costs processor
    // time the filter is the better bargain, and samples would need code of their own for every kind of draw, built
    // as the level that first asks for them is reached.
    if (a_Level.antiAliasing == AntiAliasing::None)
        return AntiAliasing::None;
    return DeviceInfo::Get().softwareRenderer ? AntiAliasing::EdgeFilter : AntiAliasing::Multisample;
}

bool ClearsWholeScreen(const Ref<Camera>& a_Camera)
{
    return a_Camera->m_Clear == CameraClear::ColorAndDepth && a_Camera->m_Rect == Rect{0, 0, 1, 1};
}

} // namespace

void FrameRenderer::Draw(std::span<const DrawList> a_Lists, int a_SizeMultiplier, Preparation* a_Preparation,
                         std::span<const DrawList> a_Hidden)
{
    const std::int64_t callsBefore = m_Device.DrawCalls(), trianglesBefore = m_Device.Triangles(),
                       programsBefore = m_Device.ProgramsBuilt();
    m_Device.Resources().ReleaseOrphans();
    m_CameraPass.BeginFrame();

    std::vector<Ref<Camera>> cameras = CamerasToDraw();
    if (a_Preparation) {
        if (!m_Warmer)
            m_Warmer.emplace();
        if (!a_Preparation->warmed) {
            a_Preparation->warmed = !m_Warmer->IsAvailable() || Warm(cameras, a_Hidden, a_Preparation->secondsPerFrame);
            if (a_Preparation->warmed) {
                m_CameraPass.EndPreparation();
                m_DrawListPass.EndPreparation();
            }
        } else if (!a_Preparation->drawn) {
            a_Preparation->drawn = Prepare(cameras, a_Hidden, a_Preparation->secondsPerFrame);
            if (a_Preparation->drawn) {
                m_CameraPass.EndPreparation();
                m_DrawListPass.EndPreparation();
            }
        } else {
            // A frame of its own, as it draws with several programs.
            PreparePostEffects(cameras);
            a_Preparation->finished = true;
        }
        // Their picture is covered, and drawing it would take the time that the preparation shares out.
        cameras.clear();
    }
    std::vector<Ref<Camera>> onScreen = cameras;
    std::erase_if(onScreen, [](const Ref<Camera>& a_Camera) { return a_Camera->m_TargetTexture != nullptr; });

    const AntiAliasing antiAliasing = onScreen.empty() ? AntiAliasing::None : ChooseAntiAliasing();
    const PostPass::Plan plan = PostPass::Plan::For(onScreen, antiAliasing == AntiAliasing::EdgeFilter);

    // Cameras draw into `drawn`, which is resolved into `scene`, which the post pass takes to `screen`.
    // A step with nothing to do shares its target with the next.
    RenderTarget::Description size{Screen::Width() * a_SizeMultiplier, Screen::Height() * a_SizeMultiplier, GL_RGBA8,
                                   GL_DEPTH_COMPONENT24};
    const RenderTarget& screen = RenderTarget::Ensure(m_Screen, size);
    if (!onScreen.empty())
        size = SceneDescription(QualitySettings::Current(), a_SizeMultiplier);
    const RenderTarget& scene =
        plan.HasWork() || size != screen.Describe() ? RenderTarget::Ensure(m_Scene, size) : screen;
    size.samples = SAMPLES;
    const RenderTarget& drawn =
        antiAliasing == AntiAliasing::Multisample ? RenderTarget::Ensure(m_Multisampled, size) : scene;

    if (onScreen.empty() || !ClearsWholeScreen(onScreen.front()))
        drawn.Clear(drawn.Area(), Color::BLACK, true);
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->IsActiveAndEnabled())
            DrawCamera(*camera, drawn, a_Lists);
    }

    const bool listsNeedDepth = std::ranges::any_of(a_Lists, DrawListPass::NeedsDepth);
    if (&drawn != &scene)
        drawn.CopyTo(scene,
                     GL_COLOR_BUFFER_BIT | (listsNeedDepth || plan.effects.ambientOcclusion ? GL_DEPTH_BUFFER_BIT : 0));
    if (&scene != &screen) {
        m_PostPass.Draw(m_Device, plan, scene, screen);
        if (listsNeedDepth)
            scene.CopyTo(screen, GL_DEPTH_BUFFER_BIT);
    }

    for (const Ref<Camera>& camera : onScreen) {
        if (camera)
            m_DrawListPass.Draw(m_Device, a_Lists, camera.Get(), screen);
    }
    m_DrawListPass.Draw(m_Device, a_Lists, nullptr, screen);
    glFlush();

    const int shadowTriangles = m_CameraPass.ShadowTriangles();
    m_Stats = {int(m_Device.DrawCalls() - callsBefore), int(m_Device.Triangles() - trianglesBefore) - shadowTriangles,
               shadowTriangles, int(m_Device.ProgramsBuilt() - programsBefore)};
}

bool FrameRenderer::Prepare(std::span<const Ref<Camera>> a_Cameras, std::span<const DrawList> a_Lists, float a_Seconds)
{
    const RenderTarget::Description scene{SKETCH_SIZE, SKETCH_SIZE, GL_RGBA8, GL_DEPTH_COMPONENT24,
                                          ChooseAntiAliasing() == AntiAliasing::Multisample ? SAMPLES : 0};
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(a_Seconds));
    bool finished = true;
    for (const Ref<Camera>& camera : a_Cameras) {
        if (!camera || !camera->IsActiveAndEnabled())
            continue;
        const std::shared_ptr<RenderTexture> texture = camera->m_TargetTexture;
        RenderTarget::Description sketch = texture ? m_Device.Resources().TargetOf(*texture).Describe() : scene;
        sketch.width = sketch.height = SKETCH_SIZE;
        const RenderTarget& target = SketchFor(sketch);
        finished = m_CameraPass.Prepare(m_Device, *camera, target, deadline) && finished;
        // Over what the camera drew, so that the lists that the scene may hide are tested against its depth.
        finished = m_DrawListPass.Prepare(m_Device, a_Lists, camera.Get(), target, deadline) && finished;
    }
    return m_DrawListPass.Prepare(m_Device, a_Lists, nullptr, SketchFor(scene), deadline) && finished;
}

bool FrameRenderer::Warm(std::span<const Ref<Camera>> a_Cameras, std::span<const DrawList> a_Lists, float a_Seconds)
{
    // Whatever throws, the frames that follow draw again.
    struct Handing {
        GraphicsDevice& device;
        ~Handing() { device.SetWarmer(nullptr); }
    } handing{m_Device};
    m_Device.SetWarmer(&*m_Warmer);
    const bool gathered = Prepare(a_Cameras, a_Lists, a_Seconds);
    if (gathered)
        PreparePostEffects(a_Cameras);
    m_Warmer->Submit();
    return gathered && !m_Warmer->IsBusy();
}

void FrameRenderer::PreparePostEffects(std::span<const Ref<Camera>> a_Cameras)
{
    std::vector<Ref<Camera>> onScreen(a_Cameras.begin(), a_Cameras.end());
    std::erase_if(onScreen, [](const Ref<Camera>& a_Camera) { return !a_Camera || a_Camera->m_TargetTexture; });
    if (onScreen.empty())
        return;
    const RenderTarget& scene = RenderTarget::Ensure(m_Scene, SceneDescription(QualitySettings::Current(), 1));
    RenderTarget::Description screen = m_Screen ? m_Screen->Describe() : RenderTarget::Description{};
    screen.width = screen.height = SKETCH_SIZE;
    // Each level with the effects that are on now, with all that the profile has and with none, as the levels
    // switch them.
    std::set<std::array<bool, 5>> drawn;
    for (const QualityLevel& level : QualitySettings::Levels()) {
        const bool smooth = ChooseAntiAliasing(level) == AntiAliasing::EdgeFilter;
        for (const PostPass::Plan& plan :
             {PostPass::Plan::For(onScreen, smooth), PostPass::Plan::For(onScreen, smooth, true),
              PostPass::Plan{.smoothEdges = smooth}}) {
            // What decides the code; the other effects are values.
            const PostProcessProfile& effects = plan.effects;
            const std::array<bool, 5> kind{smooth, effects.bloom.has_value(), effects.ambientOcclusion.has_value(),
                                           effects.lensDistortion.has_value(), effects.chromaticAberration.has_value()};
            // A level that draws the scene smaller stretches it through the pass even without effects.
            if ((plan.HasWork() || level.renderScale != 1) && drawn.insert(kind).second)
                m_PostPass.Draw(m_Device, plan, scene, SketchFor(screen));
        }
    }
}

RenderTarget::Description FrameRenderer::SceneDescription(const QualityLevel& a_Level, int a_SizeMultiplier) const
{
    const int width = Screen::Width() * a_SizeMultiplier, height = Screen::Height() * a_SizeMultiplier;
    return {int(std::ceil(float(width) * a_Level.renderScale)), int(std::ceil(float(height) * a_Level.renderScale)),
            GL_RGBA8, GL_DEPTH_COMPONENT24};
}

const RenderTarget& FrameRenderer::SketchFor(const RenderTarget::Description& a_Description)
{
    const auto found = std::ranges::find(m_Sketches, a_Description, &RenderTarget::Describe);
    return found != m_Sketches.end() ? *found : m_Sketches.emplace_back(a_Description);
}

void FrameRenderer::DrawCamera(Camera& a_Camera, const RenderTarget& a_SceneTarget, std::span<const DrawList> a_Lists)
{
    const std::shared_ptr<RenderTexture> texture = a_Camera.m_TargetTexture;
    const RenderTarget& target = texture ? m_Device.Resources().TargetOf(*texture) : a_SceneTarget;
    m_CameraPass.Draw(m_Device, a_Camera, target);
    if (texture)
        m_DrawListPass.Draw(m_Device, a_Lists, &a_Camera, target);
    CameraPass::RunCommandLists(m_Device, a_Camera, CameraEvent::AfterEverything, target);
    a_Camera.GetObject().Notify<IAfterRender>([&](IAfterRender& a_Listener) { a_Listener.OnAfterRender(a_Camera); });
}

} // namespace engine
