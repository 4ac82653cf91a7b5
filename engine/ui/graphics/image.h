#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

class Sprite;
class Texture;

/// A rectangle with smooth rounded corners, in one colour or showing a sprite that the colour tints.
class Image : public Graphic {
public:
    /// At most half the shorter side counts, which makes a pill or a disc.
    float m_CornerRadius = 0;

    /// Above 0, only a border this wide is drawn, inside the rectangle.
    float m_BorderWidth = 0;

    /// The width over which the edge fades out, for shadows and glows.
    float m_Softness = 0;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> a_Sprite) { m_Sprite = std::move(a_Sprite); }

    /// Is shown in place of the sprite while it is set; controls show their state so.
    void SetOverrideSprite(std::shared_ptr<Sprite> a_Sprite) { m_OverrideSprite = std::move(a_Sprite); }
    const std::shared_ptr<Sprite>& ShownSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

private:
    void Paint(Painter& a_Painter) override;

    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_OverrideSprite;
};

/// A texture stretched over the rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> a_Texture) { m_Texture = std::move(a_Texture); }

private:
    void Paint(Painter& a_Painter) override;

    std::shared_ptr<Texture> m_Texture;
};

} // namespace engine
