#pragma once

#include "engine/math/color.h"
#include "engine/render/listed.h"

namespace engine {

enum class LightType { Directional, Point };

/// A directional light shines along its object's forward axis. The first one that casts shadows, or
/// else the brightest, is the key light. Beside it a camera draws with up to four more: the
/// directional ones, then the points that are nearest.
class Light : public Listed<Light> {
public:
    LightType m_Type = LightType::Directional;
    Color m_Color = Color::WHITE;
    float m_Intensity = 1;
    float m_Range = 10;          ///< Of a point light.
    float m_BounceIntensity = 1; ///< Of the key light: how much of it the ground throws back up.
    bool m_CastsShadows = false;
    float m_ShadowStrength = 1;
    float m_ShadowDistance = 30; ///< How far from the camera shadows reach. Shorter is sharper.
};

/// The scene's ambient light and haze. The one enabled last counts; without one a scene has the
/// default values.
class Atmosphere : public Listed<Atmosphere> {
public:
    struct Settings {
        Color ambientSky{0.5f, 0.54f, 0.62f};     ///< On what faces up.
        Color ambientGround{0.36f, 0.34f, 0.32f}; ///< On what faces down.
        Color fogColor = Color::WHITE;
        float fogStart = 0;
        float fogHalfDistance = INFINITE; ///< This far beyond the start, half of a colour is left.
    };

    Settings m_Settings;
};

} // namespace engine
