#pragma once

#include "engine/core/embedded_file.h"
#include "engine/math/color.h"
#include "engine/math/matrix.h"

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Texture;

/// Named values for shaders' uniforms, and the keywords that select their variants.
/// A value that was never set reads as zero, the identity or none.
class ShaderValues {
public:
    using Value = std::variant<float, int, Vector4, Matrix4, std::vector<Vector4>, std::shared_ptr<Texture>>;
    using Keywords = std::set<std::string, std::less<>>;

    void SetFloat(std::string_view a_Name, float a_Value) { Set(a_Name, a_Value); }
    void SetInt(std::string_view a_Name, int a_Value) { Set(a_Name, a_Value); }

    /// A `vec2` or `vec3` uniform takes the first components.
    void SetVector(std::string_view a_Name, Vector4 a_Value) { Set(a_Name, a_Value); }
    void SetColor(std::string_view a_Name, Color a_C) { Set(a_Name, Vector4{a_C.r, a_C.g, a_C.b, a_C.a}); }
    void SetMatrix(std::string_view a_Name, const Matrix4& a_Value) { Set(a_Name, a_Value); }
    void SetVectorArray(std::string_view a_Name, std::vector<Vector4> a_Values) { Set(a_Name, std::move(a_Values)); }

    /// A shader reads white where there is no texture.
    void SetTexture(std::string_view a_Name, std::shared_ptr<Texture> a_Texture) { Set(a_Name, std::move(a_Texture)); }

    float GetFloat(std::string_view a_Name) const { return Get<float>(a_Name); }
    int GetInt(std::string_view a_Name) const { return Get<int>(a_Name); }
    Vector4 GetVector(std::string_view a_Name) const { return Get<Vector4>(a_Name); }
    Color GetColor(std::string_view a_Name) const;
    Matrix4 GetMatrix(std::string_view a_Name) const { return Get<Matrix4>(a_Name); }
    std::vector<Vector4> GetVectorArray(std::string_view a_Name) const { return Get<std::vector<Vector4>>(a_Name); }
    std::shared_ptr<Texture> GetTexture(std::string_view a_Name) const { return Get<std::shared_ptr<Texture>>(a_Name); }

    /// Null when the name was never set.
    const Value* Find(std::string_view a_Name) const;

    /// A keyword that is on is a defined macro in every shader that tests it with `#if`.
    void SetKeyword(std::string_view a_Keyword, bool a_On);
    bool IsKeywordOn(std::string_view a_Keyword) const { return m_Keywords.contains(a_Keyword); }
    const Keywords& GetKeywords() const { return m_Keywords; }

private:
    void Set(std::string_view a_Name, Value a_Value);

    template <class T> T Get(std::string_view a_Name) const
    {
        const T* value = std::get_if<T>(Find(a_Name));
        return value ? *value : T{};
    }

    std::map<std::string, Value, std::less<>> m_Values;
    Keywords m_Keywords;
};

/// What all shaders share during a run. A shader is a file "<name>.glsl"; see shaders/common.glsl.
class Shader {
public:
    /// Every shader sees these, unless its material has a value of the same name. The last writer wins.
    static ShaderValues& Globals();

    /// Shaders read it as the macro `SHADER_LOD` and leave out the detail that lies above it.
    static int GlobalMaximumLod();
    static void SetGlobalMaximumLod(int a_Lod);

    /// Adds to the engine's own files, and replaces those of the same name. The texts must outlive the run.
    static void AddFiles(std::span<const EmbeddedFile> a_Files);

    /// Null when there is no file of that name.
    static const EmbeddedFile* FindFile(std::string_view a_Name);
};

} // namespace engine
