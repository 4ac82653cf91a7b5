#pragma once

#include "content/kit/shape.h"
#include "engine/math/shapes.h"

#include <optional>

// The shapes that models start from. All are white and faceted, and face outward.
namespace content {

/// One cross-section of a loft.
struct Section {
    engine::Vector3 centre;
    /// Half the width along the loft's side axis, and half the depth across it. Zero makes a tip.
    engine::Vector2 radii;
    Skin skin{};
    /// The colour from here on; unset goes on with the last.
    std::optional<engine::Color> color{};
};

/// A closed skin over elliptical sections, each square to the way that the centres run.
/// `a_SideAxis` is where the first section's width points; it is carried along the bends.
Shape Loft(const std::vector<Section>& a_Sections, int a_Sides = 8,
           engine::Vector3 a_SideAxis = engine::Vector3::RIGHT);

/// A round loft along the points, whose radius changes evenly from one end to the other.
Shape Tube(const std::vector<engine::Vector3>& a_Points, float a_StartRadius, float a_EndRadius, int a_Sides = 6);

/// Spins a profile of (radius, height) about the y axis. It faces outward where the profile rises and
/// inward where it falls, so a bucket goes up its outside and down its inside. A radius of 0 closes an end.
Shape Lathe(const std::vector<engine::Vector2>& a_Profile, int a_Sides = 8);

/// Centred, with its poles on the y axis.
Shape Ellipsoid(engine::Vector3 a_Radii, int a_Sides = 8, int a_Bands = 5);

/// Centred.
Shape Box(engine::Vector3 a_Size);

/// A sheet of one side, as a fan from the first corner, clockwise as seen from the front.
Shape Polygon(const std::vector<engine::Vector3>& a_Corners);

/// Ground that faces up, with a vertex at every pair of the ascending coordinates, which may be
/// spaced wider in the distance. `a_Jitter` shifts inner vertices by that share of a cell (below 0.25).
Shape HeightField(const std::vector<float>& a_Xs, const std::vector<float>& a_Zs,
                  const std::function<float(engine::Vector2)>& a_Height, float a_Jitter = 0);

/// The same on an even grid over an area of x and z.
Shape HeightField(engine::Rect a_Area, float a_CellSize, const std::function<float(engine::Vector2)>& a_Height,
                  float a_Jitter = 0);

} // namespace content
