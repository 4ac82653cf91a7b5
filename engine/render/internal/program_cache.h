#pragma once

#include "engine/render/internal/gl_object.h"
#include "engine/render/internal/shader_source.h"

#include <map>
#include <span>

namespace engine {

class ShaderValues;

/// One variant of a shader, linked.
struct Program {
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = GL_NONE;
        GLint count = 1;
        GLint textureUnit = -1; ///< Only for samplers.
    };

    GlProgram name;
    std::vector<Uniform> uniforms;
};

/// Compiles each variant of a shader when it is first needed.
class ProgramCache {
public:
    /// The variant for the keywords of all `a_Layers` and the global level of detail.
    /// Null when it does not compile, which is logged once with the file and the line.
    const Program* Find(const std::string& a_Shader, std::span<const ShaderValues* const> a_Layers);

    /// Variants linked in the run.
    std::int64_t Built() const { return m_Built; }

private:
    struct Entry {
        std::optional<ShaderSource> source;
        std::map<std::vector<std::string>, std::optional<Program>> variants;
    };

    std::map<std::string, Entry> m_Shaders;
    std::int64_t m_Built = 0;
};

} // namespace engine
