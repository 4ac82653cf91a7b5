#pragma once

#include "engine/math/color.h"
#include "engine/render/listed.h"

#include <optional>

namespace engine {

struct PostEffect {
    bool active = true;
};

struct Bloom : PostEffect {
    float threshold = 0.85f; ///< The brightness from which a colour glows, below 1.
    float intensity = 0.4f;
};

struct AmbientOcclusion : PostEffect {
    float radius = 0.35f; ///< In world units.
    float intensity = 0.4f;
};

struct LensDistortion : PostEffect {
    float intensity = 0.005f; ///< How much the centre is enlarged. Pointer rays do not know of it: keep it small.
};

struct Vignette : PostEffect {
    float intensity = 0.2f; ///< How much darker the corners are.
};

struct ChromaticAberration : PostEffect {
    float intensity = 0.5f; ///< The fringe in the corners, in pixels; up to about 1.
};

struct ColorGrading : PostEffect {
    Color filter = Color::WHITE;
    Color lift = Color::BLACK; ///< What black becomes.
    float contrast = 1;
    float saturation = 1;
};

/// The effects that a volume has settings for.
struct PostProcessProfile {
    std::optional<Bloom> bloom;
    std::optional<AmbientOcclusion> ambientOcclusion;
    std::optional<LensDistortion> lensDistortion;
    std::optional<Vignette> vignette;
    std::optional<ChromaticAberration> chromaticAberration;
    std::optional<ColorGrading> colorGrading;
};

/// Offers a profile to the layers whose mask has its object's layer. It holds everywhere in the world.
class PostProcessVolume : public Listed<PostProcessVolume> {
public:
    PostProcessProfile m_Profile;
};

/// Beside a camera: gives the screen the effects of the matching volume that was enabled last.
///
/// The effects run once, after all cameras have drawn, so cameras that share the screen need only one
/// layer between them and show no seam.
class PostProcessLayer : public Listed<PostProcessLayer> {
public:
    LayerMask m_VolumeLayer = ALL_LAYERS;

    /// Null when no volume matches.
    const PostProcessProfile* FindProfile() const;
};

} // namespace engine
