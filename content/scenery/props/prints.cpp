#include "content/scenery/props/prints.h"

#include "content/kit/primitives.h"

#include <algorithm>

using namespace engine;

namespace content {
namespace {

/// Pressed sand is darker than the dry sand around it.
constexpr Color PRESSED = Color::Hex(0xC6A77B), DEEPER = Color::Hex(0xBB9B70);
constexpr float LIFT = 0.006f;

/// A flat outline, fanned from its first corner, which must see all the others. Given clockwise from above.
Shape Outline(std::vector<Vector2> a_Corners, bool a_IsMirrored)
{
    std::vector<Vector3> corners;
    for (const Vector2 corner : a_Corners)
        corners.push_back({a_IsMirrored ? -corner.x : corner.x, LIFT, corner.y});
    if (a_IsMirrored)
        std::reverse(corners.begin() + 1, corners.end());
    return Polygon(corners);
}

} // namespace

Shape BareFootprint(bool a_IsLeft)
{
    // The arch, on the inner side, barely touches.
    Shape print = Outline({{0, -0.004f},
                           {-0.026f, 0.012f},
                           {-0.017f, 0.07f},
                           {-0.03f, 0.13f},
                           {-0.018f, 0.152f},
                           {0.016f, 0.146f},
                           {0.032f, 0.112f},
                           {0.03f, 0.05f},
                           {0.025f, 0.012f}},
                          a_IsLeft)
                      .Paint(PRESSED);
    constexpr Vector3 TOES[] = {
        {-0.022f, 0, 0.175f}, {-0.004f, 0, 0.178f}, {0.011f, 0, 0.172f}, {0.023f, 0, 0.164f}, {0.032f, 0, 0.152f}};
    constexpr float SIZES[] = {0.011f, 0.008f, 0.007f, 0.006f, 0.005f};
    for (std::size_t toe = 0; toe < std::size(TOES); ++toe) {
        const float size = SIZES[toe], x = a_IsLeft ? -TOES[toe].x : TOES[toe].x, z = TOES[toe].z;
        print.Add(
            Polygon({{x, LIFT, z - size * 1.2f}, {x - size, LIFT, z}, {x, LIFT, z + size * 1.2f}, {x + size, LIFT, z}})
                .Paint(DEEPER));
    }
    return print;
}

Shape BootPrint(bool a_IsLeft)
{
    // A broad sole and a square heel with sand between them, where the boot's waist does not touch: that gap is what
    // tells a boot from a dash at a distance. The tread is pressed a little deeper across the sole.
    // Damp sand pressed down, darker than the dry sand round it but not black.
    constexpr Color SOLE = Color::Hex(0x7A6046), TREAD = Color::Hex(0x634D37);
    Shape print = Outline({{0, 0.118f},
                           {-0.04f, 0.126f},
                           {-0.05f, 0.19f},
                           {-0.043f, 0.26f},
                           {-0.018f, 0.298f},
                           {0.018f, 0.3f},
                           {0.044f, 0.268f},
                           {0.054f, 0.2f},
                           {0.047f, 0.126f}},
                          a_IsLeft)
                      .Paint(SOLE);
    print.Add(Outline({{0, 0},
                       {-0.034f, 0.007f},
                       {-0.04f, 0.045f},
                       {-0.037f, 0.088f},
                       {0.038f, 0.088f},
                       {0.042f, 0.045f},
                       {0.036f, 0.007f}},
                      a_IsLeft)
                  .Paint(SOLE));
    for (int bar = 0; bar < 4; ++bar) {
        const float z = 0.15f + 0.035f * float(bar);
        print.Add(Polygon({{-0.036f, LIFT * 2, z},
                           {-0.036f, LIFT * 2, z + 0.014f},
                           {0.04f, LIFT * 2, z + 0.014f},
                           {0.04f, LIFT * 2, z}})
                      .Paint(TREAD));
    }
    return print;
}

Shape MudPatch(Vector2 a_Size, int a_Seed)
{
    std::vector<Vector2> corners{{0, 0}};
    constexpr int CORNERS = 28;
    for (int corner = CORNERS; corner >= 0; --corner) {
        const float angle = 2 * PI * float(corner) / CORNERS;
        const float reach = 0.8f + 0.2f * std::sin(angle * 3 + float(a_Seed)) + 0.1f * std::cos(angle * 5) +
                            0.06f * std::sin(angle * 11 + float(a_Seed) * 2);
        corners.push_back({std::cos(angle) * a_Size.x / 2 * reach, std::sin(angle) * a_Size.y / 2 * reach});
    }
    // Wettest and darkest in the middle, drying out to nearly the sand's own colour at its ragged edge.
    const float across = std::max(a_Size.x, a_Size.y) / 2;
    Shape mud = Outline(corners, false).PaintVertices([across](Vector3 a_Point) {
        return Lerp(Color::Hex(0x6A523C), Color::Hex(0xC8AB84),
                    SmoothStep(0.35f, 0.95f, a_Point.XZ().Length() / across));
    });
    // Standing water in the deepest prints, pale with the sky: seen low across the beach, it is the sheen that
    // tells mud from sand.
    for (const auto [x, z, size] : {std::array{-0.22f, 0.1f, 0.34f}, {0.3f, -0.12f, 0.26f}, {0.05f, -0.3f, 0.18f}}) {
        std::vector<Vector2> pool{{0, 0}};
        for (int corner = 12; corner >= 0; --corner) {
            const float angle = 2 * PI * float(corner) / 12;
            const float reach = size * (0.85f + 0.15f * std::sin(angle * 2 + x * 9));
            pool.push_back({std::cos(angle) * reach * 1.6f, std::sin(angle) * reach});
        }
        mud.Add(Outline(pool, false).Paint(Color::Hex(0xB7B3BD)), {x * a_Size.x / 2, 0.004f, z * a_Size.y / 2});
    }
    return mud;
}

Shape WebbedFootprint()
{
    return Outline({{0, 0},
                    {-0.07f, 0.075f},
                    {-0.062f, 0.088f},
                    {-0.018f, 0.07f},
                    {-0.004f, 0.11f},
                    {0.004f, 0.11f},
                    {0.018f, 0.07f},
                    {0.062f, 0.088f},
                    {0.07f, 0.075f}},
                   false)
        .Paint(DEEPER);
}

} // namespace content
