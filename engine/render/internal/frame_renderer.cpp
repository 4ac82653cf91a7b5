#include "engine/render/internal/frame_renderer.h"

#include "engine/host/screen.h"
#include "engine/render/device_info.h"
#include "engine/render/quality_settings.h"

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

AntiAliasing ChooseAntiAliasing()
{
    // The edge filter is the better bargain only where every sample costs processor time.
    const AntiAliasing wanted = QualitySettings::Current().antiAliasing;
    return wanted == AntiAliasing::EdgeFilter && !DeviceInfo::Get().softwareRenderer ? AntiAliasing::Multisample
                                                                                     : wanted;
}

bool ClearsWholeScreen(const Ref<Camera>& a_Camera)
{
    return a_Camera->m_Clear == CameraClear::ColorAndDepth && a_Camera->m_Rect == Rect{0, 0, 1, 1};
}

} // namespace

void FrameRenderer::Draw(std::span<const DrawList> a_Lists, int a_SizeMultiplier, Preparation* a_Preparation,
                         std::span<const DrawList> a_Hidden)
{
    const std::int64_t callsBefore = m_Device.DrawCalls(), trianglesBefore = m_Device.Triangles();
    m_Device.Resources().ReleaseOrphans();
    m_CameraPass.BeginFrame();

    std::vector<Ref<Camera>> cameras = CamerasToDraw();
    if (a_Preparation) {
        a_Preparation->finished = Prepare(cameras, a_Hidden, a_Preparation->secondsPerFrame);
        if (a_Preparation->finished) {
            m_CameraPass.EndPreparation();
            m_DrawListPass.EndPreparation();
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
    const float scale = onScreen.empty() ? 1 : QualitySettings::Current().renderScale;
    size.width = int(std::ceil(size.width * scale));
    size.height = int(std::ceil(size.height * scale));
    const RenderTarget& scene = plan.HasWork() || scale != 1 ? RenderTarget::Ensure(m_Scene, size) : screen;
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
               shadowTriangles};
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
