#pragma once

#include "engine/math/color.h"
#include "engine/math/quaternion.h"

namespace content {

/// A direction in the sky, in degrees.
struct Bearing {
    float heading = 0; ///< From +z (out to sea) towards +x.
    float height = 45;

    /// The rotation of a light that shines from there.
    engine::Quaternion Shining() const { return engine::Quaternion::Euler(height, heading + 180, 0); }
};

/// The hour and the weather. Copy one of those below to change it.
struct Mood {
    using Color = engine::Color;

    Color zenith, lowSky, horizon;
    Color sunGlow; ///< Around the sun and on the water. Its alpha is its strength.
    Color sunDisc;
    Bearing sun; ///< Where it is drawn: low enough to be in the picture.
    float sunSize = 1;
    bool night = false;    ///< Stars, and the moon for the sun.
    bool overcast = false; ///< Clouds hide the stars and veil the sun or the moon.

    Bearing light; ///< Where it shines from: high enough for shadows to be short and faces lit.
    Color keyLight, skyLight, groundLight;
    float hazeDistance = 220; ///< At which half of a colour is lost.

    Color cloudLit, cloudShade;
    int clouds = 24;
    float cloudSize = 1;
    float wisps = 0.4f;

    Color shallows = Color::Hex(0x7FD1C7), deep = Color::Hex(0x23688C);
    float mirror = 0.36f; ///< How much of the sky far water shows.
    float waveHeight = 0.22f;
    float whitecaps = 0;

    float windHeading = 110; ///< Where it blows to.
    float windStrength = 1;
    bool lightning = false;
    bool underwater = false; ///< The sea bed is there, and cameras may dive.

    /// The same with the sun moved round, for a scene whose camera looks another way.
    constexpr Mood TurnedBy(float a_Degrees) const
    {
        Mood turned = *this;
        turned.sun.heading += a_Degrees;
        turned.light.heading += a_Degrees;
        return turned;
    }
};

extern const Mood DAWN, CLEAR_MORNING, NOON, NIGHT_GALE, AMBER_EVENING, UNDERWATER;

} // namespace content
