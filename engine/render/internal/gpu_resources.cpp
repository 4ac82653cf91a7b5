/*
 * Keeps GL copies of meshes and textures, made on first use and uploaded again when the original's
 * stamp carries another version. BindMesh, TextureOf and TargetOf look the copy up by the stamp's
 * identity, and CatchUp tells them whether to refresh it. A RenderTexture goes through a render
 * target instead, whose colour texture is what a material samples. All of it needs a current GL
 * context and changes bindings that later GL calls see.
 */
#include "engine/render/internal/gpu_resources.h"

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// The locations that shaders/common.glsl declares.
enum Attribute : GLuint { POSITION, NORMAL, COLOR, UV, TANGENT, BONE_INDICES, BONE_WEIGHTS };

/// Every mesh gets this one layout, whatever lists it has: a software renderer compiles a shader anew for
/// each layout that it meets, which takes several frames.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Color color;
    Vector2 uv;
    Vector4 tangent;
};

template <class T> T ElementOr(const std::vector<T>& a_List, std::size_t a_Index, T a_Missing)
{
    // An empty list means `a_Missing` for every vertex. Any other list is indexed unchecked, which
    // is why BindMesh uploads only after IsWellFormed.
    return a_List.empty() ? a_Missing : a_List[a_Index];
}

template <class T> void Fill(GLenum a_Target, GLuint a_Buffer, const std::vector<T>& a_Elements)
{
    glBindBuffer(a_Target, a_Buffer);
    // Replaces the whole storage, so the element count may differ from the last upload.
    glBufferData(a_Target, GLsizeiptr(a_Elements.size() * sizeof(T)), a_Elements.data(), GL_DYNAMIC_DRAW);
}

template <class Record>
void Feed(Attribute a_Attribute, int a_Components, std::size_t a_Offset, GLenum a_Type = GL_FLOAT)
{
    glEnableVertexAttribArray(a_Attribute);
    // Records the buffer now bound to GL_ARRAY_BUFFER, so Fill has to come first. Integers reach
    // the shader as unnormalised floats: bone 7 arrives as 7.0.
    glVertexAttribPointer(a_Attribute, a_Components, a_Type, GL_FALSE, sizeof(Record),
                          reinterpret_cast<const void*>(a_Offset));
}

void UploadVertices(const Mesh& a_Mesh, GLuint a_Buffer)
{
    std::vector<Vertex> vertices;
    vertices.reserve(a_Mesh.VertexCount());
    for (std::size_t i = 0; i < a_Mesh.VertexCount(); ++i) {
        vertices.push_back({a_Mesh.positions[i], ElementOr(a_Mesh.normals, i, Vector3::UP),
                            ElementOr(a_Mesh.colors, i, Color::WHITE), ElementOr(a_Mesh.uvs, i, {}),
                            ElementOr(a_Mesh.tangents, i, {})});
    }
    Fill(GL_ARRAY_BUFFER, a_Buffer, vertices);
    Feed<Vertex>(POSITION, 3, offsetof(Vertex, position));
    Feed<Vertex>(NORMAL, 3, offsetof(Vertex, normal));
    Feed<Vertex>(COLOR, 4, offsetof(Vertex, color));
    Feed<Vertex>(UV, 2, offsetof(Vertex, uv));
    Feed<Vertex>(TANGENT, 4, offsetof(Vertex, tangent));
}

void UploadWeights(const Mesh& a_Mesh, GLuint a_Buffer)
{
    // The mesh may have had weights at an earlier version; arrays left enabled would go on reading
    // that old buffer.
    if (a_Mesh.boneWeights.empty()) {
        glDisableVertexAttribArray(BONE_INDICES);
        glDisableVertexAttribArray(BONE_WEIGHTS);
        return;
    }
    Fill(GL_ARRAY_BUFFER, a_Buffer, a_Mesh.boneWeights);
    Feed<BoneWeight>(BONE_INDICES, 4, offsetof(BoneWeight, bones), GL_INT);
    Feed<BoneWeight>(BONE_WEIGHTS, 4, offsetof(BoneWeight, weights));
}

struct PixelLayout {
    GLenum stored, channels, type;
};

