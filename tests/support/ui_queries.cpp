/*
 * Reads the engine's live state to tell a test what a player could see or use, and keeps nothing
 * between calls. Control lookups go through FindControl to the input module's list, canvas queries
 * walk the sorted roots, and the Gui queries read the items of the last pass. An answer holds for
 * the moment of the call, so ask again after a frame.
 */
#include "tests/support/ui_queries.h"

#include "engine/core/per_run.h"
#include "engine/host/screen.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/internal/canvas_registry.h"
#include "engine/ui/internal/input_module.h"
#include "engine/ui/user_interface.h"

using namespace engine;

namespace test {

Selectable* FindControl(std::string_view a_Name)
{
    // A later namesake replaces the first match only if it accepts input. Of one disabled and two
    // enabled controls, the last enabled one wins; if all are disabled, the first stays.
    Selectable* found = nullptr;
    for (const Ref<Selectable>& control : Service<InputModule>().m_Controls) {
        if (control->Name() == a_Name && (!found || control->AcceptsInput()))
            found = control.Get();
    }
    return found;
}

bool CanUse(std::string_view a_Name)
{
    const Selectable* control = FindControl(a_Name);
    return control && control->AcceptsInput();
}

Vector2 CentreOf(std::string_view a_Name)
{
    const Selectable* control = FindControl(a_Name);
    if (!control)
        throw std::runtime_error(fmt::format("There is no active control \"{}\".", a_Name));
    return control->GetRectTransform().ScreenRect().Centre();
}

std::string SelectedName() { return UserInterface::Selected() ? UserInterface::Selected()->Name() : ""; }

std::vector<std::string> ShownTexts()
{
    std::vector<std::string> texts;
    for (const Canvas* root : Service<CanvasRegistry>().SortedRoots()) {
        for (const ShownGraphic& shown : CollectGraphics(*root)) {
            const auto* text = dynamic_cast<const Text*>(shown.graphic);
            // The alphas multiply, so either one at 0 hides the text, while 0.5 times 0.1 still
            // counts as shown.
            if (text && shown.alpha * text->ShownColor().a > 0)
                texts.push_back(text->GetText());
        }
    }
    return texts;
}

bool IsUnder(const Component& a_Component, std::string_view a_ObjectName)
{
    for (const Transform* at = &a_Component.GetTransform(); at != nullptr; at = at->Parent()) {
        if (at->GetObject().Name() == a_ObjectName)
            return true;
    }
    return false;
}

float ProgressShown()
{
    for (const Canvas* root : Service<CanvasRegistry>().SortedRoots()) {
        for (const ShownGraphic& shown : CollectGraphics(*root)) {
            const RectTransform& fill = shown.graphic->GetRectTransform();
            const RectTransform* track = fill.Parent();
            // The first visible Fill directly in a Track directly in a Progress decides: 50 wide
            // in a track of 200 gives 0.25.
            if (shown.alpha > 0 && shown.graphic->Name() == "Fill" && track && track->Name() == "Track" &&
                track->Parent() && track->Parent()->Name() == "Progress")
                return fill.Size().x / track->Size().x;
        }
    }
    return 0;
}

bool IsTextShown(std::string_view a_Words)
{
    // Part of a text is enough, and case matters.
    return std::ranges::any_of(ShownTexts(),
                               [&](const std::string& a_Text) { return a_Text.find(a_Words) != a_Text.npos; });
}

std::vector<std::string> GuiTexts()
{
    std::vector<std::string> texts;
    for (const GuiItem& item : Gui::LastPass())
        texts.push_back(item.text);
    return texts;
}

Vector2 GuiCentreOf(std::string_view a_Text)
{
    for (const GuiItem& item : Gui::LastPass()) {
        // The whole text must match, and the first match wins. Item rectangles measure y from the
        // top, so it is flipped: on a screen 80 high, 30 becomes 50.
        if (item.text == a_Text)
            return {item.rect.Centre().x, Screen::Size().y - item.rect.Centre().y};
    }
    throw std::runtime_error(fmt::format("The immediate-mode GUI shows no \"{}\".", a_Text));
}

InputMap UiInputMap()
{
    return {
        {"UIHorizontal",
         {.keys = {Key::Right},
          .negativeKeys = {Key::Left},
          .buttons = {PadButton::Right},
          .negativeButtons = {PadButton::Left}}},
        {"UIVertical",
         {.keys = {Key::Up},
          .negativeKeys = {Key::Down},
          .buttons = {PadButton::Up},
          .negativeButtons = {PadButton::Down}}},
        {"UISubmit", {.keys = {Key::Enter}, .buttons = {PadButton::South}}},
    };
}

} // namespace test
