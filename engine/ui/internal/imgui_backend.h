#pragma once

#include "engine/ui/immediate/gui_skin.h"

#include <imgui.h>

#include <array>
#include <memory>
#include <vector>

namespace engine {

class Texture;
class DrawList;

/// Owns Dear ImGui's context, feeds it the pointer and turns its output into our draw lists.
class ImGuiBackend {
public:
    ImGuiBackend();
    ~ImGuiBackend();
    ImGuiBackend(const ImGuiBackend&) = delete;
    ImGuiBackend& operator=(const ImGuiBackend&) = delete;

    ImFont& FontFor(const GuiStyle& a_Style) const;

    void NewFrame();

    /// After `ImGui::Render`.
    DrawList BuildDrawList() const;

private:
    /// The fonts are baked at these sizes and scaled down to any other.
    static constexpr std::array<float, 2> BAKED_SIZES{16, 32};

    ImGuiContext* m_Context;
    std::vector<ImFont*> m_Fonts; ///< By style, then by size.
    std::shared_ptr<Texture> m_FontTexture;
};

} // namespace engine
