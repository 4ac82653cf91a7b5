#pragma once

#include <span>
#include <string_view>

namespace engine {

enum class AntiAliasing {
    None,
    EdgeFilter, ///< A blur along edges in the post pass.
    Multisample
};

struct QualityLevel {
    std::string_view name;
    float renderScale = 1; ///< Of the scene; draw lists always get every pixel.
    int shadowMapSize = 0; ///< 0 is no shadows.
    bool softShadows = false;
    AntiAliasing antiAliasing = AntiAliasing::None;
    float particleShare = 1; ///< Of what the systems would emit over time.
};

/// The four ways to trade looks for speed: "Low", "Medium", "High" and "Ultra". A run starts at "High".
class QualitySettings {
public:
    static std::span<const QualityLevel> Levels();
    static int Count() { return int(Levels().size()); }

    static int CurrentIndex();
    static const QualityLevel& Current() { return Levels()[CurrentIndex()]; }

    /// The index is clamped. Every change shows in the next frame.
    static void SetLevel(int a_Index);
    static void IncreaseLevel() { SetLevel(CurrentIndex() + 1); }
    static void DecreaseLevel() { SetLevel(CurrentIndex() - 1); }
};

} // namespace engine
