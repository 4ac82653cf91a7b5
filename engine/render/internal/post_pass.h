#pragma once

#include "engine/render/internal/graphics_device.h"
#include "engine/render/mesh.h"
#include "engine/render/post_process.h"

namespace engine {

class Camera;

/// Takes the drawn scene to the screen's target, through the post effects and the edge filter.
class PostPass {
public:
    struct Plan {
        PostProcessProfile effects; ///< Only those that are active.
        Matrix4 projection;         ///< Of the camera whose depth the occlusion reads.
        bool smoothEdges = false;

        /// From the layer of the last of `a_Cameras` that has one; with `a_EvenInactive`, also the effects that are
        /// switched off, as a quality level may switch them on.
        static Plan For(std::span<const Ref<Camera>> a_Cameras, bool a_SmoothEdges, bool a_EvenInactive = false);

        bool HasWork() const;
    };

    PostPass();

    void Draw(GraphicsDevice& a_Device, const Plan& a_Plan, const RenderTarget& a_Scene, const RenderTarget& a_Screen);

private:
    /// Bloom and occlusion, at a small size. Answers the texture.
    GLuint DrawSoftEffects(GraphicsDevice& a_Device, const Plan& a_Plan, const RenderTarget& a_Scene);

    void Cover(GraphicsDevice& a_Device, const RenderTarget& a_Target, const std::string& a_Shader,
               const ShaderValues& a_Values, std::initializer_list<GraphicsDevice::OwnTexture> a_Textures);

    Mesh m_Triangle;
    std::optional<RenderTarget> m_Soft;
    std::optional<RenderTarget> m_HalfBlurred;
};

} // namespace engine
