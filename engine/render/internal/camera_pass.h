#pragma once

#include "engine/render/camera.h"
#include "engine/render/internal/shadow_pass.h"

#include <chrono>
#include <set>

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

    /// Draws into `a_Target` what `a_Camera` could come to show and has not drawn since `EndPreparation`: every
    /// renderer of its mask, in view or not, once for each kind of draw, and what receives shadows once more without
    /// them, as a level without shadow maps draws it. Goes on until `a_Deadline`, and draws at
    /// least one new kind; true when none was left.
    bool Prepare(GraphicsDevice& a_Device, Camera& a_Camera, const RenderTarget& a_Target,
                 std::chrono::steady_clock::time_point a_Deadline);
    void EndPreparation() { m_Prepared.clear(); }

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

    /// What decides the code that a software renderer builds for a draw: the material, and whether the draw is
    /// instanced, skinned and shadowed.
    using DrawKind = std::tuple<const Material*, bool, bool, bool>;

    static std::vector<Item> FindVisible(const Camera& a_Camera);
    void DrawShadows(GraphicsDevice& a_Device, const Camera& a_Camera, bool a_Preparing = false);
    void DrawItems(GraphicsDevice& a_Device, const Camera& a_Camera, const std::vector<Item>& a_Items);
    bool Use(GraphicsDevice& a_Device, ShaderValues& a_View, const DrawKind& a_Kind,
             const Renderer::Geometry& a_Geometry) const;

    ShadowPass m_Shadows;
    const ShaderValues m_NoShadows;
    int m_ShadowTriangles = 0;
    std::set<DrawKind> m_Prepared;
};

} // namespace engine
