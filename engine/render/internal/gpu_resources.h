#pragma once

#include "engine/render/internal/render_target.h"
#include "engine/render/resource_stamp.h"

#include <unordered_map>

namespace engine {

class Mesh;
class RenderTexture;
class Texture;

/// The device's copies of meshes and textures: made on first use, refreshed when the original has
/// changed, and released when it has gone.
class GpuResources {
public:
    /// Binds the mesh's vertex array; false for a mesh that is not well formed.
    bool BindMesh(const Mesh& a_Mesh);

    /// May leave any texture bound to the active unit.
    GLuint TextureOf(const Texture& a_Texture);
    const RenderTarget& TargetOf(const RenderTexture& a_Texture);

    void ReleaseOrphans();

private:
    struct Copy {
        std::weak_ptr<const void> original;
        std::uint64_t version = 0;

        /// True when the copy must be refreshed, which it then counts as being.
        bool CatchUp(const ResourceStamp& a_Stamp);
    };

    struct MeshCopy : Copy {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer weights;
        GlBuffer indices;
        bool drawable = false;
    };

    struct TextureCopy : Copy {
        GlTexture texture;
    };

    struct TargetCopy : Copy {
        std::optional<RenderTarget> target;
    };

    std::unordered_map<const void*, MeshCopy> m_Meshes;
    std::unordered_map<const void*, TextureCopy> m_Textures;
    std::unordered_map<const void*, TargetCopy> m_Targets;
};

} // namespace engine
