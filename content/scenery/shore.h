#pragma once

#include "content/scenery/mood.h"
#include "content/scenery/scenery_batch.h"
#include "content/scenery/shore/ground.h"
#include "engine/scene/scene.h"

namespace engine {
class Light;
class PostProcessVolume;
} // namespace engine

namespace Corvel {
class CharacterVertexOffset;
}

// Every outdoor scene starts here; content/scenes/dev/dev_coast.cpp shows how.
namespace content {

struct ShoreDefinition {
    /// The x and z that cameras see from close by. The land goes on to the horizon, but ever coarser.
    engine::Rect area{-20, -12, 40, 26};

    /// Of the triangles in the area. Keep it to about 5000 cells: a flight over a wide area takes 4 to 10.
    float cellSize = 1.1f;

    HeightFunction land = Beach{};
    Overgrowth overgrowth = DuneGrass;

    /// Grass, rocks, shells, shrubs and trees, and under water kelp and coral.
    bool strewn = true;
    float grass = 1; ///< Scales the number of tufts.
    bool headlands = true;
    /// The nearest headland carries a lighthouse; a scene whose own lighthouse matters leaves it off.
    bool farLighthouse = true;

    /// Where nothing is strewn: paths, playing fields, the sites of buildings.
    std::vector<engine::Rect> clearings;

    /// The same for shapes that are not rectangles. `a_Room` is how far the thing would reach from its place.
    std::function<bool(engine::Vector2 a_Place, float a_Room)> isKeptClear;

    int seed = 0;
};

/// Many copies of a few meshes, spread over the ground.
struct Strewing {
    std::vector<std::shared_ptr<engine::Mesh>> variants;
    engine::Rect area;
    float spacing = 1; ///< There is one chance in every square of this side.
    std::function<float(engine::Vector3 a_OnGround)> chance;
    engine::Vector2 scales{1, 1}; ///< The least and the greatest.
    Stuff stuff = Stuff::Solid;
    float room = 0; ///< How far it keeps from clearings.
};

/// So many meshes from a function that takes a seed, such as `Rock` or `Reeds`.
template <class Make> std::vector<std::shared_ptr<engine::Mesh>> Variants(Make a_Make, int a_Count)
{
    std::vector<std::shared_ptr<engine::Mesh>> variants;
    for (int seed = 1; seed <= a_Count; ++seed) {
        if constexpr (requires { a_Make(seed).ToMesh(); })
            variants.push_back(a_Make(seed).ToMesh());
        else
            variants.push_back(a_Make(seed));
    }
    return variants;
}

/// What `AddShore` has built. The pointers are for use while the scene is being built; `terrain` may be kept.
struct Shore {
    std::shared_ptr<const Terrain> terrain;
    engine::SceneObject* root = nullptr;
    engine::Light* sun = nullptr; ///< Raise its shadow distance for a camera that stands far off.
    engine::PostProcessVolume* postEffects = nullptr;
    Corvel::CharacterVertexOffset* grassBending = nullptr;
    Overgrowth overgrowth;
    std::function<bool(engine::Vector2, float)> isKeptClear;

    float HeightAt(float a_X, float a_Z) const { return terrain->HeightAt({a_X, a_Z}); }
    engine::Vector3 OnGround(float a_X, float a_Z) const { return {a_X, HeightAt(a_X, a_Z), a_Z}; }

    /// Grass bends away from up to four characters.
    void BendGrassAround(engine::Transform& a_Character) const;

    /// Sinks the shore and its sea, for a game that is played on dry land at y = 0. Heights that the shore answers
    /// or is given still count from the sea, as do those of whatever hangs from `root`.
    void Lower(float a_Depth) const;

    void Strew(SceneryBatch& a_Batch, const Strewing& a_Strewing) const;

    /// One lit mesh that casts shadows, on an object of its own.
    engine::SceneObject& Place(std::string a_Name, std::shared_ptr<engine::Mesh> a_Mesh, Placing a_Placing) const;

    /// An object that rises and tilts with the waves under it. Hang a boat from it, turned as it should lie.
    /// It stays at its place within `a_Carrier`, which must be at y = 0 and may be moved; without one, at `a_Place`.
    engine::SceneObject& AddFloat(engine::Vector2 a_Place, engine::SceneObject* a_Carrier = nullptr) const;
};

/// The sky, the light, the wind, the land, the sea and the post effects of a scene. The sea's level is y = 0.
Shore AddShore(engine::SceneBuilder& a_Scene, const Mood& a_Mood, const ShoreDefinition& a_Definition = {});

/// For a scene that has a sky but no shore.
engine::PostProcessVolume& AddPostEffects(engine::SceneObject& a_Parent, const Mood& a_Mood);

/// The hut, raised so that its steps meet the ground, with its windows, which after dark glow beside a lantern.
engine::SceneObject& AddHut(const Shore& a_Shore, Placing a_Placing, bool a_Lit = false);

} // namespace content
