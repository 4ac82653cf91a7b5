#pragma once

#include "engine/core/delegate.h"
#include "framework/dev_tools/console/qnt_console_window.h"

#include <memory>
#include <vector>

namespace engine {
class Scene;
}

namespace QNT {

/// A console window with a list of buttons and headers. It shuts itself down when nothing but its own
/// close button is left.
class qntControlWindow : public qntConsoleWindow {
public:
    /// Buttons are told apart by their actions.
    using Action = engine::Delegate<void()>;

    class BaseControl {
    public:
        virtual ~BaseControl() = default;

        /// A control that is not persistent is dropped when the game leaves the pre-main-menu scene.
        bool Persistent() const { return m_persist; }
        void SetControlEnabled(bool a_State) { m_IsEnabled = a_State; }
        void Draw();

    protected:
        BaseControl(bool a_Persist, float a_SizePercentage) : m_persist(a_Persist), m_sizePercentage(a_SizePercentage)
        {
        }

        virtual void DrawControl() = 0;

        bool m_persist;
        bool m_IsEnabled = true;
        float m_sizePercentage; ///< A factor on the control's natural height.
    };

    class ControlButton : public BaseControl {
    public:
        ControlButton(Action a_Action, std::string a_Text, bool a_Persist, float a_SizePercentage = 1);

        bool ContainsAction(const Action& a_Action) const { return m_MethodToInvoke == a_Action; }

    private:
        void DrawControl() override;

        Action m_MethodToInvoke;
        std::string m_buttonText;
    };

    class ControlHeader : public BaseControl {
    public:
        ControlHeader(std::string a_Text, bool a_Persist, float a_SizePercentage = 1);

        const std::string& Header() const { return m_headerText; }

    private:
        void DrawControl() override;

        std::string m_headerText;
    };

    /// Shared, so that a control outlives a click that removes it.
    using Controls = std::vector<std::shared_ptr<BaseControl>>;

    qntControlWindow(std::string a_Title, ConsolePosition a_Position, int a_Index);

    int Index() const { return m_windowIdx; }
    const Controls& ControlList() const { return m_controls; }

    /// Both answer the control's index, which is the old one's when the action or the text is there already.
    int AddButton(Action a_Action, std::string a_Text, bool a_IsPersistent, float a_SizePercentage);
    int AddHeader(std::string a_Text, bool a_IsPersistent, float a_SizePercentage);

    void RemoveButton(const Action& a_Action);
    void SetButtonState(const Action& a_Action, bool a_State);

    /// An index out of range is a logged error.
    void RemoveControlAt(int a_Index);

    /// Null for an index out of range.
    BaseControl* GetControlAt(int a_Index) const;

    /// The action of this window's close button.
    Action CloseAction() { return {*this, &qntControlWindow::ShutDown}; }

    engine::Rect DrawWindow(engine::Rect a_Rect) override;
    void DrawControls(int a_WindowId);

    void OnSceneChange(engine::Scene* a_Previous, engine::Scene& a_Next);

    /// Whether the control is to be removed.
    static bool RemoveNonPersistentControls(const BaseControl& a_Control) { return !a_Control.Persistent(); }

    /// Stops following scene changes.
    virtual void Dispose();

private:
    struct SceneLabel {
        explicit SceneLabel(const engine::Scene& a_Scene);

        std::string name;
        int buildIndex;
    };

    Controls::iterator FindButton(const Action& a_Action);

    int m_windowIdx;
    std::string m_controlWindowTitle;
    Controls m_controls;

    /// Stands in for a previous scene that has been unloaded by the time the change is announced.
    SceneLabel m_activeScene;
};

} // namespace QNT
