/*
 * Merges scenery that stands still into few meshes. Add bakes each piece into the mesh for its
 * stuff, draw distance and ground square, and AddTo then turns each of those meshes into one
 * renderer. Pieces added after AddTo wait for another call.
 */
#include "content/scenery/scenery_batch.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace content {
namespace {

constexpr float LITTER_DISTANCE = 22;

/// Tufts take these in turn, so grass thins out with distance before it ends.
constexpr float GRASS_DISTANCES[] = {19, 29, 50};

bool IsPlant(Stuff a_Stuff) { return a_Stuff == Stuff::Grass || a_Stuff == Stuff::TallPlant; }

} // namespace

std::shared_ptr<Material> MakePlantMaterial() { return Material::Create("grass", {.twoSided = true}); }

void SceneryBatch::Add(const Mesh& a_Mesh, Placing a_Placing, Stuff a_Stuff)
{
    // Distant things share squares six times as wide, 66 m by default.
    const Vector2 square = a_Placing.position.XZ() / (m_Neighbourhood * (a_Stuff == Stuff::Distant ? 6 : 1));
    float distance = a_Stuff == Stuff::Litter ? LITTER_DISTANCE : INFINITE;
    // All tufts show within 19 m, about two thirds up to 29 m and a third up to 50 m.
    if (a_Stuff == Stuff::Grass)
        distance = GRASS_DISTANCES[m_Tufts++ % std::ssize(GRASS_DISTANCES)];
    // Floor, not a plain cast, which would join the squares on both sides of 0 into one.
    Mesh& merged = m_Meshes[{a_Stuff, distance, int(std::floor(square.x)), int(std::floor(square.y))}];
    const std::size_t first = merged.VertexCount();
    merged.Append(a_Mesh, Matrix4::TRS(a_Placing.position, Quaternion::Euler(0, a_Placing.yaw, 0),
                                       Vector3::ONE * a_Placing.scale));

    // What a plant's vertices tell its shader are lengths.
    if (IsPlant(a_Stuff)) {
        // Append places the positions, but these lengths need scaling by hand. Starting at `first`
        // spares the plants already merged from being scaled again.
        for (std::size_t i = first; i < merged.uvs.size(); ++i)
            merged.uvs[i] *= a_Placing.scale;
        for (std::size_t i = first; i < merged.tangents.size(); ++i)
            merged.tangents[i].x *= a_Placing.scale;
    }
}

void SceneryBatch::AddTo(SceneObject& a_Parent)
{
    std::map<float, std::shared_ptr<Material>> plantMaterials;

    SceneObject& object = a_Parent.AddChild("Scenery");
    for (auto& [key, mesh] : std::exchange(m_Meshes, {})) {
        const Stuff stuff = std::get<Stuff>(key);
        auto& renderer = object.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)));
        renderer.m_CastsShadows = stuff == Stuff::Solid;
        renderer.m_ReceivesShadows = stuff != Stuff::Distant;
        renderer.m_DrawDistance = std::get<float>(key);
        if (IsPlant(stuff)) {
            // One material for each draw distance, since the fade is set on the material and must
            // end where drawing does. Tall plants get 0.
            const auto& material =
                plantMaterials.try_emplace(renderer.m_DrawDistance, MakePlantMaterial()).first->second;
            material->SetFloat("_FadeDistance", stuff == Stuff::Grass ? renderer.m_DrawDistance : 0);
            renderer.SetMaterial(material);
            // Wind carries blades beyond the mesh's own bounds, and without the margin they could
            // vanish at the edge of the view.
            renderer.m_BoundsPadding = 0.5f;
        }
    }
}

} // namespace content
