/*
 * Small scene helpers that act through engine callbacks, apart from the scene unloading, which is
 * called directly. Two of them do their work once, as their object is created or starts; the
 * screen follower repeats its own every fixed step.
 */
#include "game/hub/utilities/object_utilities.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"

using namespace engine;

namespace Corvel {

void ObjectDisabler::OnStart()
{
    // Meeting the set level exactly is enough to stay on.
    if (QNT::QNTQuality::CurrentQualityLevel() >= m_QualityThisIsEnabled)
        return;
    Log::Message("disabling " + Name());
    GetObject().SetActive(false);
}

void DebugMesh::OnComponentCreated()
{
    // Both kinds are looked for separately, and finding neither is fine.
    if (auto* rigid = GetComponent<MeshRenderer>())
        Destroy(*rigid);
    if (auto* skinned = GetComponent<SkinnedMeshRenderer>())
        Destroy(*skinned);
}

void WorldToScreenUI::OnFixedStep()
{
    // A point level with the camera has no place on the screen.
    if (const Vector3 point = m_Camera->WorldToScreenPoint(m_Root->Position() + m_Offset); point.IsFinite())
        GetTransform().SetPosition(point);
}

void UnloadScene::Unload(const std::string& a_Name) { SceneManager::UnloadAsync(a_Name); }

} // namespace Corvel
