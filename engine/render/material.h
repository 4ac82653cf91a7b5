#pragma once

#include "engine/render/shader_values.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive, Multiply };

/// Lower queues are drawn first. Those from `TRANSPARENT_QUEUE` on are drawn from far to near.
inline constexpr int OPAQUE_QUEUE = 2000, DECAL_QUEUE = 2500, TRANSPARENT_QUEUE = 3000;

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    int queue = OPAQUE_QUEUE;
    bool depthTest = true;
    bool depthWrite = true;
    bool twoSided = false;
    bool pullForward = false; ///< Wins the depth test against the surface that it lies on.
};

/// For what is seen through, and for marks that lie on another surface.
inline constexpr RenderState TRANSPARENT_STATE{
    .blend = BlendMode::Alpha, .queue = TRANSPARENT_QUEUE, .depthWrite = false, .twoSided = true};
inline constexpr RenderState DECAL_STATE{
    .blend = BlendMode::Alpha, .queue = DECAL_QUEUE, .depthWrite = false, .twoSided = true, .pullForward = true};

/// A shader with its values, keywords and way of drawing.
///
/// The engine's shaders are "lit" (vertex colour times `_Color` and the main texture, plus `_Emission`),
/// "unlit" and "particle".
class Material : public ShaderValues {
public:
    RenderState m_State;

    /// `_Color` starts as white.
    explicit Material(std::string a_Shader, RenderState a_State = {});

    static std::shared_ptr<Material> Create(std::string a_Shader, RenderState a_State = {})
    {
        return std::make_shared<Material>(std::move(a_Shader), a_State);
    }

    const std::string& ShaderName() const { return m_Shader; }

    void SetMainColor(Color a_Color) { SetColor("_Color", a_Color); }

    /// `_MainTex`. The keyword `TEXTURED` is on while there is one.
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> a_Texture);

private:
    std::string m_Shader;
};

} // namespace engine
