/*
 * Builds shader variants on demand and keeps them by shader name and sorted list of defines. Find
 * reads the source once, reduces the keywords of the layers to those the source tests, and links a
 * program only for a list it has not met before. Compile and link errors travel as exceptions up
 * to Find, which logs them and returns null. The empty entry they leave behind stops later calls
 * from trying again.
 */
#include "engine/render/internal/program_cache.h"

#include "engine/core/log.h"
#include "engine/render/shader_values.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr GLsizei LOG_CAPACITY = 4096;

std::optional<std::string_view> ReadShaderFile(const std::string& a_Name)
{
    const EmbeddedFile* file = Shader::FindFile(a_Name);
    return file ? std::optional(file->text) : std::nullopt;
}

void AttachStage(GLuint a_Program, GLenum a_Stage, const ShaderSource& a_Source,
                 const std::vector<std::string>& a_Defines)
{
    const std::string text = a_Source.StageText(a_Stage == GL_VERTEX_SHADER, a_Defines);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(a_Stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(a_Program, shader);
    glDeleteShader(shader); // It lives on with the program.

    // Deleting the shader above only marked it, since it is still attached, so its status and log
    // can be read here.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[LOG_CAPACITY] = {};
        glGetShaderInfoLog(shader, LOG_CAPACITY, nullptr, log);
        throw std::runtime_error(a_Source.ExplainLog(log));
    }
}

void ListUniforms(Program& a_Program)
{
    // glUniform1i below writes to the current program, so this one has to be made current first.
    // It stays current afterwards, and so a call to Find that links a variant changes the GL
    // program binding.
    glUseProgram(a_Program.name);
    GLint count = 0, nextUnit = 0;
    glGetProgramiv(a_Program.name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Program::Uniform& uniform = a_Program.uniforms.emplace_back();
        char name[128] = {};
        glGetActiveUniform(a_Program.name, GLuint(i), sizeof name, nullptr, &uniform.count, &uniform.type, name);
        uniform.location = glGetUniformLocation(a_Program.name, name);
        // GL reports an array as "_LightPlaces[0]", and it is stored as "_LightPlaces", the name
        // its values are set under. A name without a bracket is kept whole.
        uniform.name = std::string_view(name).substr(0, std::string_view(name).find('['));
        if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_2D_SHADOW) {
            // Samplers get units 0, 1, 2 and so on within each program. The program remembers the
            // assignment, so it is made only once, here.
            uniform.textureUnit = nextUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
    }
}

Program Link(const ShaderSource& a_Source, const std::vector<std::string>& a_Defines)
{
    Program program;
    AttachStage(program.name, GL_VERTEX_SHADER, a_Source, a_Defines);
    AttachStage(program.name, GL_FRAGMENT_SHADER, a_Source, a_Defines);
    glLinkProgram(program.name);

    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[LOG_CAPACITY] = {};
        glGetProgramInfoLog(program.name, LOG_CAPACITY, nullptr, log);
        throw std::runtime_error(log);
    }
    ListUniforms(program);
    return program;
}

std::vector<std::string> DefinesFor(const ShaderSource& a_Source, std::span<const ShaderValues* const> a_Layers)
{
    std::vector<std::string> defines;
    for (const ShaderValues* layer : a_Layers) {
        for (const std::string& keyword : layer->GetKeywords()) {
            // Keywords the source never tests are dropped, so they do not cause identical variants
            // to be built. One that several layers set is listed once.
            if (a_Source.Tests(keyword) && std::ranges::find(defines, keyword) == defines.end())
                defines.push_back(keyword);
        }
    }
    // The list is the key of the variant, so A then B must equal B then A. The level of detail is
    // added after sorting and stays last; a new level gives a new key, and the variants of the old
    // one are kept.
    std::ranges::sort(defines);
    if (a_Source.Tests("SHADER_LOD"))
        defines.push_back(fmt::format("SHADER_LOD {}", Shader::GlobalMaximumLod()));
    return defines;
}

} // namespace

const Program* ProgramCache::Find(const std::string& a_Shader, std::span<const ShaderValues* const> a_Layers)
{
    try {
        // The entry exists before its source is read. If reading throws, it stays without a
        // source, and later calls return null at the check below without logging again.
        const auto [shader, newShader] = m_Shaders.try_emplace(a_Shader);
        Entry& entry = shader->second;
        if (newShader)
            entry.source.emplace(a_Shader + ".glsl", ReadShaderFile);
        if (!entry.source)
            return nullptr;

        // The same holds for a variant: it is stored empty before Link may throw. Map nodes do not
        // move, so a returned program stays valid while the cache lives, however many variants
        // follow.
        const auto [variant, newVariant] = entry.variants.try_emplace(DefinesFor(*entry.source, a_Layers));
        if (newVariant) {
            ++m_Built;
            variant->second = Link(*entry.source, variant->first);
        }
        return variant->second ? &*variant->second : nullptr;
    } catch (const std::runtime_error& failure) {
        Log::Error(fmt::format("The shader \"{}\" does not compile: {}", a_Shader, failure.what()));
        return nullptr;
    }
}

} // namespace engine
