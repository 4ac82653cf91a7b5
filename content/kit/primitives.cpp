/*
 * Builds meshes out of vertices and faces. `Loft` and `Lathe` lay rings of vertices with `AddRing`
 * and stitch each to the one before with `Join`; `Tube` prepares sections for `Loft`, and
 * `Ellipsoid` a profile for `Lathe`. `Box`, `Polygon` and `HeightField` index their corners
 * directly. The order of a face's corners decides which way it looks, so it must stay consistent
 * wherever faces are added.
 */
#include "content/kit/primitives.h"

#include "content/kit/noise.h"

using namespace engine;

namespace content {
namespace {

/// The vertices of one section: one for each side, or a single one for a tip.
struct Ring {
    Shape::Index first = 0;
    int count = 0;

    // Wraps round, so that in a ring of 6, side 6 is side 0 again and closes the ring. A tip
    // answers its one vertex for any side.
    Shape::Index operator[](int a_Side) const { return first + Shape::Index(a_Side % count); }
};

// `a_Side` and `a_Along` must be perpendicular unit vectors for the radii to come out true:
// `radii.x` is measured along `a_Side` and `radii.y` across it. Only when both radii are zero does
// the section shrink to a tip; a flat one with a single zero radius keeps all its vertices. Only
// the first index is stored, so the vertices of a ring must be added in one run.
Ring AddRing(Shape& a_Shape, const Section& a_Section, Vector3 a_Side, Vector3 a_Along, int a_Sides)
{
    Ring ring{0, a_Section.radii == Vector2{} ? 1 : a_Sides};
    const Vector3 across = Cross(a_Along, a_Side);
    for (int side = 0; side < ring.count; ++side) {
        // Starting across the side axis keeps left and right alike for any number of sides.
        const float angle = 2 * PI * float(side) / float(a_Sides);
        const Vector3 offset =
            across * (std::cos(angle) * a_Section.radii.y) - a_Side * (std::sin(angle) * a_Section.radii.x);
        const Shape::Index vertex = a_Shape.AddVertex(a_Section.centre + offset, a_Section.skin);
        if (side == 0)
            ring.first = vertex;
    }
    return ring;
}

// Two rings must have the same number of sides. Six sides give six quads between rings, or six
// triangles between a ring and a tip. Between two tips nothing is drawn. The triangles are the
// quad with one edge collapsed, which is why the last case names `side + 1` first.
void Join(Shape& a_Shape, Ring a_From, Ring a_To, Color a_Color)
{
    for (int side = 0; side < std::max(a_From.count, a_To.count); ++side) {
        if (a_From.count > 1 && a_To.count > 1)
            a_Shape.AddQuad(a_From[side], a_From[side + 1], a_To[side + 1], a_To[side], a_Color);
        else if (a_From.count > 1)
            a_Shape.AddTriangle(a_From[side], a_From[side + 1], a_To[0], a_Color);
        else if (a_To.count > 1)
            a_Shape.AddTriangle(a_From[0], a_To[side + 1], a_To[side], a_Color);
    }
}

Ring AddCentre(Shape& a_Shape, const Section& a_Section)
{
    return {a_Shape.AddVertex(a_Section.centre, a_Section.skin), 1};
}

std::vector<float> EvenSteps(float a_From, float a_Length, float a_CellSize)
{
    // The cell size is a wish, adjusted so that whole cells fill the length: a length of 1 with
    // cells of 0.3 gives 3 cells, with steps at 0, 0.333, 0.667 and 1.
    const int cells = std::max(int(std::lround(a_Length / a_CellSize)), 1);
    std::vector<float> steps;
    for (int step = 0; step <= cells; ++step)
        steps.push_back(a_From + a_Length * float(step) / float(cells));
    return steps;
}

/// How far a coordinate may shift: the distance to its nearer neighbour, and nothing at the edges.
float Leeway(const std::vector<float>& a_Steps, size_t a_Index)
{
    // Also keeps the neighbours read below within the vector. For steps 0, 1 and 3, the middle one
    // may shift by 1, the smaller gap.
    if (a_Index == 0 || a_Index + 1 == a_Steps.size())
        return 0;
    return std::min(a_Steps[a_Index] - a_Steps[a_Index - 1], a_Steps[a_Index + 1] - a_Steps[a_Index]);
}

} // namespace

Shape Loft(const std::vector<Section>& a_Sections, int a_Sides, Vector3 a_SideAxis)
{
    Shape shape;
    if (a_Sections.size() < 2)
        return shape;
    // A section's colour covers the stretch that follows it and lasts until another section sets
    // one. With red, none and blue, both stretches are red and only the end cap is blue.
    Color color = a_Sections.front().color.value_or(Color::WHITE);
    // The caps get centre vertices of their own. Where the end section is already a tip, `Join`
    // draws nothing and the tip itself closes the shape.
    Ring previous = AddCentre(shape, a_Sections.front());
    Vector3 side = a_SideAxis;
    Vector3 along = (a_Sections.back().centre - a_Sections.front().centre).Normalised();
    for (size_t index = 0; index < a_Sections.size(); ++index) {
        const Section& section = a_Sections[index];
        const Vector3 before = a_Sections[index > 0 ? index - 1 : 0].centre;
        const Vector3 after = a_Sections[std::min(index + 1, a_Sections.size() - 1)].centre;
        // The sum of the directions in and out tilts the ring halfway into a bend. At either end
        // one of them is zero and the other decides. Where the path doubles back on itself they
        // cancel, and the previous heading is kept.
        const Vector3 heading = (section.centre - before).Normalised() + (after - section.centre).Normalised();
        if (heading.Normalised() != Vector3::ZERO)
            along = heading.Normalised();
        // Carrying the side axis on from ring to ring, rather than starting again from
        // `a_SideAxis`, keeps the tube from twisting suddenly along a winding path. Only when the
        // path runs along the axis itself is a new one picked.
        side = ProjectOnPlane(side, along).Normalised();
        if (side == Vector3::ZERO)
            side = Perpendicular(along);

        const Ring ring = AddRing(shape, section, side, along, a_Sides);
        Join(shape, previous, ring, color);
        previous = ring;
        color = section.color.value_or(color);
    }
    Join(shape, previous, AddCentre(shape, a_Sections.back()), color);
    return shape;
}

Shape Tube(const std::vector<Vector3>& a_Points, float a_StartRadius, float a_EndRadius, int a_Sides)
{
    std::vector<Section> sections;
    for (const Vector3& point : a_Points) {
        // `sections.size()` is the index of the current point, as its section is added afterwards.
        // Three points from radius 0.3 to 0.1 get 0.3, 0.2 and 0.1, whatever the distances between
        // them.
        const float progress = InverseLerp(0, float(a_Points.size() - 1), float(sections.size()));
        const float radius = a_StartRadius * (1 - progress) + a_EndRadius * progress;
        sections.push_back({point, {radius, radius}});
    }
    return Loft(sections, a_Sides);
}

// The profile gives the radius as x and the height as y. No caps are added, so it must begin and
// end at radius 0 to be closed, and running it from top to bottom instead of upwards turns the
// faces the other way.
Shape Lathe(const std::vector<Vector2>& a_Profile, int a_Sides)
{
    Shape shape;
    std::optional<Ring> previous;
    for (const Vector2 point : a_Profile) {
        const Ring ring = AddRing(shape, {{0, point.y, 0}, {point.x, point.x}}, Vector3::LEFT, Vector3::UP, a_Sides);
        if (previous)
            Join(shape, *previous, ring, Color::WHITE);
        previous = ring;
    }
    return shape;
}

Shape Ellipsoid(Vector3 a_Radii, int a_Sides, int a_Bands)
{
    // The poles are written as plain zeros so that they become tips without depending on how the
    // sine of PI rounds. With 4 bands, the rings between have radii of about 0.71, 1 and 0.71.
    std::vector<Vector2> profile{{0, -1}};
    for (int band = 1; band < a_Bands; ++band) {
        const float angle = PI * float(band) / float(a_Bands);
        profile.push_back({std::sin(angle), -std::cos(angle)});
    }
    profile.push_back({0, 1});
    return Lathe(profile, a_Sides).Scale(a_Radii);
}

Shape Box(Vector3 a_Size)
{
    Shape shape;
    // The bits of the index choose the signs of x, y and z: corner 5, binary 101, is (+, -, +).
    // `FACES` relies on this numbering.
    for (int corner = 0; corner < 8; ++corner)
        shape.AddVertex(
            Scale(a_Size / 2, {corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f}));
    constexpr Shape::Index FACES[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2},
                                          {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}};
    for (const auto& face : FACES)
        shape.AddQuad(face[0], face[1], face[2], face[3]);
    return shape;
}

