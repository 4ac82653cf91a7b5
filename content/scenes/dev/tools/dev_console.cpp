/*
 * Shows the log window, a control window and the subtitles together, and supplies the skin for the
 * console. On start the component places the log, fills the control window with buttons and speaks
 * the first lines. The buttons call back into the component or change the style of the subtitles.
 * The skin is a separate resource, registered under the name that the console manager defines.
 */
#include "content/scenes/dev/tools/dev_stage.h"
#include "content/scenes/dev/tools/dev_tools.h"
#include "content/ui/theme.h"
#include "engine/scene/resources.h"
#include "framework/dev_tools/console/qnt_console.h"
#include "framework/dev_tools/console/qnt_control_window.h"
#include "framework/dev_tools/console/qnt_log_window.h"
#include "framework/dev_tools/qnt_debug.h"
#include "framework/dev_tools/subtitles/qnt_subtitles.h"

using namespace engine;
using namespace QNT;
using namespace QNT::Subtitles;

namespace content {
namespace {

class ConsoleShowcase : public Component {
    void OnStart() override
    {
        // Its usual place is the subtitles' too.
        qntLogWindow& log = qntDebug::LogWindow();
        log.WindowPosition = ConsolePosition::TOP_RIGHT;
        log.DisableCustomRect();
        // A time of -1 keeps the line, where `PrintLine` gives its lines five seconds.
        log.Print("This line stays. Drag a window by any part that is no button.", -1, FontStyle::Bold);

        // The window is made here and not with the component, so this has to come before
        // `AddStyleButton` and `Speak`, which both use it.
        qntControlWindow& window = m_Window.emplace("Console", ConsolePosition::TOP_LEFT, 0);
        window.AddHeader("Log", true, 1);
        window.AddButton({*this, &ConsoleShowcase::PrintLine}, "Print a line for five seconds", true, 1.2f);
        window.AddHeader("Subtitles", true, 1);
        window.AddButton({*this, &ConsoleShowcase::Speak}, "Speak", true, 1.2f);
        AddStyleButton("Plain, from the top", SubtitleBoxSetup::SUBTITLES_ONLY, SubtitlePosition::TOP);
        AddStyleButton("Boxed, from the top", SubtitleBoxSetup::SUBTITLES_WITH_BACKGROUND, SubtitlePosition::TOP);
        AddStyleButton("In a window, from below", SubtitleBoxSetup::BACKGROUND_WINDOW_ONLY, SubtitlePosition::BOTTOM);
        window.AddButton(window.CloseAction(), "Close Menu", true, 1.5f);

        // Sets the style before the first subtitle. `Speak` comes last because it disables a
        // button that must exist by then.
        qntSubtitles::SetBackgroundDrawMethod(SubtitleBoxSetup::SUBTITLES_WITH_BACKGROUND);
        Speak();
    }

    void AddStyleButton(std::string a_Text, SubtitleBoxSetup a_Setup, SubtitlePosition a_Position)
    {
        // The setup and position are copied into the action, which runs long after this call has
        // returned.
        m_Window->AddButton([=] { qntSubtitles::SetBackgroundDrawMethod(a_Setup, a_Position); }, a_Text, true, 1.2f);
    }

    void PrintLine() { qntDebug::LogWindow().Print(fmt::format("Line {}", ++m_Lines), 5, FontStyle::Italic); }

    /// The button is disabled until the last line has gone.
    void Speak()
    {
        // An action made from the same object and method as the "Speak" button's identifies that
        // button to the window.
        const qntControlWindow::Action speak{*this, &ConsoleShowcase::Speak};
        m_Window->SetButtonState(speak, false);
        qntSubtitles::ShowSubtitle("The tide is turning, Mr Ombry.");
        // Only the second subtitle carries the callback, so the button stays disabled through
        // both. The callback keeps its own copy of the action.
        qntSubtitles::ShowSubtitle("Shall we go and see what it has left us?", 5,
                                   {*this, [this, speak] { m_Window->SetButtonState(speak, true); }});
    }

    std::optional<qntControlWindow> m_Window;
    int m_Lines = 0;
};

} // namespace

void BuildDevConsole(SceneBuilder& a_Scene)
{
    AddDevStage(a_Scene);
    a_Scene.Add<ConsoleShowcase>("Showcase");
}

void AddConsoleSkin(ResourceTable& a_Table)
{
    // The window and its labels share one text colour, so that both can be read on the dark
    // background.
    a_Table.Add<GuiSkin>(qntConsoleManager::SKIN_RESOURCE, [](GuiSkin& a_Skin) {
        a_Skin.m_Window.background = theme::INK.WithAlpha(0.94f);
        a_Skin.m_Window.textColor = a_Skin.m_Label.textColor = theme::PAPER;
        a_Skin.m_Button.background = theme::FAINT_INK;
        a_Skin.m_Button.padding = {2, 2, 3, 3};
        a_Skin.m_Button.fontSize = 14;
    });
}

} // namespace content
