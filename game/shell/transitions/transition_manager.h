#pragma once

#include "engine/core/event.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvel::SceneTransitions {

enum class TransitionType { Push, PopAndPush, PopAllAndPush };

/// The history of scenes, whose top is the one that is shown. Each change of it fades the loading screen in and the
/// sound out, swaps the scenes, and fades back.
///
/// An operation answers true when it has changed the stack and begun the transition. It is refused, with a line in
/// the log, while another transition runs and for a scene that is not in the build.
class TransitionManager {
public:
    static constexpr const char* LOADING_SCREEN_RESOURCE = "DefaultLoadingScreen";
    static constexpr const char* LOADING_SCREEN_SCENE = "LoadingScreen";

    struct SceneStackItem {
        std::string m_SceneName;
        bool m_DoInstantFadeIn = false;
        bool m_DoInstantFadeOut = false;
        /// Leaves the loading screen, as it is, to the next transition.
        bool m_KeepLoadingScreenScene = false;
    };

    /// Start-up hook, after the first scene, which becomes the bottom of the stack.
    static void OnApplicationStart();

    static bool Push(const std::string& a_SceneName, bool a_InstantFadeIn = false, bool a_InstantFadeOut = false,
                     bool a_KeepLoadingScreenScene = false);
    /// Goes back to the scene beneath the top. The last scene cannot be popped.
    static bool Pop(bool a_InstantFadeIn = false, bool a_InstantFadeOut = false, bool a_KeepLoadingScreenScene = false);
    static bool PopAndPush(const std::string& a_SceneName, bool a_InstantFadeIn = false, bool a_InstantFadeOut = false,
                           bool a_KeepLoadingScreenScene = false);
    static bool PopAllAndPush(const std::string& a_SceneName, bool a_InstantFadeIn = false,
                              bool a_InstantFadeOut = false, bool a_KeepLoadingScreenScene = false);

    /// The operation that `a_Type` names.
    static bool Transition(TransitionType a_Type, SceneStackItem a_Target);

    static bool IsCurrentlyLoadingScene();
    /// The loading screen hides the whole picture, during a transition or after one that kept it.
    static bool IsPictureCovered();
    static std::optional<std::string> TopStackSceneName();
    /// From the bottom to the top.
    static const std::vector<SceneStackItem>& SceneStack();

    /// Raised as a transition begins: the stack has changed, and the old scene is still loaded.
    static engine::Event<>& OnTransition();

    /// Raised once, when the running transition has ended, and then emptied, even of handlers that were added while
    /// it was being raised. A caller that was refused can try again from here.
    static engine::Event<>& OnCurrentSceneLoadingComplete();
};

} // namespace Corvel::SceneTransitions
