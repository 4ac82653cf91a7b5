#pragma once

#include "engine/core/delegate.h"
#include "framework/event_system/screens/screen_tree.h"

#include <functional>
#include <string>

namespace engine {
class Camera;
class Scene;
} // namespace engine

namespace QNT::EventSystem {

class ImmediateGUIHook;
struct PopupButton;

/// Keeps the open screens in a tree of parents and children, and in a list that decides their layering.
/// Both start afresh whenever the active scene changes.
class qntEventUIManager {
public:
    /// Start-up hook, before the first scene: finds the screen and popup assets among the resources.
    static void InitialiseSceneObjectLoading();

    /// Forgets the open screens, and opens the root screens that the new scene admits.
    static void OnSceneChange(engine::Scene* a_Previous, engine::Scene& a_Next);

    /// For the screens themselves. One whose parent is not open is listed but stays outside the tree.
    static void AddSceen(qntEventUI_Screen& a_Screen, const qntEventUI_Screen* a_Parent);
    static void RemoveScreen(const qntEventUI_Screen& a_Screen);

    /// The main camera at the last change of scene; null when there was none.
    static engine::Camera* MainCamera();
    static const UI& RootUI();

    /// Oldest first, which is back to front.
    static const std::vector<engine::Ref<qntEventUI_Screen>>& OpenScreens();

    // Each popup is shown by the first asset of its kind or, where there is none, by `MessageDialogGUI`.
    // The forms without a delay answer the action that closes the popup.

    static void OpenButtonDialog(const std::string& a_Header, const std::string& a_Message,
                                 const std::vector<PopupButton>& a_Buttons);
    static void OpenWaitDialog(float a_Delay);
    [[nodiscard]] static std::function<void()> OpenWaitDialog();
    static void OpenWaitMessageDialog(const std::string& a_Message, float a_Delay);
    [[nodiscard]] static std::function<void()> OpenWaitMessageDialog(const std::string& a_Message);

    /// Made on first use, and kept for the run.
    static ImmediateGUIHook& GetGUIHook();
    static void UnsubscribeFromGUIHook(const engine::Delegate<void()>& a_Action);

private:
    static void FindPopupAssets();
};

} // namespace QNT::EventSystem
