#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace engine {

/// A smooth curve through waypoints. A path position counts waypoints: 0 is the first, 1.5 lies midway
/// between the second and the third. Positions beyond the ends are clamped; answers are in world space.
class SplinePath : public BuiltInComponent {
public:
    /// The search radius that covers the whole path.
    static constexpr int WHOLE_PATH = -1;

    /// In the object's own space. Without any, the path is the object's position.
    std::vector<Vector3> m_Waypoints;

    float MinPos() const { return 0; }
    float MaxPos() const { return float(SegmentCount()); }

    Vector3 EvaluatePosition(float a_PathPosition) const;

    /// The unit direction of travel.
    Vector3 EvaluateTangent(float a_PathPosition) const;

    /// The path position nearest to a point, among the segments within `a_SearchRadius` of `a_StartSegment`.
    /// The samples only have to find the right bend; the answer is then refined on the curve itself.
    float FindClosestPoint(Vector3 a_Point, int a_StartSegment = 0, int a_SearchRadius = WHOLE_PATH,
                           int a_StepsPerSegment = 10) const;

private:
    struct Cubic;

    int SegmentCount() const { return std::max(int(m_Waypoints.size()) - 1, 0); }
    int SegmentAt(float a_PathPosition) const;
    Cubic Segment(int a_Index) const;
    float Refine(float a_Guess, Vector3 a_Point, float a_Min, float a_Max) const;
};

} // namespace engine
