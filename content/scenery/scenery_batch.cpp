#include "content/scenery/scenery_batch.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace content {
namespace {

constexpr float LITTER_DISTANCE = 26, GRASS_DISTANCE = 48;

bool IsPlant(Stuff a_Stuff) { return a_Stuff == Stuff::Grass || a_Stuff == Stuff::TallPlant; }

} // namespace

std::shared_ptr<Material> MakePlantMaterial() { return Material::Create("grass", {.twoSided = true}); }

void SceneryBatch::Add(const Mesh& a_Mesh, Placing a_Placing, Stuff a_Stuff)
{
    const Vector2 square = a_Placing.position.XZ() / (m_Neighbourhood * (a_Stuff == Stuff::Distant ? 6 : 1));
    Mesh& merged = m_Meshes[{a_Stuff, int(std::floor(square.x)), int(std::floor(square.y))}];
    const std::size_t first = merged.VertexCount();
    merged.Append(a_Mesh, Matrix4::TRS(a_Placing.position, Quaternion::Euler(0, a_Placing.yaw, 0),
                                       Vector3::ONE * a_Placing.scale));

    // A plant's coordinates are lengths.
    for (std::size_t i = first; IsPlant(a_Stuff) && i < merged.uvs.size(); ++i)
        merged.uvs[i] *= a_Placing.scale;
}

void SceneryBatch::AddTo(SceneObject& a_Parent)
{
    const auto grass = MakePlantMaterial(), tallPlants = MakePlantMaterial();
    grass->SetFloat("_FadeDistance", GRASS_DISTANCE);

    SceneObject& object = a_Parent.AddChild("Scenery");
    for (auto& [key, mesh] : std::exchange(m_Meshes, {})) {
        const Stuff stuff = std::get<Stuff>(key);
        auto& renderer = object.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)));
        renderer.m_CastsShadows = stuff == Stuff::Solid;
        renderer.m_ReceivesShadows = stuff != Stuff::Distant;
        renderer.m_DrawDistance = stuff == Stuff::Litter  ? LITTER_DISTANCE
                                  : stuff == Stuff::Grass ? GRASS_DISTANCE
                                                          : INFINITE;
        if (IsPlant(stuff)) {
            renderer.SetMaterial(stuff == Stuff::Grass ? grass : tallPlants);
            renderer.m_BoundsPadding = 0.5f;
        }
    }
}

} // namespace content
