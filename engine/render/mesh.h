#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/shapes.h"
#include "engine/render/resource_stamp.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};

    bool operator==(const BoneWeight&) const = default;
};

/// A list of triangles. A face's front is the side from which its corners run clockwise, so its normal
/// is `Cross(b - a, c - a)`. Each per-vertex list is either empty or as long as `positions`.
///
/// Call `MarkChanged` after editing a mesh that has been drawn or measured.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals; ///< Up when empty.
    std::vector<Color> colors;    ///< White when empty.
    std::vector<Vector2> uvs;
    std::vector<Vector4> tangents; ///< Or any four numbers that the mesh's shader wants.
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4> bindPoses; ///< For each bone: from the mesh's space to the bone's, at rest.
    std::vector<std::uint32_t> indices;

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    /// Two triangles over four vertices that run clockwise.
    void AddQuadIndices(std::uint32_t a_A, std::uint32_t a_B, std::uint32_t a_C, std::uint32_t a_D);

    /// Adds another mesh's triangles, moved by a matrix. Bone weights are copied as they are, and bind
    /// poses not at all.
    void Append(const Mesh& a_Other, const Matrix4& a_Transform = {});

    /// Empties every list but keeps its memory.
    void Clear();

    /// Each vertex gets the mean of the faces that share it.
    void RecalculateNormals();

    void MarkChanged() { m_Stamp.Touch(); }

    /// Follows `MarkChanged` by itself.
    const Bounds& GetBounds() const;

    /// False when an index or the length of a list is out of range. Such a mesh is not drawn.
    bool IsWellFormed() const;

    const ResourceStamp& Stamp() const { return m_Stamp; }

private:
    ResourceStamp m_Stamp;
    mutable Bounds m_Bounds;
    mutable std::uint64_t m_BoundsVersion = 0;
};

/// The smallest axis-aligned box around a moved box.
Bounds TransformBounds(const Bounds& a_Bounds, const Matrix4& a_Transform);

} // namespace engine
