#pragma once

#include "engine/scene/component.h"

namespace engine {
class Light;
class ShaderValues;
class Texture;
} // namespace engine

namespace Corvel {

/// Has the shaders project a texture along the directional light on its object. It looks at the light
/// and at its own fields only when it starts and when it is enabled.
class LightProjector : public engine::Component {
protected:
    explicit LightProjector(std::string_view a_Keyword) : m_Keyword(a_Keyword) {}

private:
    virtual bool HasTexture() const = 0;
    virtual void Publish(engine::ShaderValues& a_Globals) const = 0;

    void OnEnabled() override { Refresh(); }
    void OnStart() override { Refresh(); }
    void OnDisabled() override;
    void OnComponentDestroyed() override { OnDisabled(); }
    void Refresh();

    std::string_view m_Keyword;
    engine::Ref<engine::Light> lightSource;
};

/// Scrolling cloud shadows.
class AdvancedLightCookie : public LightProjector {
public:
    std::shared_ptr<engine::Texture> cookieTexture;
    engine::Vector2 cookieScale{1, 1};
    engine::Vector2 cookieSpeed;

    AdvancedLightCookie() : LightProjector("COOKIE_ON") {}

private:
    bool HasTexture() const override { return cookieTexture != nullptr; }
    void Publish(engine::ShaderValues& a_Globals) const override;
};

/// The sun's picture in the sky.
class SunProjector : public LightProjector {
public:
    std::shared_ptr<engine::Texture> sunTexture;
    float sunScale = 4;

    SunProjector() : LightProjector("CV_SUN_ON") {}

private:
    bool HasTexture() const override { return sunTexture != nullptr; }
    void Publish(engine::ShaderValues& a_Globals) const override;
};

} // namespace Corvel
