#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"

#include <map>
#include <optional>

namespace QNT {

/// Merges skinned meshes into one, so that many parts or many characters take a single draw. Both merges give
/// the output renderer a new mesh in world space, and throw std::invalid_argument for a renderer without a mesh.
class SkinnedMeshCombiner : public engine::Component {
public:
    using Renderers = std::vector<engine::SkinnedMeshRenderer*>;

    /// Where each part's vertices begin in the merged mesh.
    using VertexOffsets = std::vector<int>;

    engine::Ref<engine::SceneObject> m_combineMain;
    std::vector<engine::Ref<engine::SceneObject>> m_combineExtras;

    /// From bone name to bone index; filled by `AnalyseSkinMeshes`.
    std::map<std::string, int, std::less<>> boneMap;

    /// True after a staggered merge, until a full one ends.
    bool MeshCombining() const { return m_MeshCombining; }

    /// For parts on the main renderer's skeleton. A staggered merge stops before bones and weights, and answers
    /// none; so does, with a logged error, one of parts that lack weights.
    std::optional<VertexOffsets> CombineMeshes(engine::SkinnedMeshRenderer& a_outputMesh,
                                               engine::SkinnedMeshRenderer& a_mainSmr, const Renderers& a_subSections,
                                               bool a_Stagger);

    /// For copies of one model, each with its own skeleton. A renderer with more bones than the first one's mesh
    /// has bind poses is a logged error: nothing is merged and there are no offsets.
    VertexOffsets CombineMultipleCharacterMeshes(engine::SkinnedMeshRenderer& a_outputMesh,
                                                 const Renderers& a_smrsToCombine,
                                                 std::shared_ptr<engine::Material> a_Material);

    /// Maps the bones of the first skinned renderer on or below the object. Throws std::invalid_argument when
    /// there is none, or two bones have one name.
    void AnalyseSkinMeshes(const engine::SceneObject& a_combineMain);

    /// -1, with a logged error, for a name that is not in the map.
    int RemapBone(std::string_view a_BoneName) const;

    void AddToExtras(const std::vector<engine::Ref<engine::SceneObject>>& a_Extras);
    static void BakeColourIntoVertices(engine::Mesh* a_mesh, engine::Color a_color);

    /// Logs nothing in this build.
    static void LogFullName(const engine::SceneObject&, bool /*a_AndTransform*/) {}

private:
    bool m_MeshCombining = false;
};

} // namespace QNT
