#pragma once

#include "engine/math/color.h"
#include "engine/ui/graphics/vector_path.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;

/// A picture made of filled and stroked paths, painted in order. It is turned into pixels at the size
/// at which it is shown, so it is sharp at every resolution.
class Sprite {
public:
    /// Paths are given in a box of this size, with the origin at its top left and y down.
    explicit Sprite(Vector2 a_Size) : m_Size(a_Size) {}

    Sprite& Fill(VectorPath a_Path, Color a_Color = Color::WHITE) { return Fill(std::move(a_Path), a_Color, a_Color); }

    /// With a gradient from the top of the path to its bottom.
    Sprite& Fill(VectorPath a_Path, Color a_Top, Color a_Bottom);

    /// With round ends and joints.
    Sprite& Stroke(VectorPath a_Path, float a_Width, Color a_Color = Color::WHITE);

    /// The picture at about that size in pixels. The last few sizes are kept.
    std::shared_ptr<Texture> TextureFor(Vector2 a_PixelSize);

private:
    struct Layer {
        VectorPath path;
        float strokeWidth; ///< 0 fills.
        Color top;
        Color bottom;
    };

    std::shared_ptr<Texture> Rasterise(int a_Width, int a_Height) const;

    Vector2 m_Size;
    std::vector<Layer> m_Layers;
    std::vector<std::shared_ptr<Texture>> m_Textures;
};

} // namespace engine
