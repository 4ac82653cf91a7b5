/*
 * Turns a template into a live object in two stages: a dormant copy is built and named, then
 * woken. Both Instantiate overloads share the first stage, and the one with a pose sets it between
 * the two. Copies of a Template share one constant data block.
 */
#include "engine/scene/template.h"

#include "engine/scene/internal/lifecycle.h"
#include "engine/scene/scene_manager.h"

#include <stdexcept>

namespace engine {
namespace {

SceneObject& BuildCopy(const Template& a_Template, Transform* a_Parent)
{
    SceneObject& copy = Lifecycle::BuildDormant(a_Template, SceneManager::SceneOfNewRoots(), a_Parent);
    copy.SetName(a_Template.Name() + "(Clone)");
    return copy;
}

} // namespace

Template::Template(std::string a_Name, Recipe a_Recipe, std::string a_Tag)
    : m_Data(std::make_shared<Data>(Data{std::move(a_Name), std::move(a_Tag), std::move(a_Recipe)}))
{
}

const Template::Data& Template::GetData() const
{
    // A default-constructed template holds no data, so Name() and Tag() end here too.
    if (!m_Data)
        throw std::logic_error("A template is needed here, but none is set.");
    return *m_Data;
}

SceneObject& Instantiate(const Template& a_Template, Transform* a_Parent)
{
    return Lifecycle::Wake(BuildCopy(a_Template, a_Parent));
}

SceneObject& Instantiate(const Template& a_Template, Vector3 a_Position, Quaternion a_Rotation, Transform* a_Parent)
{
    SceneObject& copy = BuildCopy(a_Template, a_Parent);
    copy.GetTransform().SetPositionAndRotation(a_Position, a_Rotation);
    return Lifecycle::Wake(copy);
}

} // namespace engine
