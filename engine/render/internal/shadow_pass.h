#pragma once

#include "engine/render/internal/graphics_device.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Camera;

/// The key light's shadow map, which covers a ball of space in front of a camera.
class ShadowPass {
public:
    void BeginFrame() { m_DrawnFor.reset(); }

    /// Draws the map if there are shadows at all, and sets up `Values` either way.
    /// Cameras at one pose, such as the halves of a split view, share one drawing.
    /// A preparation draws every caster, in view or not, and at every level.
    void Draw(GraphicsDevice& a_Device, const Camera& a_Camera, bool a_Preparing = false);

    /// What a shader needs to receive the shadows.
    const ShaderValues& Values() const { return m_Values; }
    GLuint MapTexture() const { return m_Map ? m_Map->DepthTexture() : 0; }

private:
    /// With the sampling that the shaders expect.
    const RenderTarget& EnsureMap(int a_Size);
    void DrawCasters(GraphicsDevice& a_Device, const Camera& a_Camera, const Matrix4& a_WorldToClip,
                     bool a_EvenOutOfView);

    std::optional<RenderTarget> m_Map;
    std::optional<std::pair<Matrix4, LayerMask>> m_DrawnFor;
    ShaderValues m_Values;
};

} // namespace engine