Shape Polygon(const std::vector<Vector3>& a_Corners)
{
    Shape shape;
    // A fan from the first corner, which suits convex outlines: five corners give (0, 1, 2), (0,
    // 2, 3) and (0, 3, 4). Fewer than three give no faces.
    for (const Vector3& corner : a_Corners)
        if (const Shape::Index vertex = shape.AddVertex(corner); vertex >= 2)
            shape.AddTriangle(0, vertex - 1, vertex);
    return shape;
}

Shape HeightField(const std::vector<float>& a_Xs, const std::vector<float>& a_Zs,
                  const std::function<float(Vector2)>& a_Height, float a_Jitter)
{
    Shape shape;
    const auto width = Shape::Index(a_Xs.size());
    for (size_t row = 0; row < a_Zs.size(); ++row) {
        for (size_t column = 0; column < a_Xs.size(); ++column) {
            Vector3 point{a_Xs[column], 0, a_Zs[row]};
            // Both speckles read the unshifted grid point. Neighbours can move towards each other
            // by at most `a_Jitter` times their gap each, so below 0.5 they cannot change places.
            point +=
                Vector3{Speckle(point, 1) * Leeway(a_Xs, column), 0, Speckle(point, 2) * Leeway(a_Zs, row)} * a_Jitter;
            // The height is taken after the shift, so that the vertex lies on the surface. Each
            // vertex completes the cell behind it: in a grid 5 wide, vertex 12 joins 11, 7 and 6,
            // which already exist.
            const Shape::Index farRight = shape.AddVertex(point.WithY(a_Height(point.XZ())));
            if (row == 0 || column == 0)
                continue;
            const Shape::Index farLeft = farRight - 1, nearRight = farRight - width, nearLeft = nearRight - 1;
            // Alternate diagonals leave no grain in the facets.
            if ((row + column) % 2 == 0) {
                shape.AddTriangle(nearLeft, farLeft, farRight);
                shape.AddTriangle(nearLeft, farRight, nearRight);
            } else {
                shape.AddTriangle(nearLeft, farLeft, nearRight);
                shape.AddTriangle(farLeft, farRight, nearRight);
            }
        }
    }
    return shape;
}

Shape HeightField(Rect a_Area, float a_CellSize, const std::function<float(Vector2)>& a_Height, float a_Jitter)
{
    // The rectangle's y and height run along z.
    return HeightField(EvenSteps(a_Area.x, a_Area.width, a_CellSize), EvenSteps(a_Area.y, a_Area.height, a_CellSize),
                       a_Height, a_Jitter);
}

} // namespace content
