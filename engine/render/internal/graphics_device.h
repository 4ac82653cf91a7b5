#pragma once

#include "engine/render/internal/gpu_resources.h"
#include "engine/render/internal/program_cache.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <initializer_list>

namespace engine {

/// The state that every context of the game starts with.
void PrepareContextState();
/// The blending, depth and faces of a draw.
void ApplyRenderState(const RenderState& a_State);

class ShaderWarmer;

/// Turns shaders, values and meshes into GL calls. A service, whose making creates the context.
class GraphicsDevice {
public:
    /// A texture of the renderer's own, for the sampler of that name.
    struct OwnTexture {
        std::string_view sampler;
        GLuint texture;
    };

    GraphicsDevice();

    GpuResources& Resources() { return m_Resources; }

    /// Sets up the draws that follow. Each uniform takes its value from the first of `a_Layers` that has
    /// one, or else from the globals; null layers are passed over. False when the shader does not compile.
    bool Use(const std::string& a_Shader, const RenderState& a_State,
             std::initializer_list<const ShaderValues*> a_Layers, std::initializer_list<OwnTexture> a_Textures = {});

    void Draw(const Mesh& a_Mesh) { Draw(Renderer::Geometry{&a_Mesh}); }

    /// A skin needs a shader in use with the keyword `SKINNED`.
    void Draw(const Renderer::Geometry& a_Geometry);
    void DrawRange(const Mesh& a_Mesh, const Matrix4& a_LocalToWorld, std::size_t a_FirstIndex,
                   std::size_t a_IndexCount, std::size_t a_Copies = 1);

    /// While one is set, draws are handed to it instead of being made, so that its threads build their code.
    void SetWarmer(ShaderWarmer* a_Warmer) { m_Warmer = a_Warmer; }
    /// A mirrored view turns every triangle's winding over, and so which side of it faces the camera.
    void SetViewMirrored(bool a_Mirrored) { m_ViewMirrored = a_Mirrored; }

    /// Totals of the run.
    std::int64_t DrawCalls() const { return m_DrawCalls; }
    std::int64_t Triangles() const { return m_Triangles; }
    std::int64_t ProgramsBuilt() const { return m_Programs.Built(); }

private:
    /// The first member, so that the context exists before the others are made.
    struct Context {
        Context();
    };

    void SetUniform(const Program::Uniform& a_Uniform, const ShaderValues::Value* a_Value);
    void UploadSkin(std::span<const Matrix4> a_Skin);

    Context m_Context;
    GpuResources m_Resources;
    ProgramCache m_Programs;
    Texture m_White{1, 1};
    GlTexture m_BoneTexture;
    std::vector<Vector4> m_BoneRows;
    ShaderWarmer* m_Warmer = nullptr;
    bool m_ViewMirrored = false;
    GLuint m_ProgramInUse = 0;
    RenderState m_StateInUse;
    std::vector<std::pair<GLint, GLuint>> m_TexturesInUse;
    GLint m_ObjectToWorldLocation = -1;
    GLint m_BoneUnit = -1;
    std::int64_t m_DrawCalls = 0;
    std::int64_t m_Triangles = 0;
    std::int64_t m_TrianglesAtFlush = 0;
};

} // namespace engine
