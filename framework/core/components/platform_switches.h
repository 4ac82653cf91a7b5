#pragma once

#include "engine/scene/component.h"

namespace QNT {

/// What the two switches below share. Each acts whenever it is enabled. Of the platform and performance flags this
/// build reads only `m_HideOnAndroid`.
class PlatformSwitch : public engine::Component {
public:
    using SplitScreenQuery = std::function<bool()>;

    /// What happens to the side that is switched away from.
    bool m_Disable = true;
    bool m_Destroy = false;

    bool m_HideOnIOS = false;
    bool m_HideOnAndroid = false;
    bool m_HideOnShield = false;
    bool m_HideOnPC = false;
    bool m_HideOnWebPlayer = false;
    bool m_HideOnConsole = false;
    bool m_HideOnPS4 = false;
    bool m_HideOnXB1 = false;
    bool m_HideOnWiiU = false;
    bool m_HideOnSplitScreen = false;
    bool m_HideOnPerfLow = false;
    bool m_HideOnPerfStandard = false;
    bool m_HideOnPerfHigh = false;
    bool m_HideOnPerfUltra = false;

protected:
    /// A query that is missing, or that throws, counts as false.
    bool IsHiddenBy(const SplitScreenQuery& a_Query) const;
};

/// Hides its object on chosen platforms or in split screen, and shows an alternate in its place.
class DisableObject : public PlatformSwitch {
public:
    bool m_HideOnTVOS = false;
    bool m_HideOnSwitch = false;
    bool m_HideOnWindows10 = false;
    bool m_HideOnVR = false;
    bool m_HideOnPSVR = false;
    bool m_HideOnOculusVR = false;
    bool m_HideOnSteamVR = false;
    engine::Ref<engine::SceneObject> m_AlternateObject;

    /// For a game with split screen to assign.
    static SplitScreenQuery& IsInSplitScreenMode();

    bool ShouldHideOnSplitScreen() const { return IsHiddenBy(IsInSplitScreenMode()); }
    void HideOrDestroyObject();

private:
    void OnEnabled() override;
};

/// Chooses between two sets of components. The alternates win only in split screen on a chosen platform.
class PlatformComponentStateHandler : public PlatformSwitch {
public:
    using Behaviours = std::vector<engine::Ref<engine::Component>>;

    Behaviours m_PrimaryBehaviours;
    Behaviours m_AlternateBehaviours;

    /// For a game with split screen to assign.
    static SplitScreenQuery& IsInSplitScreenMode();

    bool ShouldHideOnSplitScreen() const { return IsHiddenBy(IsInSplitScreenMode()); }
    void DisableAndSwitchToAlternateBehaviours();
    void EnableAlternateBehaviours();
    void DisableOrDestroyPrimaryBehaviours() { DisableOrDestroy(m_PrimaryBehaviours); }
    void DisableOrDestroyAlternateBehaviours() { DisableOrDestroy(m_AlternateBehaviours); }

private:
    void OnEnabled() override;
    void DisableOrDestroy(Behaviours& a_Behaviours);
};

} // namespace QNT
