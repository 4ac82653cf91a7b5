#pragma once

#include "engine/scene/data_asset.h"
#include "engine/scene/template.h"
#include "game/shell/transitions/transition_manager.h"

#include <map>

namespace engine {
class AnimationClip;
}

namespace Corvel::SceneTransitions {

/// Where a hotspot or a button leads, and how.
class SceneTransitionInfo : public engine::DataAsset {
public:
    using Clip = std::shared_ptr<const engine::AnimationClip>;

    std::string m_SceneName;
    /// Only carried: every transition uses the default loading screen.
    engine::Template m_transitionLoadingScreen;
    /// Played by the boy before the scene changes.
    Clip m_transitionAnimationClip;
    Clip m_transitionReturnAnimationClip;
    SceneTransitions::TransitionType m_transitionType = SceneTransitions::TransitionType::Push;

    const std::string& SceneName() const { return m_SceneName; }
    const engine::Template& LoadingScreen() const { return m_transitionLoadingScreen; }
    const Clip& TransitionAnimation() const { return m_transitionAnimationClip; }
    const Clip& ReturnAnimation() const { return m_transitionReturnAnimationClip; }
    SceneTransitions::TransitionType TransitionType() const { return m_transitionType; }
};

/// For each scene, a scene to go to in its place and the loading screen to show on the way.
class OverrideSceneTransitionList : public engine::DataAsset {
public:
    using Table = std::map<std::string, std::pair<std::string, engine::Template>>;

    Table m_SceneTransitionsDictionary;

    const Table& SceneTransitionReference() const { return m_SceneTransitionsDictionary; }
};

} // namespace Corvel::SceneTransitions
