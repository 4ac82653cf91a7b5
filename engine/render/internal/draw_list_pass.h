#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/internal/graphics_device.h"
#include "engine/render/mesh.h"

namespace engine {

/// Draws the triangles of canvases and of the immediate-mode GUI.
class DrawListPass {
public:
    /// Whether the scene's depth must be in the target before the list is drawn.
    static bool NeedsDepth(const DrawList& a_List) { return a_List.depthTest && !IsOverlay(a_List); }

    /// Draws the lists that belong to a camera; without one, the overlays.
    void Draw(GraphicsDevice& a_Device, std::span<const DrawList> a_Lists, const Camera* a_Camera,
              const RenderTarget& a_Target);

private:
    static bool IsOverlay(const DrawList& a_List);
    static bool Belongs(const DrawList& a_List, const Camera* a_Camera);
    void DrawBatches(GraphicsDevice& a_Device, const DrawList& a_List, const ShaderValues& a_View, float a_PixelScale);

    Material m_Plain{"unlit"};
    Mesh m_Mesh;
};

} // namespace engine
