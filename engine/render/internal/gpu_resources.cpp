#include "engine/render/internal/gpu_resources.h"

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// The locations that shaders/common.glsl declares.
enum Attribute : GLuint { POSITION, NORMAL, COLOR, UV, TANGENT, BONE_INDICES, BONE_WEIGHTS };

/// Fills the bound vertex buffer with the mesh's lists, one after another.
void UploadVertices(const Mesh& a_Mesh)
{
    const auto bytes = [](const auto&... a_Lists) { return (std::span(a_Lists).size_bytes() + ...); };
    const std::size_t total =
        bytes(a_Mesh.positions, a_Mesh.normals, a_Mesh.colors, a_Mesh.uvs, a_Mesh.tangents, a_Mesh.boneWeights);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(total), nullptr, GL_DYNAMIC_DRAW);

    std::size_t offset = 0;
    const auto point = [&](Attribute a_Attribute, const auto& a_List, int a_Components, GLenum a_Type = GL_FLOAT,
                           std::size_t a_Member = 0) {
        if (a_List.empty())
            return glDisableVertexAttribArray(a_Attribute);
        glEnableVertexAttribArray(a_Attribute);
        glVertexAttribPointer(a_Attribute, a_Components, a_Type, GL_FALSE, sizeof a_List[0],
                              reinterpret_cast<const void*>(offset + a_Member));
    };
    const auto add = [&](Attribute a_Attribute, const auto& a_List, int a_Components, GLenum a_Type = GL_FLOAT) {
        point(a_Attribute, a_List, a_Components, a_Type);
        glBufferSubData(GL_ARRAY_BUFFER, GLintptr(offset), GLsizeiptr(bytes(a_List)), a_List.data());
        offset += bytes(a_List);
    };
    add(POSITION, a_Mesh.positions, 3);
    add(NORMAL, a_Mesh.normals, 3);
    add(COLOR, a_Mesh.colors, 4);
    add(UV, a_Mesh.uvs, 2);
    add(TANGENT, a_Mesh.tangents, 4);
    point(BONE_WEIGHTS, a_Mesh.boneWeights, 4, GL_FLOAT, offsetof(BoneWeight, weights));
    add(BONE_INDICES, a_Mesh.boneWeights, 4, GL_INT);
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
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(layout.stored), a_Texture.Width(), a_Texture.Height(), 0, layout.channels,
                 layout.type, a_Texture.Bytes().data());
    if (a_Texture.Format() == TextureFormat::Alpha8) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    const bool mipmapped = a_Texture.Filter() == TextureFilter::Mipmapped;
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling(a_Texture, mipmapped);
}

} // namespace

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
    glBindVertexArray(copy.layout);
    if (copy.CatchUp(a_Mesh.Stamp())) {
        copy.drawable = a_Mesh.IsWellFormed();
        if (!copy.drawable) {
            Log::Error(
                fmt::format("The mesh \"{}\" has an index or a list that does not fit its vertices.", a_Mesh.name));
            return false;
        }
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
        UploadVertices(a_Mesh);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(a_Mesh.indices).size_bytes()), a_Mesh.indices.data(),
                     GL_DYNAMIC_DRAW);
    }

    // What a shader reads for a list that the mesh lacks. GL may forget these once an array has fed them.
    glVertexAttrib3f(NORMAL, 0, 1, 0);
    glVertexAttrib4f(COLOR, 1, 1, 1, 1);
    glVertexAttrib2f(UV, 0, 0);
    glVertexAttrib4f(TANGENT, 0, 0, 0, 0);
    return copy.drawable;
}

GLuint GpuResources::TextureOf(const Texture& a_Texture)
{
    if (const auto* drawnInto = dynamic_cast<const RenderTexture*>(&a_Texture))
        return TargetOf(*drawnInto).ColorTexture();

    TextureCopy& copy = m_Textures[a_Texture.Stamp().Identity()];
    if (copy.CatchUp(a_Texture.Stamp())) {
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        UploadPixels(a_Texture);
    }
    return copy.texture;
}

const RenderTarget& GpuResources::TargetOf(const RenderTexture& a_Texture)
{
    TargetCopy& copy = m_Targets[a_Texture.Stamp().Identity()];
    if (!copy.target) {
        // The first use may be a material's, in the middle of drawing into another target.
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        const PixelLayout layout = LayoutOf(a_Texture.Format());
        copy.target.emplace(RenderTarget::Description{a_Texture.Width(), a_Texture.Height(), layout.stored,
                                                      GLenum(a_Texture.HasDepth() ? GL_DEPTH_COMPONENT24 : GL_NONE)});
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
        glBindTexture(GL_TEXTURE_2D, copy.target->ColorTexture());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, a_Texture.Width(), a_Texture.Height(), layout.channels, layout.type,
                        a_Texture.Bytes().data());
    }
    if (copy.CatchUp(a_Texture.Stamp())) {
        glBindTexture(GL_TEXTURE_2D, copy.target->ColorTexture());
        ApplySampling(a_Texture, false);
    }
    return *copy.target;
}

void GpuResources::ReleaseOrphans()
{
    const auto isOrphan = [](const auto& a_Entry) { return a_Entry.second.original.expired(); };
    std::erase_if(m_Meshes, isOrphan);
    std::erase_if(m_Textures, isOrphan);
    std::erase_if(m_Targets, isOrphan);
}

} // namespace engine
