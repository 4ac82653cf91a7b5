/*
 * Keeps a scene's roots in join order in an array with gaps, and lets a builder collect dormant
 * objects, which the scene manager wakes together after the build function.
 */
#include "engine/scene/scene.h"

#include "engine/scene/internal/lifecycle.h"

namespace engine {

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const
{
    // A copy, so a caller may destroy or move roots while walking it.
    std::vector<SceneObject*> roots = m_Roots;
    std::erase(roots, nullptr);
    return roots;
}

void Scene::AddRoot(SceneObject& a_Object)
{
    // Compacts once over half the slots are gaps: of 5 slots, 3 gaps do it and 2 do not. The rest
    // need new slot numbers, because `RemoveRoot` indexes by them.
    if (m_RootGaps > m_Roots.size() / 2) {
        std::erase(m_Roots, nullptr);
        m_RootGaps = 0;
        for (std::size_t slot = 0; slot < m_Roots.size(); ++slot)
            m_Roots[slot]->m_RootSlot = slot;
    }
    a_Object.m_RootSlot = m_Roots.size();
    m_Roots.push_back(&a_Object);
}

void Scene::RemoveRoot(SceneObject& a_Object)
{
    m_Roots[a_Object.m_RootSlot] = nullptr;
    ++m_RootGaps;
}

SceneObject& SceneBuilder::Add(std::string a_Name, Vector3 a_Position, Quaternion a_Rotation)
{
    SceneObject& object = *m_Added.emplace_back(&Lifecycle::CreateDormant(std::move(a_Name), m_Scene, nullptr));
    object.GetTransform().SetPositionAndRotation(a_Position, a_Rotation);
    return object;
}

SceneObject& SceneBuilder::Add(const Template& a_Template)
{
    return *m_Added.emplace_back(&Lifecycle::BuildDormant(a_Template, m_Scene, nullptr));
}

} // namespace engine
