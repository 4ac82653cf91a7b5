/*
 * Decides at the moment of enabling which of two sides stays in play: an object or its alternate,
 * or one set of components or the other. Both classes pass their own split screen query through
 * the shared check, then show the winning side and disable or destroy the losing one as the two
 * flags ask.
 */
#include "framework/core/components/platform_switches.h"

#include "engine/core/per_run.h"

namespace QNT {

using namespace engine;

namespace {

// The parameter only makes a distinct type for each switch, so that each gets its own slot in
// PerRun and assigning one query leaves the other alone.
template <class TSwitch> struct Registration {
    PlatformSwitch::SplitScreenQuery m_IsInSplitScreenMode;
};

} // namespace

bool PlatformSwitch::IsHiddenBy(const SplitScreenQuery& a_Query) const
{
    try {
        // The flag is tested first, so the query runs only for a switch that cares about split
        // screen.
        return m_HideOnSplitScreen && a_Query && a_Query();
    } catch (const std::exception&) {
        return false;
    }
}

PlatformSwitch::SplitScreenQuery& DisableObject::IsInSplitScreenMode()
{
    return PerRun<Registration<DisableObject>>().m_IsInSplitScreenMode;
}

void DisableObject::HideOrDestroyObject()
{
    // The alternate is shown before this object goes, and with both flags off the two stay visible
    // together.
    if (m_AlternateObject)
        m_AlternateObject->SetActive(true);
    if (m_Disable)
        GetObject().SetActive(false);
    if (m_Destroy)
        Destroy(GetObject());
}

void DisableObject::OnEnabled()
{
    if (m_HideOnAndroid || ShouldHideOnSplitScreen())
        HideOrDestroyObject();
    else if (m_AlternateObject && m_Destroy)
        Destroy(*m_AlternateObject);
}

PlatformSwitch::SplitScreenQuery& PlatformComponentStateHandler::IsInSplitScreenMode()
{
    return PerRun<Registration<PlatformComponentStateHandler>>().m_IsInSplitScreenMode;
}

void PlatformComponentStateHandler::DisableAndSwitchToAlternateBehaviours()
{
    EnableAlternateBehaviours();
    DisableOrDestroyPrimaryBehaviours();
}

void PlatformComponentStateHandler::EnableAlternateBehaviours()
{
    for (const Ref<Component>& behaviour : Behaviours(m_AlternateBehaviours)) {
        if (behaviour)
            behaviour->SetEnabled(true);
    }
}

void PlatformComponentStateHandler::OnEnabled()
{
    if (m_HideOnAndroid && ShouldHideOnSplitScreen())
        DisableAndSwitchToAlternateBehaviours();
    else
        DisableOrDestroyAlternateBehaviours();
}

void PlatformComponentStateHandler::DisableOrDestroy(Behaviours& a_Behaviours)
{
    if (!m_Disable && !m_Destroy)
        return;
    // Walks a copy, since disabling or destroying a component can run code that changes the list
    // itself.
    for (const Ref<Component>& behaviour : Behaviours(a_Behaviours)) {
        if (behaviour && m_Disable)
            behaviour->SetEnabled(false);
        if (behaviour && m_Destroy)
            Destroy(*behaviour);
    }
    // Drops the references that are empty by now, so that later passes do not meet them again.
    std::erase_if(a_Behaviours, [](const Ref<Component>& a_Behaviour) { return !a_Behaviour; });
}

} // namespace QNT
