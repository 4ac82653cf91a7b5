/*
 * Keeps named values and keywords in ordered containers, and holds the run's shared set with the
 * detail limit and the shader files. Setters go through Set and typed readers through Find.
 * AddFiles settles which text FindFile returns by where it puts new entries.
 */
#include "engine/render/shader_values.h"

#include "engine/core/per_run.h"

namespace engine {

std::span<const EmbeddedFile> EmbeddedShaders();

namespace {

struct SharedShaderState {
    ShaderValues globals;
    int maximumLod = 1000;
    std::vector<EmbeddedFile> files{EmbeddedShaders().begin(), EmbeddedShaders().end()};
};

} // namespace

Color ShaderValues::GetColor(std::string_view a_Name) const
{
    const Vector4 value = GetVector(a_Name);
    return {value.x, value.y, value.z, value.w};
}

const ShaderValues::Value* ShaderValues::Find(std::string_view a_Name) const
{
    const auto found = m_Values.find(a_Name);
    return found == m_Values.end() ? nullptr : &found->second;
}

void ShaderValues::Set(std::string_view a_Name, Value a_Value)
{
    // The new value may change the type: after SetFloat("x", 2) and SetInt("x", 3), GetFloat("x")
    // gives 0.
    if (const auto found = m_Values.find(a_Name); found != m_Values.end())
        found->second = std::move(a_Value);
    else
        m_Values.emplace(a_Name, std::move(a_Value));
}

void ShaderValues::SetKeyword(std::string_view a_Keyword, bool a_On)
{
    const auto found = m_Keywords.find(a_Keyword);
    if (a_On && found == m_Keywords.end())
        m_Keywords.emplace(a_Keyword);
    else if (!a_On && found != m_Keywords.end())
        m_Keywords.erase(found);
}

ShaderValues& Shader::Globals() { return Service<SharedShaderState>().globals; }

int Shader::GlobalMaximumLod() { return Service<SharedShaderState>().maximumLod; }

void Shader::SetGlobalMaximumLod(int a_Lod) { Service<SharedShaderState>().maximumLod = a_Lod; }

void Shader::AddFiles(std::span<const EmbeddedFile> a_Files)
{
    std::vector<EmbeddedFile>& files = Service<SharedShaderState>().files;
    // New files go to the front because FindFile takes the first match, so the latest batch wins.
    // The insertion can move the elements, which invalidates pointers that FindFile gave out
    // earlier.
    files.insert(files.begin(), a_Files.begin(), a_Files.end());
}

const EmbeddedFile* Shader::FindFile(std::string_view a_Name)
{
    const std::vector<EmbeddedFile>& files = Service<SharedShaderState>().files;
    const auto found = std::ranges::find(files, a_Name, &EmbeddedFile::name);
    return found == files.end() ? nullptr : &*found;
}

} // namespace engine
