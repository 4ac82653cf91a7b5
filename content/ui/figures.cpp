/*
 * Draws a standing pelican, a flying one and a boy as lists of filled and stroked paths, and sets
 * two of them in a round emblem. Each figure is laid out in units of its own, which a pen made
 * from the sprite and the place turns into the sprite's. The pen remembers nothing between
 * strokes, so only their order counts: a later shape covers an earlier one.
 */
#include "content/ui/figures.h"

#include "content/ui/theme.h"
#include "engine/scene/resources.h"
#include "engine/ui/graphics/sprite.h"

using namespace engine;

namespace content {
namespace {

constexpr Color FEATHERS = Color::Hex(0xFFFFFF), WING = Color::Hex(0xE3E6E6);
constexpr Color BILL = Color::Hex(0xEE9F6E), POUCH = Color::Hex(0xF7C7A0), LEGS = Color::Hex(0xD9874E);
constexpr Color SKIN = Color::Hex(0xE3AE86), HAIR = Color::Hex(0x5B3E2B), TROUSERS = Color::Hex(0x46607A);

/// Draws a figure that is designed 100 units tall, with `a_Origin` at the place's point.
class FigurePen {
public:
    // The offset is what brings the scaled origin onto the place's point. For the emblem's
    // pelican, 43 tall at (69, 85) and facing left, the scale is (-0.43, 0.43) and the offset
    // (87.92, 42), so (44, 100) lands on (69, 85).
    FigurePen(Sprite& a_Sprite, const FigurePlace& a_Place, Vector2 a_Origin)
        : m_Sprite(a_Sprite), m_Scale(Vector2{a_Place.facesLeft ? -1.0f : 1.0f, 1} * (a_Place.height / 100)),
          m_Offset(a_Place.at - Scale(a_Origin, m_Scale))
    {
    }

