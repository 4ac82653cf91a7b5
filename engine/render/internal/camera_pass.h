#pragma once

#include "engine/render/camera.h"
#include "engine/render/internal/shadow_pass.h"

namespace engine {

class Renderer;

/// The matrices, the time and the lighting that shaders get from a camera.
ShaderValues ViewValues(const Camera& a_Camera);

/// Draws what one camera sees.
class CameraPass {
public:
    void BeginFrame();

    /// Runs the renderers' `OnWillRenderObject` first, then clears and draws.
    void Draw(GraphicsDevice& a_Device, Camera& a_Camera, const RenderTarget& a_Target);

    static void RunCommandLists(GraphicsDevice& a_Device, const Camera& a_Camera, CameraEvent a_When,
                                const RenderTarget& a_Target);

    /// Since the frame began.
    int ShadowTriangles() const { return m_ShadowTriangles; }

private:
    struct Item {
        Ref<Renderer> renderer;
        int queue;
        int sortingOrder;
        float distance; ///< Negative in the transparent queues, so that the farthest sorts first.
    };

    static std::vector<Item> FindVisible(const Camera& a_Camera);
    void DrawItems(GraphicsDevice& a_Device, const Camera& a_Camera, const std::vector<Item>& a_Items);

    ShadowPass m_Shadows;
    int m_ShadowTriangles = 0;
};

} // namespace engine
