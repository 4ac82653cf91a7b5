#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/internal/graphics_device.h"
#include "engine/render/mesh.h"

#include <chrono>
#include <set>

namespace engine {

/// Draws the triangles of canvases and of the immediate-mode GUI.
class DrawListPass {
public:
    /// Whether the scene's depth must be in the target before the list is drawn.
    static bool NeedsDepth(const DrawList& a_List) { return a_List.depthTest && !IsOverlay(a_List); }

    /// Draws the lists that belong to a camera; without one, the overlays.
    void Draw(GraphicsDevice& a_Device, std::span<const DrawList> a_Lists, const Camera* a_Camera,
              const RenderTarget& a_Target);

    /// Draws into `a_Target` each kind of batch of those lists that it has not drawn since `EndPreparation`: a
    /// material, a kind of texture and a depth test. At least one, and then no more once `a_Deadline` has passed;
    /// false when some were left.
    bool Prepare(GraphicsDevice& a_Device, std::span<const DrawList> a_Lists, const Camera* a_Camera,
                 const RenderTarget& a_Target, std::chrono::steady_clock::time_point a_Deadline);
    void EndPreparation() { m_Prepared.clear(); }

private:
    using DrawKind = std::tuple<const Material*, std::optional<TextureFormat>, bool>;

    static bool IsOverlay(const DrawList& a_List);
    static bool Belongs(const DrawList& a_List, const Camera* a_Camera);
    /// With `a_Deadline`, only the kinds not yet prepared, and false when it passed with some left.
    bool DrawAll(GraphicsDevice& a_Device, std::span<const DrawList> a_Lists, const Camera* a_Camera,
                 const RenderTarget& a_Target, const std::chrono::steady_clock::time_point* a_Deadline);
    bool DrawBatches(GraphicsDevice& a_Device, const DrawList& a_List, const ShaderValues& a_View, float a_PixelScale,
                     const std::chrono::steady_clock::time_point* a_Deadline = nullptr);

    Material m_Plain{"unlit"};
    Mesh m_Mesh;
    std::set<DrawKind> m_Prepared;
    bool m_PreparedOne = false; ///< In this frame's preparation.
};

} // namespace engine
