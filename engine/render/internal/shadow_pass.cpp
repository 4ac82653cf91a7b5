#include "engine/render/internal/shadow_pass.h"

#include "engine/render/camera.h"
#include "engine/render/internal/frustum.h"
#include "engine/render/internal/lighting.h"
#include "engine/render/light.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// How far along the light the map reaches to either side, in radii: a low sun throws shadows from afar.
constexpr float DEPTH_IN_RADII = 3;

/// In texels' lengths. With the shader's lift along the normal, it keeps surfaces from shadowing themselves.
constexpr float DEPTH_BIAS = 1.2f;

/// The side of the map that stands bound while no shadows are drawn. A power of two, as the real sizes are, so
/// that a software renderer takes the same code for both.
constexpr int STAND_IN_SIZE = 16;

Matrix4 LightView(const Light& a_Light, const Transform& a_Viewer, float a_Radius, float a_Texel)
{
    const Quaternion toLight = a_Light.GetTransform().Rotation().Inverse();
    Vector3 centre = toLight * (a_Viewer.Position() + a_Viewer.Forward() * a_Radius * 0.8f);

    // Moving by whole texels keeps the edges of shadows from crawling as the camera moves.
    centre.x = std::round(centre.x / a_Texel) * a_Texel;
    centre.y = std::round(centre.y / a_Texel) * a_Texel;
    return Matrix4::TRS({}, {}, {1, 1, -1}) * Matrix4::TRS(-centre, toLight);
}

} // namespace

const RenderTarget& ShadowPass::EnsureMap(int a_Size)
{
    const RenderTarget::Description description{a_Size, a_Size, GL_NONE, GL_DEPTH_COMPONENT16};
    if (m_Map && m_Map->Describe() == description)
        return *m_Map;
    const RenderTarget& map = RenderTarget::Ensure(m_Map, description);
    glBindTexture(GL_TEXTURE_2D, map.DepthTexture());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    return map;
}

void ShadowPass::Draw(GraphicsDevice& a_Device, const Camera& a_Camera, bool a_Preparing)
{
    // Whether there are shadows at all is the scene's to say. The quality level says only how fine they are, or
    // that none are looked up, and it says so through values: a software renderer builds new code for every new
    // keyword, which would freeze the picture at each change of level.
    const QualityLevel& quality = QualitySettings::Current();
    const Light* light = FindKeyLight();
    const bool shadows = light && light->m_CastsShadows && light->m_ShadowDistance > 0;
    m_Values.SetKeyword("SHADOWS", shadows);
    if (!shadows)
        return;
    const bool looked = quality.shadowMapSize > 0;
    // Without shadows the map is bound but never read; the old one, where there is one, serves as well. A
    // preparation still draws the casters into it, for the levels that have shadows.
    if (!looked && !m_Map)
        EnsureMap(STAND_IN_SIZE);
    if (!looked && !a_Preparing) {
        m_Values.SetVector("_ShadowShape", {});
        return;
    }

    const int size = looked ? quality.shadowMapSize : m_Map->Width();
    const float radius = light->m_ShadowDistance / 2;
    const float depth = radius * DEPTH_IN_RADII;
    const float texel = 2 * radius / size;
    const Matrix4 worldToClip = Matrix4::Orthographic(-radius, radius, -radius, radius, -depth, depth) *
                                LightView(*light, a_Camera.GetTransform(), radius, texel);
    const Vector3 half = Vector3::ONE / 2;
    m_Values.SetMatrix("_WorldToShadow",
                       Matrix4::TRS(half.WithZ(0.5f - DEPTH_BIAS * texel / (2 * depth)), {}, half) * worldToClip);
    // Hard shadows make one look-up on the point itself; soft ones up to four around it.
    m_Values.SetVector("_ShadowShape", looked ? Vector4{light->m_ShadowStrength, quality.softShadows ? 1.0f / size : 0,
                                                        texel, quality.softShadows ? 4.0f : 1.0f}
                                              : Vector4{});

    const std::pair view{worldToClip, a_Camera.m_CullingMask};
    if (std::exchange(m_DrawnFor, view) == view)
        return;

    const RenderTarget& map = EnsureMap(size);
    map.Clear(map.Area(), std::nullopt, true);
    map.Bind();
    DrawCasters(a_Device, a_Camera, worldToClip, a_Preparing);
}

void ShadowPass::DrawCasters(GraphicsDevice& a_Device, const Camera& a_Camera, const Matrix4& a_WorldToClip,
                             bool a_EvenOutOfView)
{
    const Frustum frustum(a_WorldToClip);
    ShaderValues values;
    values.SetMatrix("_WorldToClip", a_WorldToClip);
    for (Renderer* renderer : Renderer::AllEnabled()) {
        const RenderState& state = renderer->DrawnMaterial().m_State;
        if (!renderer->m_CastsShadows || state.blend != BlendMode::Opaque ||
            !(a_Camera.m_CullingMask & MaskOf(renderer->GetObject().Layer())) ||
            !(a_EvenOutOfView || frustum.MayShow(renderer->WorldBounds(), 0)))
            continue;
        const Renderer::Geometry geometry = renderer->GetGeometry(a_Camera.GetTransform());
        values.SetKeyword("SKINNED", !geometry.skin.empty());
        if (a_Device.Use("shadow_caster", {.twoSided = state.twoSided}, {&values, geometry.instancing}))
            a_Device.Draw(geometry);
    }
}

} // namespace engine
