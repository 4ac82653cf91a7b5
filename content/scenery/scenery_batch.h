#pragma once

#include "engine/render/mesh.h"

#include <map>

namespace engine {
class Material;
class SceneObject;
} // namespace engine

namespace content {

/// What a piece of scenery is, which decides how it is drawn.
enum class Stuff {
    Solid,     ///< Casts shadows.
    Litter,    ///< Small: no shadows, and not drawn from afar.
    Grass,     ///< Bends in the wind, and shrinks away in the distance.
    TallPlant, ///< Bends in the wind, and is seen from afar.
    Distant    ///< Neither casts nor takes shadows.
};

struct Placing {
    engine::Vector3 position;
    float yaw = 0;
    float scale = 1;
};

/// Gathers things that never move into a few large meshes, by material and by neighbourhood.
///
///     SceneryBatch batch;
///     batch.Add(*Rock(3).ToMesh(), {shore.OnGround(4, 2), 30, 1.5f});
///     batch.AddTo(*shore.root);
class SceneryBatch {
public:
    /// Things within a square of this side are merged.
    explicit SceneryBatch(float a_Neighbourhood = 11) : m_Neighbourhood(a_Neighbourhood) {}

    void Add(const engine::Mesh& a_Mesh, Placing a_Placing, Stuff a_Stuff = Stuff::Solid);

    /// Leaves the batch empty.
    void AddTo(engine::SceneObject& a_Parent);

private:
    float m_Neighbourhood;
    int m_Tufts = 0;

    /// By the stuff, the distance from which it is seen, and the square.
    std::map<std::tuple<Stuff, float, int, int>, engine::Mesh> m_Meshes;
};

/// For plants that are not in a batch.
std::shared_ptr<engine::Material> MakePlantMaterial();

} // namespace content
