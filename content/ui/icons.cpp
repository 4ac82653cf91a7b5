/*
 * Turns an icon's enumerator into a small line drawing. The one public function asks the shared
 * resources for a sprite under a key made from the enumerator, and hands over a lambda that paints
 * it on an empty box with strokes, dots and solid shapes. No colour is passed to any of them,
 * which leaves the tint to the image that shows the icon.
 */
#include "content/ui/icons.h"

#include "engine/scene/resources.h"
#include "engine/ui/graphics/sprite.h"

#include <fmt/core.h>

using namespace engine;

namespace content {
namespace {

// Every path below is written in this box, with y growing downwards. A line needs half its width,
// 1.05, to spare at the edge: the outline of the keys at x 1.5 reaches 0.45.
constexpr Vector2 BOX{24, 24};
constexpr float LINE_WIDTH = 2.1f;

void Draw(Sprite& a_Sprite, Icon a_Icon)
{
    const auto line = [&](const VectorPath& a_Path) { a_Sprite.Stroke(a_Path, LINE_WIDTH); };
    const auto dot = [&](Vector2 a_Centre, float a_Radius) { a_Sprite.Fill(VectorPath::Circle(a_Centre, a_Radius)); };
    // The stroke on top of the fill makes the shape as heavy as the lines beside it, and larger by
    // 1.05 on each side.
    const auto solid = [&](const VectorPath& a_Path) { a_Sprite.Fill(a_Path).Stroke(a_Path, LINE_WIDTH); };

    // There is no default case, so that a compiler can warn when a new icon has no drawing.
    switch (a_Icon) {
    case Icon::None: break;
    case Icon::Back: line("M20 12 H5 M11 5.5 L4.5 12 L11 18.5"); break;
    case Icon::Boat:
        line("M3 17 H21 Q19 21.5 16 21.5 H8 Q5 21.5 3 17 Z M11 17 V2.5 Q18 7 19 13 H11 M7.5 8 L4.5 13 H7.5 Z");
        break;
    case Icon::Book: line("M12 6.5 Q8 3.5 2.5 5 V18.5 Q8 17 12 20 Q16 17 21.5 18.5 V5 Q16 3.5 12 6.5 V20"); break;
    case Icon::Close: line("M6 6 L18 18 M18 6 L6 18"); break;
    case Icon::Dive:
        line("M2 5 Q4.5 2 7 5 Q9.5 8 12 5 Q14.5 2 17 5 Q19.5 8 22 5 M12 10.5 V21 M7 16.5 L12 21.5 L17 16.5");
        break;
    case Icon::Footprints:
        // The second foot is the first one mirrored and set 4 higher: (x, y) becomes (24 - x, y -
        // 4), so (4, 12) turns into (20, 8). The toes keep to the same rule, the first three
        // belonging to the first foot.
        a_Sprite.Fill("M4 12 C3.5 7 10.5 7 10.3 12 C10 15 9 16 9.6 19 C10 22.5 5 22.8 5 19.3 C5 17 4.2 15 4 12 Z");
        a_Sprite.Fill(
            "M20 8 C20.5 3 13.5 3 13.7 8 C14 11 15 12 14.4 15 C14 18.5 19 18.8 19 15.3 C19 13 19.8 11 20 8 Z");
        for (const Vector2 toe :
             {Vector2{8.9f, 6.2f}, {6.3f, 6.2f}, {4.1f, 7.4f}, {15.1f, 2.2f}, {17.7f, 2.2f}, {19.9f, 3.4f}})
            dot(toe, 1.1f);
        break;
    case Icon::Forward: line("M4 12 H19 M13 5.5 L19.5 12 L13 18.5"); break;
    case Icon::Globe:
        line(VectorPath::Circle({12, 12}, 9.5f));
        // The equator ends on the circle, at 12 less and plus 9.5. The two curves aim at x 4 and
        // 20 but pass through 8 and 16, as a quadratic goes only halfway to its control point.
        line("M2.5 12 H21.5 M12 2.5 Q4 12 12 21.5 Q20 12 12 2.5");
        break;
    case Icon::Help:
        a_Sprite.Stroke("M7.5 8 C7.5 2.5 16.5 2.5 16.5 8 C16.5 11.5 12 11.5 12 15", 2.5f);
        dot({12, 20}, 1.7f);
        break;
    case Icon::Home: line("M2.5 12 L12 3 L21.5 12 M5.5 10 V20.5 H18.5 V10 M10 20.5 V14.5 H14 V20.5"); break;
    case Icon::Keys:
        line("M4 5.5 H20 Q22.5 5.5 22.5 8 V16 Q22.5 18.5 20 18.5 H4 Q1.5 18.5 1.5 16 V8 Q1.5 5.5 4 5.5 Z M8 14.7 H16");
        for (const float x : {6.0f, 10.0f, 14.0f, 18.0f})
            dot({x, 10}, 1.15f);
        break;
    case Icon::Lock:
        // The shackle ends at 11, and the stroked body begins at 10.45, so no gap shows between
        // them.
        line("M8 11 V8 C8 2.5 16 2.5 16 8 V11");
        solid("M6 11.5 H18 V20 H6 Z");
        break;
    case Icon::Menu: line("M4.5 6.5 H19.5 M4.5 12 H19.5 M4.5 17.5 H19.5"); break;
    case Icon::Music:
        line("M9 18 V5.5 L19.5 3.5 V16");
        // The heads are set to the left of their stems so that the edges meet: 6.6 + 3.4 is 10,
        // and the stem at 9 reaches 10.05.
        dot({6.6f, 18}, 3.4f);
        dot({17.1f, 16}, 3.4f);
        break;
    case Icon::Next: line("M9 5 L16 12 L9 19"); break;
    case Icon::Pad:
        line("M7 6 H17 C21 6 22.5 11 22.5 16 C22.5 20 18 20 16.5 16 H7.5 C6 20 1.5 20 1.5 16 C1.5 11 3 6 7 6 Z");
        // Thinner than the outline, because small marks would clog at the full width.
        a_Sprite.Stroke("M5.7 11 H9.7 M7.7 9 V13", 1.5f);
        dot({15, 12}, 1.15f);
        dot({17.7f, 10}, 1.15f);
        break;
    case Icon::Play: solid("M7.5 5 L19 12 L7.5 19 Z"); break;
    case Icon::Pointer:
        line("M8.5 14 V4 C8.5 1.3 12.3 1.3 12.3 4 V9.5 L18 10.6 Q20.3 11.2 20 14 Q19.6 19 17.5 22 H10 "
             "Q6 18.5 3.8 14.5 Q5.5 11 8.5 14 Z");
        break;
    case Icon::Power: line("M12 3 V11.5 M7 6 C0.5 11 4.5 21 12 21 C19.5 21 23.5 11 17 6"); break;
    case Icon::Previous: line("M15 5 L8 12 L15 19"); break;
    case Icon::Retry: line("M4.5 9 C7.5 1 20 2.5 20 12 C20 21.5 7.5 23 4.7 15.5 M3.7 3.5 V9.3 H9.5"); break;
    case Icon::Ring: line(VectorPath::Circle({12, 12}, 10)); break;
    case Icon::Shell:
        line("M9 18 L2.5 11.5 Q2 7.5 6 6.7 Q7.5 3 12 3.5 Q16.5 3 18 6.7 Q22 7.5 21.5 11.5 L15 18 L16 21 H8 Z");
        a_Sprite.Stroke("M12 16.5 V7.5 M10 16 L7 10 M14 16 L17 10", 1.4f);
        break;
    case Icon::Skip:
        solid("M5.5 6 L14.5 12 L5.5 18 Z");
        line("M19 5.5 V18.5");
        break;
    case Icon::Speaker:
        solid("M3 9.5 H6.5 L11 5.5 V18.5 L6.5 14.5 H3 Z");
        line("M15.5 9 Q17.5 12 15.5 15 M18.7 6 Q23 12 18.7 18");
        break;
    case Icon::Tick: line("M4 12.5 L9.5 18 L20 6"); break;
    case Icon::Wave:
        // The two literals are joined into one path, so the space before the break has to stay: it
        // parts 12 from 20.3.
        line("M2 15.5 C7 15.5 7 4 14.5 4 Q18.5 4 20 7.5 C13.5 6 12.5 15.5 22 15.5 M2 20.5 Q4.5 18.5 7 20.3 Q9.5 22 12 "
             "20.3 Q14.5 18.5 17 20.3 Q19.5 22 22 20.3");
        break;
    }
}

} // namespace

std::shared_ptr<Sprite> IconSprite(Icon a_Icon)
{
    // Answered before the lookup, so that no empty sprite is stored for it.
    if (a_Icon == Icon::None)
        return nullptr;
    // The number in the key keeps the icons apart, as in "icon 1" for `Icon::Back`. The lambda
    // takes the icon by value and so depends on nothing in this call.
    return Resources::Shared(fmt::format("icon {}", int(a_Icon)), [a_Icon] {
        auto sprite = std::make_shared<Sprite>(BOX);
        Draw(*sprite, a_Icon);
        return sprite;
    });
}

} // namespace content
