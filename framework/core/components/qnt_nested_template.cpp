/*
 * Fills the object with one randomly chosen template on creation, then on start clears out
 * children that do not belong. The first step records the copy in m_Instance, and the second
 * relies on that to tell it from strays.
 */
#include "framework/core/components/qnt_nested_template.h"

#include "engine/core/random.h"
#include "framework/core/extensions/transform_extensions.h"

#include <ranges>

namespace QNT {

using namespace engine;

Template QNTNestedTemplate::ChooseRandomTemplate() const
{
    // The empty test also keeps Index from being asked to pick among zero entries. With a chance
    // of 0.25, a roll of 0.6 yields nothing and a roll of 0.2 goes on to pick.
    if (m_Templates.empty() || m_SpawnChance < Random::Shared().Value())
        return {};
    return m_Templates[Random::Shared().Index(m_Templates.size())];
}

void QNTNestedTemplate::OnComponentCreated()
{
    // An empty entry in the list is treated like a failed roll: nothing is placed.
    if (const Template chosen = ChooseRandomTemplate()) {
        SceneObject& copy = Instantiate(chosen, &GetTransform());
        m_Instance = copy;
        TransformExtensions::ResetLocalPositionScaleRotation(copy.GetTransform());
        copy.SetActive(true);
    }
}

void QNTNestedTemplate::OnStart()
{
    // Goes from last to first, so that a child leaving the list does not shift those still to be
    // visited.
    for (const Transform* child : GetTransform().Children() | std::views::reverse) {
        if (m_Instance == &child->GetObject())
            continue;
        Log::Error(fmt::format("NestedTemplate [ {} ] has been serialized with a child object [ {} ]!", Name(),
                               child->GetObject().Name()),
                   &GetObject());
        Destroy(child->GetObject());
    }
}

} // namespace QNT
