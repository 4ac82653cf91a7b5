/*
 * Runs Dear ImGui on the engine's input and textures. The constructor bakes each style at each
 * size into one atlas and copies it into an engine texture. Each frame, `NewFrame` passes in the
 * screen, time and pointer, and once ImGui has rendered, `BuildDrawList` converts its commands.
 * ImGui measures y from the top and the engine from the bottom, so both directions flip it.
 */
#include "engine/ui/internal/imgui_backend.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/internal/font_face.h"

#include <bit>

namespace engine {
namespace {

/// In the order of `FontStyle`. The sans face has no italics, so those come from the serif one.
constexpr const char* FONT_NAMES[] = {"Quicksand Medium", "Quicksand:bold", "Vollkorn:italic", "Vollkorn:bold:italic"};

ImFont* AddFont(ImFontAtlas& a_Atlas, const char* a_Name, float a_Size)
{
    const FontFace* face = Service<FontLibrary>().Find(a_Name);
    // The default font fills the slot, which keeps the positions that `FontFor` computes correct.
    if (!face)
        return a_Atlas.AddFontDefault();

    ImFontConfig config;
    // The bytes belong to the `FontFace`, so the atlas must not free them.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 2;
    config.RasterizerMultiply = 1.25f;
    const auto bytes = face->FileBytes();
    return a_Atlas.AddFontFromMemoryTTF(const_cast<std::uint8_t*>(bytes.data()), int(bytes.size()), a_Size, &config);
}

} // namespace

ImGuiBackend::ImGuiBackend() : m_Context(ImGui::CreateContext())
{
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    for (const char* name : FONT_NAMES) {
        for (const float size : BAKED_SIZES)
            m_Fonts.push_back(AddFont(*io.Fonts, name, size));
    }

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    // Asking for the pixels builds the atlas, so every font has to be added before this.
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    m_FontTexture = std::make_shared<Texture>(width, height, TextureFormat::Alpha8);
    std::copy_n(coverage, width * height, m_FontTexture->Bytes().begin());
    m_FontTexture->Apply();

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.WindowMinSize = {1, 1};
}

ImGuiBackend::~ImGuiBackend() { ImGui::DestroyContext(m_Context); }

ImFont& ImGuiBackend::FontFor(const GuiStyle& a_Style) const
{
    // Sizes up to 16 use the first baked size and larger ones the second. Style 2 at size 20 gives
    // 2 * 2 + 1, font 5, matching the loops in the constructor.
    const std::size_t size = a_Style.fontSize > BAKED_SIZES.front() ? 1 : 0;
    return *m_Fonts.at(std::size_t(a_Style.fontStyle) * BAKED_SIZES.size() + size);
}

void ImGuiBackend::NewFrame()
{
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {float(Screen::Width()), float(Screen::Height())};
    // ImGui needs a time step above zero, even in a frame where no time has passed.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 0.001f);
    // On a screen 1080 high, a pointer at y 100 is passed as 980.
    io.MousePos = {Input::MousePosition().x, io.DisplaySize.y - Input::MousePosition().y};
    io.MouseDown[0] = Input::Pointer().held;
    ImGui::NewFrame();
}

DrawList ImGuiBackend::BuildDrawList() const
{
    const ImDrawData& data = *ImGui::GetDrawData();
    const float height = data.DisplaySize.y;

    DrawList list;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const ImDrawList* source : std::span(data.CmdLists, std::size_t(data.CmdListsCount))) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            vertices.clear();
            indices.clear();
            // Each index gets a vertex of its own, so a quad of 6 indices becomes 6 vertices
            // numbered 0 to 5. The result no longer depends on the source's shared buffers or
            // offsets.
            for (const ImDrawIdx index : std::span(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& vertex = source->VtxBuffer[int(command.VtxOffset + index)];
                indices.push_back(std::uint32_t(vertices.size()));
                vertices.push_back({{vertex.pos.x, height - vertex.pos.y, 0},
                                    {vertex.uv.x, vertex.uv.y},
                                    std::bit_cast<Color32>(vertex.col)});
            }
            const ImVec4& clip = command.ClipRect;
            // The clip holds left, top, right and bottom. At height 1080, a span from 100 to 300
            // becomes 780 to 980, so the old bottom gives the lower corner.
            const Rect scissor = Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y});
            list.Add({m_FontTexture, nullptr, scissor}, vertices, indices);
        }
    }
    return list;
}

} // namespace engine
