/*
 * Draws the post effects as a chain of full-target passes, all through Cover and one shared
 * triangle. A Plan settles beforehand which effects run and with which projection. Draw copies the
 * scene straight over when there is nothing to do and the sizes agree; otherwise it first has
 * bloom and occlusion made in a small texture, if either is wanted, and then composes everything
 * onto the screen in a single pass. The two small targets are kept between calls and remade when
 * their size changes.
 */
#include "engine/render/internal/post_pass.h"

#include "engine/render/camera.h"

namespace engine {
namespace {

/// The soft effects' height in pixels. Being fixed, it makes their reach the same share of any screen.
constexpr int SOFT_HEIGHT = 180;

// The covering triangle runs clockwise, so the state is two-sided and does not depend on which
// winding counts as the front. Without depth test or write, the target's depth neither hides the
// pass nor changes.
constexpr RenderState COVER_STATE{.depthTest = false, .depthWrite = false, .twoSided = true};

template <class Effect> std::optional<Effect> IfActive(const std::optional<Effect>& a_Effect, bool a_EvenInactive)
{
    return a_Effect && (a_Effect->active || a_EvenInactive) ? a_Effect : std::nullopt;
}

// An effect that is off counts as intensity 0, so its uniform has a defined value either way.
template <class Effect> float IntensityOf(const std::optional<Effect>& a_Effect)
{
    return a_Effect ? a_Effect->intensity : 0;
}

} // namespace

PostPass::Plan PostPass::Plan::For(std::span<const Ref<Camera>> a_Cameras, bool a_SmoothEdges, bool a_EvenInactive)
{
    Plan plan{.smoothEdges = a_SmoothEdges};
    // A later camera with a profile replaces the effects of an earlier one whole; they are not
    // merged. The projection is replaced with them, so both come from the same camera. The
    // references must not be null.
    for (const Ref<Camera>& camera : a_Cameras) {
        const auto* layer = camera->GetComponent<PostProcessLayer>();
        const PostProcessProfile* profile = layer && layer->IsActiveAndEnabled() ? layer->FindProfile() : nullptr;
        if (!profile)
            continue;
        plan.projection = camera->ProjectionMatrix();
        const bool all = a_EvenInactive;
        // The values go in by position, so their order has to follow the fields of the profile.
        // Occlusion is dropped for orthographic cameras, even with a_EvenInactive, because
        // DrawSoftEffects turns depth into distance by a formula that holds for perspective only.
        plan.effects = {IfActive(profile->bloom, all),
                        camera->m_Orthographic ? std::nullopt : IfActive(profile->ambientOcclusion, all),
                        IfActive(profile->lensDistortion, all),
                        IfActive(profile->vignette, all),
                        IfActive(profile->chromaticAberration, all),
                        IfActive(profile->colorGrading, all)};
    }
    return plan;
}

bool PostPass::Plan::HasWork() const
{
    return smoothEdges || effects.bloom || effects.ambientOcclusion || effects.lensDistortion || effects.vignette ||
           effects.chromaticAberration || effects.colorGrading;
}

PostPass::PostPass()
{
    // The corners at 3 lie outside the view, and the long edge passes through (1, 1), so this one
    // triangle covers the whole square from -1 to 1 without a seam along a diagonal.
    m_Triangle.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
    m_Triangle.indices = {0, 1, 2};
}

void PostPass::Cover(GraphicsDevice& a_Device, const RenderTarget& a_Target, const std::string& a_Shader,
                     const ShaderValues& a_Values, std::initializer_list<GraphicsDevice::OwnTexture> a_Textures)
{
    a_Target.Bind();
    // When the shader does not compile, the pass is left out and the target keeps what it held.
    if (a_Device.Use(a_Shader, COVER_STATE, {&a_Values}, a_Textures))
        a_Device.Draw(m_Triangle);
}

GLuint PostPass::DrawSoftEffects(GraphicsDevice& a_Device, const Plan& a_Plan, const RenderTarget& a_Scene)
{
    // The scene is only ever shrunk: 1920 x 1080 becomes 320 x 180, while a scene 100 pixels high
    // keeps its height. The width is held to at least 1 for very narrow scenes. The scene's height
    // must not be 0, as it is a divisor.
    const int height = std::min(SOFT_HEIGHT, a_Scene.Height());
    const RenderTarget::Description small{std::max(a_Scene.Width() * height / a_Scene.Height(), 1), height};
    const RenderTarget& soft = RenderTarget::Ensure(m_Soft, small);
    const RenderTarget& halfBlurred = RenderTarget::Ensure(m_HalfBlurred, small);
    const Vector2 texel{1.0f / small.width, 1.0f / small.height};

    const Matrix4& projection = a_Plan.projection;
    const float radius = a_Plan.effects.ambientOcclusion.value_or(AmbientOcclusion{}).radius;
    // The occlusion radius in scene pixels at a distance of 1: a radius of 0.5 with a projection
    // scale of 1 and a width of 1920 gives 480.
    const float reach = radius * projection.At(0, 0) * a_Scene.Width() / 2;
    ShaderValues values;
    values.SetKeyword("BLOOM", a_Plan.effects.bloom.has_value());
    values.SetKeyword("OCCLUSION", a_Plan.effects.ambientOcclusion.has_value());
    values.SetVector("_Steps", {a_Scene.Size().x, a_Scene.Size().y, reach});
    // The first two numbers turn a stored depth d from 0 to 1 into one over the distance, as d * x
    // + y. With near 1 and far 3 they are -2/3 and 1, so depth 0 gives 1 and depth 1 gives 1/3.
    values.SetVector("_Shape", {2 / projection.At(2, 3), (projection.At(2, 2) - 1) / projection.At(2, 3),
                                a_Plan.effects.bloom.value_or(Bloom{}).threshold, radius});
    Cover(a_Device, soft, "post_gather", values,
          {{"_Scene", a_Scene.ColorTexture()}, {"_Depth", a_Scene.DepthTexture()}});

    // The blur runs across and then down, one texel per step. It needs the second target because a
    // pass must not read the texture it draws into; the result ends up in the first one again.
    values.SetVector("_Step", {texel.x, 0});
    Cover(a_Device, halfBlurred, "post_blur", values, {{"_Source", soft.ColorTexture()}});
    values.SetVector("_Step", {0, texel.y});
    Cover(a_Device, soft, "post_blur", values, {{"_Source", halfBlurred.ColorTexture()}});
    return soft.ColorTexture();
}

void PostPass::Draw(GraphicsDevice& a_Device, const Plan& a_Plan, const RenderTarget& a_Scene,
                    const RenderTarget& a_Screen)
{
    // A stretch goes through the pass as well: a software renderer builds the code of a blit when it first makes one,
    // and a blit made beforehand at another size does not spare that, whereas the pass is prepared like every draw.
    if (!a_Plan.HasWork() && a_Scene.Size() == a_Screen.Size())
        return a_Scene.CopyTo(a_Screen, GL_COLOR_BUFFER_BIT);

    const PostProcessProfile& effects = a_Plan.effects;
    const bool soft = effects.bloom || effects.ambientOcclusion;
    const GLuint softTexture = soft ? DrawSoftEffects(a_Device, a_Plan, a_Scene) : 0;

    // Filter, contrast about mid grey and lift fold into one gain and one offset.
    const ColorGrading grading = effects.colorGrading.value_or(ColorGrading{});
    // Contrast pivots on 0.5: at 1.2 the offset is -0.1, and 0.5 * 1.2 - 0.1 is 0.5 again. Lift
    // raises black and leaves white alone: at 0.1 with plain contrast and a white filter, 0
    // becomes 0.1 and 1 becomes 0.9 + 0.1.
    const Color gain = grading.filter.Shaded(grading.contrast) * (Color::WHITE + grading.lift * -1);
    const Color lift = grading.lift + Color::WHITE * (0.5f * (1 - grading.contrast));

    ShaderValues values;
    values.SetKeyword("SMOOTH_EDGES", a_Plan.smoothEdges);
    values.SetKeyword("SOFT_EFFECTS", soft);
    values.SetKeyword("DISTORTION", effects.lensDistortion.has_value());
    values.SetKeyword("FRINGES", effects.chromaticAberration.has_value());
    values.SetVector("_Size", {a_Scene.Size().x, a_Scene.Size().y});
    values.SetVector("_Lens", {IntensityOf(effects.lensDistortion), IntensityOf(effects.chromaticAberration),
                               IntensityOf(effects.vignette), grading.saturation});
    // The alpha channels of gain and lift carry the bloom and occlusion intensities, so a change
    // to either colour must keep its WithAlpha.
    values.SetColor("_Gain", gain.WithAlpha(IntensityOf(effects.bloom)));
    values.SetColor("_Lift", lift.WithAlpha(IntensityOf(effects.ambientOcclusion)));
    // The scene is read as a texture here, so it must not be multisampled: such a target has no
    // storage behind its colour texture.
    Cover(a_Device, a_Screen, "post_compose", values, {{"_Scene", a_Scene.ColorTexture()}, {"_Soft", softTexture}});
}

} // namespace engine
