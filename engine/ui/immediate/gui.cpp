#include "engine/ui/immediate/gui.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/ui/internal/imgui_backend.h"

#include <bit>
#include <cctype>

namespace engine {
namespace {

constexpr float CORNER_RADIUS = 4;
constexpr float DISABLED_ALPHA = 0.45f;

struct OpenWindow {
    Rect rect;
    float layoutY = 0;
    int buttonCount = 0;
    bool isDraggable = false;
};

struct GuiState {
    GuiSkin defaultSkin;
    Ref<GuiSkin> skin;
    bool enabled = true;
    bool inPass = false;

    /// Dear ImGui is started, and given a frame, only when something is drawn.
    bool hasFrame = false;
    std::optional<OpenWindow> window;
    std::vector<GuiItem> items;
    std::vector<GuiItem> lastItems;
};

GuiState& BeginDrawing()
{
    GuiState& state = Service<GuiState>();
    if (!state.inPass)
        throw std::logic_error("The immediate-mode GUI can only be drawn in OnGui.");
    if (!std::exchange(state.hasFrame, true))
        Service<ImGuiBackend>().NewFrame();
    return state;
}

OpenWindow& RequireWindow()
{
    GuiState& state = BeginDrawing();
    if (!state.window)
        throw std::logic_error("This immediate-mode control must be inside a window.");
    return *state.window;
}

ImVec2 ToIm(Vector2 a_Vector) { return {a_Vector.x, a_Vector.y}; }

ImU32 ToIm(Color a_Color)
{
    return std::bit_cast<ImU32>(Color32::From(a_Color * Color{1, 1, 1, Gui::IsEnabled() ? 1 : DISABLED_ALPHA}));
}

/// Takes a colour tag off both ends of the text, and answers its colour.
std::optional<Color> TakeColorTag(std::string_view& a_Text)
{
    static constexpr std::pair<std::string_view, Color> TAGS[] = {{"<color=red>", Color::Hex(0xFF5A4F)},
                                                                  {"<color=yellow>", Color::Hex(0xFFD84F)},
                                                                  {"<color=green>", Color::Hex(0x6FD86A)}};
    constexpr std::string_view END_TAG = "</color>";
    const auto matches = [](std::string_view a_Part, std::string_view a_Tag) {
        return std::ranges::equal(a_Part, a_Tag, {},
                                  [](unsigned char a_Letter) { return char(std::tolower(a_Letter)); });
    };
    for (const auto& [tag, color] : TAGS) {
        if (a_Text.size() >= tag.size() + END_TAG.size() && matches(a_Text.substr(0, tag.size()), tag) &&
            matches(a_Text.substr(a_Text.size() - END_TAG.size()), END_TAG)) {
            a_Text = a_Text.substr(tag.size(), a_Text.size() - tag.size() - END_TAG.size());
            return color;
        }
    }
    return std::nullopt;
}

float WrapWidth(const GuiStyle& a_Style, float a_Width)
{
    return std::max(a_Width - a_Style.padding.left - a_Style.padding.right, 1.0f);
}

Vector2 MeasureText(const GuiStyle& a_Style, std::string_view a_Text, float a_Width)
{
    const std::string text(a_Text);
    const ImVec2 size = Service<ImGuiBackend>().FontFor(a_Style).CalcTextSizeA(
        a_Style.fontSize, INFINITE, WrapWidth(a_Style, a_Width), text.c_str());
    return {size.x, size.y};
}

Rect OnScreen(const Rect& a_Rect)
{
    const GuiState& state = BeginDrawing();
    const Vector2 origin = state.window ? state.window->rect.Min() : Vector2{};
    return {origin.x + a_Rect.x, origin.y + a_Rect.y, a_Rect.width, a_Rect.height};
}

void DrawItem(GuiItem::Kind a_Kind, const Rect& a_Screen, std::string_view a_Text, const GuiStyle& a_Style)
{
    GuiState& state = BeginDrawing();
    const Color color = TakeColorTag(a_Text).value_or(a_Style.textColor);
    const GuiItem& item = state.items.emplace_back(GuiItem{a_Kind, std::string(a_Text), a_Screen, state.enabled});

    ImDrawList& target = state.window ? *ImGui::GetWindowDrawList() : *ImGui::GetBackgroundDrawList();
    target.AddRectFilled(ToIm(a_Screen.Min()), ToIm(a_Screen.Max()), ToIm(a_Style.background), CORNER_RADIUS);

    Vector2 pen = a_Screen.Min() + Vector2{a_Style.padding.left, a_Style.padding.top};
    if (a_Style.centred)
        pen = a_Screen.Centre() - MeasureText(a_Style, a_Text, a_Screen.width) / 2;
    if (a_Kind == GuiItem::Kind::Window)
        pen.y = a_Screen.y + (a_Style.padding.top - a_Style.fontSize) / 2;
    const ImVec4 edges{a_Screen.x, a_Screen.y, a_Screen.Max().x, a_Screen.Max().y};
    target.AddText(&Service<ImGuiBackend>().FontFor(a_Style), a_Style.fontSize, ToIm(pen), ToIm(color),
                   item.text.c_str(), nullptr, WrapWidth(a_Style, a_Screen.width),
                   a_Style.clipsText ? &edges : nullptr);
}

Rect TakeRow(const GuiStyle& a_Style, std::string_view a_Text, std::optional<float> a_Height)
{
    OpenWindow& window = RequireWindow();
    const Rect row{Gui::Skin().m_Window.padding.left, window.layoutY, Gui::LayoutWidth(),
                   a_Height ? *a_Height : a_Style.CalcHeight(a_Text, Gui::LayoutWidth())};
    window.layoutY += row.height + a_Style.margin.bottom;
    return row;
}

/// Answers the window as it is at its end, moved by any drag.
OpenWindow RunWindow(int a_Id, const Rect& a_Rect, const Gui::WindowContents& a_Contents, std::string_view a_Title)
{
    GuiState& state = BeginDrawing();
    if (state.window)
        throw std::logic_error("Immediate-mode windows cannot be nested.");

    ImGui::SetNextWindowPos(ToIm(a_Rect.Min()));
    ImGui::SetNextWindowSize(ToIm(a_Rect.Size()));
    ImGui::Begin(fmt::format("##{}", a_Id).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
    state.window = OpenWindow{a_Rect, Gui::Skin().m_Window.padding.top};
    DrawItem(GuiItem::Kind::Window, a_Rect, a_Title, Gui::Skin().m_Window);
    Guarded(nullptr, [&] { a_Contents(a_Id); });
    OpenWindow window = *std::exchange(state.window, std::nullopt);

    // Coming last, this gets only the presses that no button has taken.
    if (window.isDraggable && a_Rect.width > 0 && a_Rect.height > 0) {
        ImGui::SetCursorScreenPos(ToIm(a_Rect.Min()));
        ImGui::InvisibleButton("drag", ToIm(a_Rect.Size()));
        if (ImGui::IsItemActive() && !ImGui::IsItemActivated()) {
            window.rect.x += ImGui::GetIO().MouseDelta.x;
            window.rect.y += ImGui::GetIO().MouseDelta.y;
        }
    }
    ImGui::End();
    return window;
}

} // namespace

float GuiStyle::CalcHeight(std::string_view a_Text, float a_Width) const
{
    TakeColorTag(a_Text);
    return MeasureText(*this, a_Text, a_Width).y + padding.top + padding.bottom;
}

GuiStyle& GuiSkin::GetStyle(std::string_view a_Name)
{
    const std::pair<std::string_view, GuiStyle*> styles[] = {
        {"Label", &m_Label}, {"Box", &m_Box}, {"Button", &m_Button}, {"Window", &m_Window}};
    for (const auto& [name, style] : styles) {
        if (name == a_Name)
            return *style;
    }
    throw std::invalid_argument(fmt::format("A GUI skin has no style \"{}\".", a_Name));
}

Rect Gui::Window(int a_Id, const Rect& a_Rect, const WindowContents& a_Contents, std::string_view a_Title)
{
    return RunWindow(a_Id, a_Rect, a_Contents, a_Title).rect;
}

Rect Gui::LayoutWindow(int a_Id, const Rect& a_Rect, const WindowContents& a_Contents, std::string_view a_Title)
{
    OpenWindow window = RunWindow(a_Id, a_Rect, a_Contents, a_Title);
    window.rect.height = std::max(window.rect.height, window.layoutY + Skin().m_Window.padding.bottom);
    return window.rect;
}

void Gui::DragWindow() { RequireWindow().isDraggable = true; }

void Gui::Label(const Rect& a_Rect, std::string_view a_Text, const GuiStyle* a_Style)
{
    DrawItem(GuiItem::Kind::Label, OnScreen(a_Rect), a_Text, a_Style ? *a_Style : Skin().m_Label);
}

void Gui::Box(const Rect& a_Rect, std::string_view a_Text, const GuiStyle* a_Style)
{
    DrawItem(GuiItem::Kind::Box, OnScreen(a_Rect), a_Text, a_Style ? *a_Style : Skin().m_Box);
}

bool Gui::Button(const Rect& a_Rect, std::string_view a_Text)
{
    const int number = RequireWindow().buttonCount++;
    const Rect screen = OnScreen(a_Rect);
    GuiStyle style = Skin().m_Button;
    bool clicked = false;
    if (IsEnabled() && screen.width > 0 && screen.height > 0) {
        ImGui::SetCursorScreenPos(ToIm(screen.Min()));
        clicked = ImGui::InvisibleButton(std::to_string(number).c_str(), ToIm(screen.Size()));
        if (ImGui::IsItemHovered())
            style.background = style.background.Shaded(ImGui::IsItemActive() ? 0.8f : 1.25f);
    }
    DrawItem(GuiItem::Kind::Button, screen, a_Text, style);
    return clicked;
}

void Gui::LayoutLabel(std::string_view a_Text, std::optional<float> a_Height)
{
    Label(TakeRow(Skin().m_Label, a_Text, a_Height), a_Text);
}

bool Gui::LayoutButton(std::string_view a_Text, std::optional<float> a_Height)
{
    return Button(TakeRow(Skin().m_Button, a_Text, a_Height), a_Text);
}

float Gui::LayoutWidth() { return WrapWidth(Skin().m_Window, RequireWindow().rect.width); }

GuiSkin& Gui::Skin()
{
    GuiState& state = Service<GuiState>();
    return state.skin ? *state.skin : state.defaultSkin;
}

void Gui::SetSkin(GuiSkin* a_Skin) { Service<GuiState>().skin = a_Skin; }

bool Gui::IsEnabled() { return Service<GuiState>().enabled; }

void Gui::SetEnabled(bool a_Enabled) { Service<GuiState>().enabled = a_Enabled; }

bool Gui::IsPointerOverWindow() { return IsOverWindow(Input::MousePosition()); }

bool Gui::IsOverWindow(Vector2 a_ScreenPoint)
{
    const Vector2 pointer{a_ScreenPoint.x, float(Screen::Height()) - a_ScreenPoint.y};
    return std::ranges::any_of(LastPass(), [&](const GuiItem& a_Item) {
        return a_Item.kind == GuiItem::Kind::Window && a_Item.rect.Contains(pointer);
    });
}

std::span<const GuiItem> Gui::LastPass() { return Service<GuiState>().lastItems; }

void Gui::BeginPass()
{
    GuiState& state = Service<GuiState>();
    state.skin = nullptr;
    state.enabled = true;
    state.inPass = true;
    state.hasFrame = false;
}

void Gui::EndPass()
{
    GuiState& state = Service<GuiState>();

    // One more frame after the last that drew lets Dear ImGui see the button come up.
    if (!state.lastItems.empty())
        BeginDrawing();
    state.inPass = false;
    state.lastItems = std::exchange(state.items, {});
    if (state.hasFrame)
        ImGui::Render();
}

void Gui::Draw(std::vector<DrawList>& a_Lists)
{
    if (!LastPass().empty())
        a_Lists.push_back(Service<ImGuiBackend>().BuildDrawList());
}

} // namespace engine
