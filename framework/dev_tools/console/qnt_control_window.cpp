/*
 * Runs a console window that stacks buttons and headers in the order they were added. Construction
 * registers the window, so it is drawn from then on, and subscribes it to scene changes, which can
 * drop the controls that are not persistent. A button is identified by its action and a header by
 * its text, so adding either again answers the index of the one that is there. Drawing also closes
 * a window that has nothing left to offer; `InitWindow` opens it again with its controls kept.
 */
#include "framework/dev_tools/console/qnt_control_window.h"

#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/immediate/gui.h"
#include "framework/core/application/qnt_build_tool_config.h"

using namespace engine;

namespace QNT {
namespace {

/// Scene changes before this game time are part of booting, and drop no controls.
constexpr float START_UP_SECONDS = 2;

} // namespace

void qntControlWindow::BaseControl::Draw()
{
    Gui::SetEnabled(m_IsEnabled);
    DrawControl();
    // Restored so that a disabled control does not disable those drawn after it.
    Gui::SetEnabled(true);
}

qntControlWindow::ControlButton::ControlButton(Action a_Action, std::string a_Text, bool a_Persist,
                                               float a_SizePercentage)
    : BaseControl(a_Persist, a_SizePercentage), m_MethodToInvoke(std::move(a_Action)), m_buttonText(std::move(a_Text))
{
}

void qntControlWindow::ControlButton::DrawControl()
{
    // Measured on each draw, as the caption may wrap differently at another width. A height of 20
    // with a size of 1.5 gives 30.
    const float height = Gui::Skin().m_Button.CalcHeight(m_buttonText, Gui::LayoutWidth());
    if (Gui::LayoutButton(m_buttonText, height * m_sizePercentage) && m_MethodToInvoke)
        m_MethodToInvoke();
}

qntControlWindow::ControlHeader::ControlHeader(std::string a_Text, bool a_Persist, float a_SizePercentage)
    : BaseControl(a_Persist, a_SizePercentage), m_headerText(std::move(a_Text))
{
}

void qntControlWindow::ControlHeader::DrawControl()
{
    Gui::LayoutLabel(m_headerText, Gui::Skin().m_Label.CalcHeight(m_headerText, Gui::LayoutWidth()) * m_sizePercentage);
}

qntControlWindow::SceneLabel::SceneLabel(const Scene& a_Scene) : name(a_Scene.Name()), buildIndex(a_Scene.BuildIndex())
{
}

qntControlWindow::qntControlWindow(std::string a_Title, ConsolePosition a_Position, int a_Index)
    : m_windowIdx(a_Index), m_controlWindowTitle(std::move(a_Title)), m_activeScene(SceneManager::ActiveScene())
{
    // Has to precede `InitWindow`, which derives the rectangle from it; otherwise the window would
    // open at the default TOP_RIGHT.
    WindowPosition = a_Position;
    InitWindow();
    SceneManager::OnActiveSceneChanged().Subscribe(*this, &qntControlWindow::OnSceneChange);
}

void qntControlWindow::Dispose()
{
    // Undoes the subscription made in the constructor.
    SceneManager::OnActiveSceneChanged().Unsubscribe(*this, &qntControlWindow::OnSceneChange);
}

void qntControlWindow::OnSceneChange(Scene* a_Previous, Scene& a_Next)
{
    // The change may come without a previous scene; the label kept from the last change then
    // stands in. It must be read before the next line replaces it.
    const SceneLabel previous = a_Previous ? SceneLabel(*a_Previous) : m_activeScene;
    m_activeScene = SceneLabel(a_Next);
    Log::Warning(
        fmt::format("[qntControlWindow] Active Scene Changed: [{} Index: {}] is current and [{} Index: {}] is next",
                    previous.name, previous.buildIndex, a_Next.Name(), a_Next.BuildIndex()));
    // Controls are dropped only on leaving the scene before the main menu, and only after
    // start-up: the same change at 1.5 seconds keeps them all.
    if (Time::Now() > START_UP_SECONDS && previous.name == qntBuildToolConfig::Instance().ScenePreMainMenu()) {
        Log::Warning("[qntControlWindow] Removing non persistent cheats...");
        std::erase_if(m_controls, [](const auto& a_Control) { return RemoveNonPersistentControls(*a_Control); });
    }
}

// Headers fail the cast and are passed over. Answers the end of the list when no button has the
// action.
qntControlWindow::Controls::iterator qntControlWindow::FindButton(const Action& a_Action)
{
    return std::ranges::find_if(m_controls, [&](const auto& a_Control) {
        const auto* button = dynamic_cast<const ControlButton*>(a_Control.get());
        return button && button->ContainsAction(a_Action);
    });
}

int qntControlWindow::AddButton(Action a_Action, std::string a_Text, bool a_IsPersistent, float a_SizePercentage)
{
    auto button = FindButton(a_Action);
    if (button == m_controls.end()) {
        // Inserting at the end appends. The result is assigned back because growing the list may
        // invalidate the old iterator.
        button = m_controls.insert(button, std::make_shared<ControlButton>(std::move(a_Action), std::move(a_Text),
                                                                           a_IsPersistent, a_SizePercentage));
    }
    // A position, not a lasting id: removing an earlier control shifts it down by one. For a known
    // action the new text, persistence and size are ignored.
    return int(button - m_controls.begin());
}

int qntControlWindow::AddHeader(std::string a_Text, bool a_IsPersistent, float a_SizePercentage)
{
    auto header = std::ranges::find_if(m_controls, [&](const auto& a_Control) {
        const auto* other = dynamic_cast<const ControlHeader*>(a_Control.get());
        // The text must match exactly. Buttons with the same caption do not count.
        return other && other->Header() == a_Text;
    });
    if (header == m_controls.end()) {
        header = m_controls.insert(
            header, std::make_shared<ControlHeader>(std::move(a_Text), a_IsPersistent, a_SizePercentage));
    }
    return int(header - m_controls.begin());
}

void qntControlWindow::RemoveButton(const Action& a_Action)
{
    // An unknown action is ignored silently, unlike a bad index in `RemoveControlAt`.
    if (const auto button = FindButton(a_Action); button != m_controls.end())
        m_controls.erase(button);
}

void qntControlWindow::SetButtonState(const Action& a_Action, bool a_State)
{
    if (const auto button = FindButton(a_Action); button != m_controls.end())
        (*button)->SetControlEnabled(a_State);
}

void qntControlWindow::RemoveControlAt(int a_Index)
{
    if (GetControlAt(a_Index))
        m_controls.erase(m_controls.begin() + a_Index);
    else
        Log::Error(fmt::format("[qntControlWindow] There is no control at index [{}] to remove", a_Index));
}

qntControlWindow::BaseControl* qntControlWindow::GetControlAt(int a_Index) const
{
    // Null for a negative index or one past the end, which `RemoveControlAt` uses as its range
    // check.
    return a_Index >= 0 && a_Index < std::ssize(m_controls) ? m_controls[a_Index].get() : nullptr;
}

Rect qntControlWindow::DrawWindow(Rect a_Rect)
{
    return Gui::LayoutWindow(WindowID(), a_Rect, std::bind_front(&qntControlWindow::DrawControls, this),
                             m_controlWindowTitle);
}

// The copy made below shares ownership of the controls, so a button whose action removes it stays
// alive until that action returns.
void qntControlWindow::DrawControls(int)
{
    // The close button alone does not count as content. Shutting down only unregisters the window,
    // so this pass still draws to its end.
    if (m_controls.empty() || (m_controls.size() == 1 && FindButton(CloseAction()) != m_controls.end()))
        ShutDown();

    // A button's action may change the list.
    for (const auto& control : Controls(m_controls))
        control->Draw();
    // Comes last, so that the controls get the pointer before the dragging does.
    Gui::DragWindow();
}

} // namespace QNT