    void Fill(const VectorPath& a_Path, Color a_Color) { m_Sprite.Fill(a_Path.Placed(m_Offset, m_Scale), a_Color); }
    void Dot(Vector2 a_Centre, float a_Radius, Color a_Color) { Fill(VectorPath::Circle(a_Centre, a_Radius), a_Color); }
    void Line(const VectorPath& a_Path, float a_Width, Color a_Color)
    {
        // The width is scaled by y, since x is negative in a figure that faces left.
        m_Sprite.Stroke(a_Path.Placed(m_Offset, m_Scale), a_Width * m_Scale.y, a_Color);
    }

private:
    Sprite& m_Sprite;
    // Must stay declared before the offset: members are initialised in this order, and the offset
    // is reckoned from the scale.
    Vector2 m_Scale;
    Vector2 m_Offset;
};

} // namespace

void DrawPelican(Sprite& a_Sprite, const FigurePlace& a_Place)
{
    FigurePen pen(a_Sprite, a_Place, {44, 100});
    // The legs start at 80, inside the body, which is filled after them and hides their tops.
    pen.Line("M38 80 V97 M49 80 V97", 3.2f, LEGS);
    pen.Fill("M35 100 L37 95 L48 100 Z M46 100 L48 95 L59 100 Z", LEGS);
    pen.Fill("M3 73 C16 56 34 45 52 47 C68 49 72 66 63 77 C53 88 28 86 3 73 Z", FEATHERS);
    pen.Line("M59 60 C68 46 46 36 47 21 C47 14 50 10 54 10", 11.5f, FEATHERS);
    pen.Fill("M58 12 L96 37 C84 43 62 40 56 19 Z", POUCH);
    pen.Fill("M60 6 L98 35 Q100 40 96 39 L58 15 Z", BILL);
    pen.Dot({54, 10}, 8.5f, FEATHERS);
    pen.Fill("M48 4 L40 5 L45 8 L39 11 L47 14 Z", FEATHERS);
    pen.Fill("M0 73 L22 60 L44 77 C28 81 12 79 0 73 Z", theme::INK);
    pen.Fill("M16 64 C26 53 44 50 54 59 C57 70 46 78 36 75 C28 73 20 70 16 64 Z", WING);
    pen.Dot({55.5f, 8.5f}, 2.9f, Color::Hex(0xF2CF63));
    pen.Dot({55.5f, 8.5f}, 1.6f, theme::INK);
}

void DrawFlyingPelican(Sprite& a_Sprite, const FigurePlace& a_Place)
{
    // The origin is the middle of the bird, not its feet. It reaches from about 6 to 170 across,
    // so it is much wider than the height it is given: some 82 units at a height of 50.
    FigurePen pen(a_Sprite, a_Place, {80, 60});
    // The far wing goes under the body; the near one is the last two fills, over it.
    pen.Fill("M72 70 C80 44 84 24 74 2 C98 18 106 44 100 70 Z", WING);
    pen.Fill("M79 28 C79 18 78 11 74 2 C84 9 91 17 96 28 Z", theme::INK);
    pen.Line("M44 84 L22 90", 3.5f, LEGS);
    pen.Fill("M16 76 C44 62 84 60 106 68 C116 76 104 92 78 92 C54 92 34 86 16 76 Z", FEATHERS);
    pen.Line("M102 78 C114 74 102 62 114 58", 13, FEATHERS);
    pen.Fill("M120 61 L166 70 C152 80 128 78 118 67 Z", POUCH);
    pen.Fill("M122 54 L168 67 Q170 72 165 71 L120 64 Z", BILL);
    pen.Dot({116, 58}, 9, FEATHERS);
    pen.Dot({118, 56}, 1.9f, theme::INK);
    pen.Fill("M54 72 C46 46 30 26 6 10 C26 8 44 14 58 24 L66 70 Z", theme::INK);
    pen.Fill("M60 74 C56 50 46 32 32 13 C66 18 88 42 92 72 Z", FEATHERS);
}

void DrawBoy(Sprite& a_Sprite, const FigurePlace& a_Place)
{
    FigurePen pen(a_Sprite, a_Place, {20, 100});
    // The soles lie at 97.5 plus half of the width of 5, which is 100, the height of the origin.
    pen.Line("M15 78 V97.5 H19 M25 78 V97.5 H30", 5, SKIN);
    pen.Line("M15.5 60 L15 79 M24.5 60 L25 79", 9, TROUSERS);
    pen.Line("M20 20 V30 M10 36 L7 57 M30 36 L34 56", 4.8f, SKIN);
    pen.Line("M12 31 L9.5 41 M28 31 L31 41", 7.5f, theme::DEEP_CORAL);
    pen.Fill("M11 27.5 Q20 26 29 27.5 L30.5 61 Q20 63 9.5 61 Z", theme::DEEP_CORAL);
    pen.Dot({20.5f, 14}, 10.5f, SKIN);
    pen.Fill("M10.5 18 C7 12 8 8 10 6 L7 3.5 L13 3 L14 -0.5 L19 2 L24 -1 L26 2.5 L33 3 L31 6 Q33 9 31 11 "
             "Q24 10 20 7 Q17 11 15 12 L14 18 Z",
             HAIR);
    pen.Dot({26, 14}, 1.15f, theme::INK);
    pen.Line("M23.5 19.3 Q26 20.6 28 19", 0.9f, HAIR);
}

std::shared_ptr<Sprite> EmblemSprite()
{
    return Resources::Shared("emblem", [] {
        auto sprite = std::make_shared<Sprite>(Vector2{100, 100});
        // The sea and the sand end on the rim of this circle by their own coordinates, as nothing
        // here clips them: at y 60 a radius of 49 reaches from 2 to 98. Moving the rim means
        // moving them too.
        sprite->Fill(VectorPath::Circle({50, 50}, 49), Color::Hex(0x9CCBD8), Color::Hex(0xFBD9A6))
            .Fill(VectorPath::Circle({62, 40}, 17), Color::Hex(0xFFF0C8), Color::Hex(0xF9C98E))
            .Fill("M2 60 H98 C96 69 92 76 86 83 H14 C8 76 4 69 2 60 Z", Color::Hex(0x3F8FA8), Color::Hex(0x7FD1C7))
            .Fill("M10.5 79 Q50 66 89.5 79 C80 92 66 99 50 99 C34 99 20 92 10.5 79 Z", Color::Hex(0xEBD9B0),
                  Color::Hex(0xD9BF92));
        DrawBoy(*sprite, {{35, 85}, 58});
        DrawPelican(*sprite, {{69, 85}, 43, true});
        return sprite;
    });
}

} // namespace content