PixelLayout LayoutOf(TextureFormat a_Format)
{
    switch (a_Format) {
    case TextureFormat::Alpha8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case TextureFormat::RgbaHalf: return {GL_RGBA16F, GL_RGBA, GL_FLOAT};
    case TextureFormat::Rgba8: break;
    }
    // Rgba8 breaks out of the switch to get here, so the function returns a layout for any value.
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

void ApplySampling(const Texture& a_Texture, bool a_HasMipmaps)
{
    const GLenum smooth = a_HasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    SetSampling(a_Texture.Filter() == TextureFilter::Nearest ? GL_NEAREST : smooth,
                a_Texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void UploadPixels(const Texture& a_Texture)
{
    const PixelLayout layout = LayoutOf(a_Texture.Format());
    // Rows are read as tightly packed, which relies on the unpack alignment of 1 from
    // PrepareContextState. At GL's default of 4, an Alpha8 row 5 texels wide would be taken as 8
    // bytes.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(layout.stored), a_Texture.Width(), a_Texture.Height(), 0, layout.channels,
                 layout.type, a_Texture.Bytes().data());
    // The one stored channel is sampled as white with that alpha: a byte of 128 reads as (1, 1, 1,
    // 0.5).
    if (a_Texture.Format() == TextureFormat::Alpha8) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    const bool mipmapped = a_Texture.Filter() == TextureFilter::Mipmapped;
    // Has to follow the upload, as the smaller levels are computed from level 0.
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling(a_Texture, mipmapped);
}

} // namespace

// Marks the copy as current before anything is uploaded, so a caller that gets true must refresh
// at once: the next call with this stamp returns false. A new copy starts at version 0, so a stamp
// has to be at another version for its first use to count as a change.
bool GpuResources::Copy::CatchUp(const ResourceStamp& a_Stamp)
{
    if (version == a_Stamp.Version())
        return false;
    original = a_Stamp.Lifetime();
    version = a_Stamp.Version();
    return true;
}

bool GpuResources::BindMesh(const Mesh& a_Mesh)
{
    MeshCopy& copy = m_Meshes[a_Mesh.Stamp().Identity()];
    // Bound before any upload, because the vertex array records the attribute pointers and the
    // index buffer set below.
    glBindVertexArray(copy.layout);
    if (copy.CatchUp(a_Mesh.Stamp())) {
        // Remembered with the version, so a malformed mesh is logged once and then refused without
        // another check until it changes.
        copy.drawable = a_Mesh.IsWellFormed();
        if (!copy.drawable) {
            Log::Error(
                fmt::format("The mesh \"{}\" has an index or a list that does not fit its vertices.", a_Mesh.name));
            return false;
        }
        UploadVertices(a_Mesh, copy.vertices);
        UploadWeights(a_Mesh, copy.weights);
        Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, a_Mesh.indices);
    }
    return copy.drawable;
}

GLuint GpuResources::TextureOf(const Texture& a_Texture)
{
    if (const auto* drawnInto = dynamic_cast<const RenderTexture*>(&a_Texture))
        return TargetOf(*drawnInto).ColorTexture();

    TextureCopy& copy = m_Textures[a_Texture.Stamp().Identity()];
    if (copy.CatchUp(a_Texture.Stamp())) {
        // Bound here only for an upload. An unchanged texture is not bound, so callers bind the
        // returned name themselves.
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        UploadPixels(a_Texture);
    }
    return copy.texture;
}

const RenderTarget& GpuResources::TargetOf(const RenderTexture& a_Texture)
{
    TargetCopy& copy = m_Targets[a_Texture.Stamp().Identity()];
    // Pixels are uploaded only when the target is made. A later version refreshes just the
    // sampling and leaves what has been drawn into it.
    if (!copy.target) {
        // The first use may be a material's, in the middle of drawing into another target.
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        const PixelLayout layout = LayoutOf(a_Texture.Format());
        copy.target.emplace(RenderTarget::Description{a_Texture.Width(), a_Texture.Height(), layout.stored,
                                                      GLenum(a_Texture.HasDepth() ? GL_DEPTH_COMPONENT24 : GL_NONE)});
        // GL_FRAMEBUFFER sets the read binding as well as the draw binding.
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
        glBindTexture(GL_TEXTURE_2D, copy.target->ColorTexture());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, a_Texture.Width(), a_Texture.Height(), layout.channels, layout.type,
                        a_Texture.Bytes().data());
    }
    if (copy.CatchUp(a_Texture.Stamp())) {
        glBindTexture(GL_TEXTURE_2D, copy.target->ColorTexture());
        // Only level 0 is filled, so a Mipmapped filter falls back to plain linear; a mipmap
        // filter would make the texture incomplete.
        ApplySampling(a_Texture, false);
    }
    return *copy.target;
}

void GpuResources::ReleaseOrphans()
{
    // Erasing an entry deletes its GL names through their owners' destructors, so the context must
    // still be current.
    const auto isOrphan = [](const auto& a_Entry) { return a_Entry.second.original.expired(); };
    std::erase_if(m_Meshes, isOrphan);
    std::erase_if(m_Textures, isOrphan);
    std::erase_if(m_Targets, isOrphan);
}

} // namespace engine
