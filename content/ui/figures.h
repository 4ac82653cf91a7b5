#pragma once

#include "engine/math/vector.h"

#include <memory>

namespace engine {
class Sprite;
}

// The two friends as flat drawings, for the menus' pictures. They face right.
namespace content {

/// Where a figure goes in a sprite: the point that it stands on (or its middle, in flight) and how tall it is.
struct FigurePlace {
    engine::Vector2 at;
    float height = 0;
    bool facesLeft = false;
};

void DrawPelican(engine::Sprite& a_Sprite, const FigurePlace& a_Place);
void DrawFlyingPelican(engine::Sprite& a_Sprite, const FigurePlace& a_Place);
void DrawBoy(engine::Sprite& a_Sprite, const FigurePlace& a_Place);

/// Both of them on a sandbank before the sun: the game's square badge.
std::shared_ptr<engine::Sprite> EmblemSprite();

} // namespace content
