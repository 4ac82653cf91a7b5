/*
 * Selects a shader with its state, uniforms and textures, then draws meshes with it and counts the
 * calls and triangles. Use has to succeed before Draw or DrawRange, which rely on the matrix
 * location and bone unit it leaves behind. While a warmer is set, draws are not issued but
 * described to it from the program, state and textures that Use remembered.
 */
#include "engine/render/internal/graphics_device.h"

#include "engine/core/per_run.h"
#include "engine/host/display.h"
#include "engine/render/internal/shader_warmer.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// A software renderer sets triangles up on our thread, and fills them in on its own only after a flush.
/// Flushing this often lets the two overlap.
constexpr int TRIANGLES_PER_FLUSH = 2500;

// A bone takes one texel for each of three matrix rows, so a full line is 768 texels wide.
constexpr std::size_t TEXELS_PER_BONE = 3, BONES_PER_LINE = 256;

void Switch(GLenum a_Capability, bool a_On) { a_On ? glEnable(a_Capability) : glDisable(a_Capability); }

} // namespace

void ApplyRenderState(const RenderState& a_State)
{
    Switch(GL_DEPTH_TEST, a_State.depthTest);
    Switch(GL_CULL_FACE, !a_State.twoSided);
    Switch(GL_POLYGON_OFFSET_FILL, a_State.pullForward);
    Switch(GL_BLEND, a_State.blend != BlendMode::Opaque);
    // GL writes no depth while the depth test is disabled, so this matters only together with
    // `depthTest`.
    glDepthMask(a_State.depthWrite);
    switch (a_State.blend) {
    case BlendMode::Opaque: break;
    case BlendMode::Alpha:
        // Alpha has factors of its own so that coverage accumulates: 0.25 drawn over 0.5 gives
        // 0.25 + 0.5 * 0.75 = 0.625.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    // The target's alpha is kept, here and for Multiply; only the colour changes.
    case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

void PrepareContextState()
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Lets a surface drawn again at exactly the same depth pass the test.
    glDepthFunc(GL_LEQUAL);
    // Negative values pull towards the viewer, and only where `pullForward` enables the offset.
    glPolygonOffset(-2, -4);
    glDisable(GL_DITHER);
}

namespace {

template <class T> T ValueOr(const ShaderValues::Value* a_Value, T a_Default = {})
{
    // Gives null for a null pointer as well as for a value of another type, so both end in the
    // default.
    const T* value = std::get_if<T>(a_Value);
    return value ? *value : a_Default;
}

// The sign of the determinant of the upper 3x3 part. A scale of (-1, 1, 1) gives -1 and is
// mirrored; (-1, -1, 1) gives 1 and is not.
bool IsMirrored(const Matrix4& a_Matrix)
{
    return Dot(a_Matrix.columns[0].XYZ(), Cross(a_Matrix.columns[1].XYZ(), a_Matrix.columns[2].XYZ())) < 0;
}

} // namespace

GraphicsDevice::Context::Context()
{
    Service<Display>().EnsureContext();
    PrepareContextState();
}

GraphicsDevice::GraphicsDevice()
{
    m_White.SetPixel(0, 0, Color::WHITE);
    glBindTexture(GL_TEXTURE_2D, m_BoneTexture);
    // Bones are uploaded without mipmaps, which GL's default filter would require, and blending
    // neighbouring texels would mix rows of matrices.
    SetSampling(GL_NEAREST, GL_CLAMP_TO_EDGE);
}

bool GraphicsDevice::Use(const std::string& a_Shader, const RenderState& a_State,
                         std::initializer_list<const ShaderValues*> a_Layers,
                         std::initializer_list<OwnTexture> a_Textures)
{
    std::vector<const ShaderValues*> layers(a_Layers);
    std::erase(layers, nullptr);
    // Layers are searched front to back, so a global counts only where no layer has the name.
    layers.push_back(&Shader::Globals());
    const Program* program = m_Programs.Find(a_Shader, layers);
    // Returns before anything is switched, so the members still describe the program used before.
    if (!program)
        return false;

    glUseProgram(program->name);
    ApplyRenderState(a_State);
    m_ProgramInUse = program->name;
    m_StateInUse = a_State;
    m_TexturesInUse.clear();
    // GL ignores a uniform set at location -1, and a bone unit of -1 keeps Draw from uploading a
    // skin.
    m_ObjectToWorldLocation = m_BoneUnit = -1;
    for (const Program::Uniform& uniform : program->uniforms) {
        // Selected before either branch below binds a texture, as both bind to the active unit.
        if (uniform.textureUnit >= 0)
            glActiveTexture(GL_TEXTURE0 + GLenum(uniform.textureUnit));

        if (uniform.name == "_ObjectToWorld") {
            m_ObjectToWorldLocation = uniform.location;
        } else if (uniform.name == "_Bones") {
            m_BoneUnit = uniform.textureUnit;
        } else if (const auto own = std::ranges::find(a_Textures, uniform.name, &OwnTexture::sampler);
                   own != a_Textures.end()) {
            glBindTexture(GL_TEXTURE_2D, own->texture);
            m_TexturesInUse.emplace_back(uniform.textureUnit, own->texture);
        } else {
            const ShaderValues::Value* value = nullptr;
            // Stays null when no layer has the name; SetUniform then sets a default, so no value
            // lingers from an earlier use of the program.
            for (std::size_t i = 0; i < layers.size() && !value; ++i)
                value = layers[i]->Find(uniform.name);
            SetUniform(uniform, value);
        }
    }
    return true;
}

void GraphicsDevice::SetUniform(const Program::Uniform& a_Uniform, const ShaderValues::Value* a_Value)
{
    const GLint location = a_Uniform.location;
    const auto vector = ValueOr<Vector4>(a_Value);
    switch (a_Uniform.type) {
    case GL_FLOAT: glUniform1f(location, ValueOr<float>(a_Value)); break;
    case GL_INT: glUniform1i(location, ValueOr<int>(a_Value)); break;
    case GL_FLOAT_VEC2: glUniform2f(location, vector.x, vector.y); break;
    case GL_FLOAT_VEC3: glUniform3f(location, vector.x, vector.y, vector.z); break;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(location, 1, GL_FALSE, ValueOr<Matrix4>(a_Value).Data()); break;
    case GL_FLOAT_VEC4:
        if (a_Uniform.count > 1 || std::get_if<std::vector<Vector4>>(a_Value)) {
            auto all = ValueOr<std::vector<Vector4>>(a_Value);
            // glUniform4fv reads `count` vectors whatever the list holds. For an array of 8, a
            // list of 3 is padded with 5 and a list of 10 is cut.
            all.resize(std::size_t(a_Uniform.count));
            glUniform4fv(location, a_Uniform.count, &all[0].x);
        } else {
            glUniform4f(location, vector.x, vector.y, vector.z, vector.w);
        }
        break;
    case GL_SAMPLER_2D: {
        const auto texture = ValueOr<std::shared_ptr<Texture>>(a_Value);
        const GLuint name = m_Resources.TextureOf(texture ? *texture : m_White);
        // Needed even after an upload, since TextureOf may leave another texture bound to this
        // unit.
        glBindTexture(GL_TEXTURE_2D, name);
        m_TexturesInUse.emplace_back(a_Uniform.textureUnit, name);
        break;
    }
    default: break;
    }
}

void GraphicsDevice::UploadSkin(std::span<const Matrix4> a_Skin)
{
    // With 300 bones the texture is 768 by 2: 900 texels of rows, padded below to the 1536 that GL
    // reads. The skin must not be empty, which Draw checks.
    const std::size_t width = std::min(a_Skin.size(), BONES_PER_LINE) * TEXELS_PER_BONE;
    const std::size_t height = (a_Skin.size() + BONES_PER_LINE - 1) / BONES_PER_LINE;
    m_BoneRows.clear();
    for (const Matrix4& bone : a_Skin)
        m_BoneRows.insert(m_BoneRows.end(), {bone.Row(0), bone.Row(1), bone.Row(2)});
    m_BoneRows.resize(width * height);

    glActiveTexture(GL_TEXTURE0 + GLenum(m_BoneUnit));
    glBindTexture(GL_TEXTURE_2D, m_BoneTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, GLsizei(width), GLsizei(height), 0, GL_RGBA, GL_FLOAT,
                 m_BoneRows.data());
}

void GraphicsDevice::Draw(const Renderer::Geometry& a_Geometry)
{
    if (!m_Warmer && m_BoneUnit >= 0 && !a_Geometry.skin.empty())
        UploadSkin(a_Geometry.skin);
    // With instancing, each matrix of the skin stands for one copy, so an empty skin draws none.
    DrawRange(*a_Geometry.mesh, a_Geometry.localToWorld, 0, a_Geometry.mesh->indices.size(),
              a_Geometry.instancing ? a_Geometry.skin.size() : 1);
}

void GraphicsDevice::DrawRange(const Mesh& a_Mesh, const Matrix4& a_LocalToWorld, std::size_t a_FirstIndex,
                               std::size_t a_IndexCount, std::size_t a_Copies)
{
    // Comes before the mesh is looked at, so nothing is uploaded or counted. The description
    // includes the target bound at this moment, which has to be bound beforehand.
    if (m_Warmer) {
        m_Warmer->Add({.program = m_ProgramInUse,
                       .state = m_StateInUse,
                       .textures = m_TexturesInUse,
                       .boneUnit = m_BoneUnit,
                       .weighted = !a_Mesh.boneWeights.empty(),
                       .target = RenderTarget::BoundDescription()});
        return;
    }
    if (a_IndexCount == 0 || !m_Resources.BindMesh(a_Mesh))
        return;
    glUniformMatrix4fv(m_ObjectToWorldLocation, 1, GL_FALSE, a_LocalToWorld.Data());
    // Mirroring reverses the winding of triangles. An object and a view that are both mirrored
    // cancel out, and clockwise stays the front.
    glFrontFace(IsMirrored(a_LocalToWorld) != m_ViewMirrored ? GL_CCW : GL_CW);
    // The offset is in bytes into the index buffer that BindMesh left bound: first index 6 becomes
    // 24.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(a_IndexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(a_FirstIndex * sizeof(std::uint32_t)), GLsizei(a_Copies));

    ++m_DrawCalls;
    m_Triangles += std::int64_t(a_IndexCount / 3 * a_Copies);
    // Counts across draws since the last flush; one draw of 6000 triangles still flushes once.
    if (m_Triangles - m_TrianglesAtFlush >= TRIANGLES_PER_FLUSH) {
        m_TrianglesAtFlush = m_Triangles;
        glFlush();
    }
}

} // namespace engine
