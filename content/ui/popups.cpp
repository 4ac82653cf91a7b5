/*
 * Registers three popup screens under their resource paths. Each gets a template that builds a
 * canvas, with a backdrop first and then the contents from a fill function of its own, and the
 * fill function ties the texts and buttons it makes to the fields of the popup's canvas component.
 */
#include "content/ui/popups.h"

#include "content/ui/widgets.h"
#include "engine/scene/resources.h"
#include "framework/event_system/popups/popup_canvases.h"
#include "framework/event_system/popups/popup_screens.h"

using namespace engine;
using namespace QNT::EventSystem;

namespace content {
namespace {

// `TCanvas` is deduced from the fill function, so a call names only the screen's type.
template <class TScreen, class TCanvas>
void AddPopup(ResourceTable& a_Table, const char* a_Path, void (*a_Fill)(TCanvas&))
{
    // Both lambdas copy the function pointer, as they outlive this call.
    a_Table.Add<TScreen>(a_Path, [a_Fill](TScreen& a_Screen) {
        a_Screen.m_UIScreen = Template(a_Screen.Name(), [a_Fill, screen = Ref(a_Screen)](SceneObject& a_Root) {
            AddBackdrop(MakeScreenCanvas(a_Root, theme::DIALOG));
            TCanvas& canvas = a_Root.AddComponent<TCanvas>();
            // Set before the filling, so that a fill function receives a canvas that knows its
            // screen.
            canvas.m_screenObject = screen;
            a_Fill(canvas);
        });
    });
}

void BuildPopupButton(SceneObject& a_Root)
{
    Button& button = MakeButton(a_Root, {.term = "common.continue", .focus = Focus::Default, .onPaper = true});
    // The search for the text works only after `MakeButton` has made the caption.
    button.GetObject().AddComponent<qntEventUI_PopupButton>().m_textField = a_Root.GetComponentInChildren<Text>();
}

void FillButtonPopup(qntEventUI_PopupButtonCanvas& a_Canvas)
{
    const Dialog dialog = AddDialog(a_Canvas.GetObject(), "Dialog", {}, {});
    a_Canvas.m_headerTextField = dialog.heading;
    a_Canvas.m_messageTextField = dialog.message;
    a_Canvas.m_buttonLayoutGroup = dialog.buttons.RequireComponent<LayoutGroup>();
    // The choice sits inside the layout group as a template, and the canvas holds its button
    // component.
    a_Canvas.m_button =
        dialog.buttons.AddChild(Template("Choice", BuildPopupButton)).RequireComponent<qntEventUI_PopupButton>();
}

Text& AddWaitPanel(SceneObject& a_Canvas, const std::string& a_Term)
{
    SceneObject& panel = AddPanel(a_Canvas, "Panel", Placement::Sized({520, 200}));
    AddIcon(panel, Icon::Wave, Placement::At(Anchor::TOP, {0, -28}, {64, 64}), theme::CORAL);
    // The icon ends at 28 + 64 = 92 from the top, so the text starts at 100 and has 80 of the
    // panel's 200 units.
    return AddText(panel, a_Term, Placement::Fill(28, 20, 28, 100), theme::BODY);
}

void FillWaitPopup(qntEventUI_PopupWaitCanvas& a_Canvas) { AddWaitPanel(a_Canvas.GetObject(), "common.wait"); }

void FillMessagePopup(qntEventUI_PopupWaitMessageCanvas& a_Canvas)
{
    // Kept in the canvas, unlike the text of the plain wait popup, because this message is given
    // later.
    a_Canvas.m_messageField = AddWaitPanel(a_Canvas.GetObject(), {});
}

} // namespace

void AddPopups(ResourceTable& a_Table)
{
    AddPopup<qntEventUI_PopupButtonScreenObject>(a_Table, "Popups/Dialog", FillButtonPopup);
    AddPopup<qntEventUI_PopupWaitScreenObject>(a_Table, "Popups/Wait", FillWaitPopup);
    AddPopup<qntEventUI_PopupWaitMessageScreenObject>(a_Table, "Popups/WaitMessage", FillMessagePopup);
}

} // namespace content
