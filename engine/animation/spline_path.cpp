/*
 * Evaluates a curve made of one cubic between each two neighbouring waypoints. A path position
 * splits into a segment index, from SegmentAt, and a fraction along that segment. Segment builds
 * the cubic in world space anew at each call, so moved waypoints or a moved object take effect at
 * once. FindClosestPoint samples the segments coarsely and passes the best sample to Refine, which
 * narrows it down by bisection.
 */
#include "engine/animation/spline_path.h"

namespace engine {

struct SplinePath::Cubic {
    Vector3 a, b, c, d;

    Vector3 At(float a_T) const { return a + (b + (c + d * a_T) * a_T) * a_T; }
    Vector3 Velocity(float a_T) const { return b + (c * 2 + d * (3 * a_T)) * a_T; }
};

Vector3 SplinePath::EvaluatePosition(float a_PathPosition) const
{
    const int segment = SegmentAt(a_PathPosition);
    return Segment(segment).At(Clamp01(a_PathPosition - float(segment)));
}

Vector3 SplinePath::EvaluateTangent(float a_PathPosition) const
{
    const int segment = SegmentAt(a_PathPosition);
    return Segment(segment).Velocity(Clamp01(a_PathPosition - float(segment))).Normalised();
}

float SplinePath::FindClosestPoint(Vector3 a_Point, int a_StartSegment, int a_SearchRadius, int a_StepsPerSegment) const
{
    const int start = SegmentAt(float(a_StartSegment));
    const int radius = a_SearchRadius < 0 ? SegmentCount() : std::min(a_SearchRadius, SegmentCount());
    // With 10 segments, start 5 and radius 1 cover segments 4 to 6, since end is exclusive.
    const int first = std::max(start - radius, 0);
    const int end = std::min(start + radius + 1, SegmentCount());
    const int steps = std::max(a_StepsPerSegment, 1);

    float best = float(first);
    float bestSqrDistance = INFINITE;
    for (int segment = first; segment < end; ++segment) {
        const Cubic curve = Segment(segment);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            const float sqrDistance = (curve.At(t) - a_Point).SqrLength();
            if (sqrDistance < bestSqrDistance) {
                bestSqrDistance = sqrDistance;
                best = float(segment) + t;
            }
        }
    }
    // The neighbouring samples bound the answer: with 10 steps, a best sample at 2.3 is refined
    // between 2.2 and 2.4.
    const float spacing = 1 / float(steps);
    return Refine(best, a_Point, std::max(best - spacing, float(first)), std::min(best + spacing, float(end)));
}

int SplinePath::SegmentAt(float a_PathPosition) const
{
    // The end of the path belongs to the last segment at fraction 1: with 4 waypoints, position 3
    // gives segment 2.
    return a_PathPosition > 0 ? int(std::min(a_PathPosition, std::max(MaxPos() - 1, 0.0f))) : 0;
}

SplinePath::Cubic SplinePath::Segment(int a_Index) const
{
    const auto point = [this](int a_Waypoint) {
        const size_t index = size_t(std::clamp(a_Waypoint, 0, SegmentCount()));
        return GetTransform().TransformPoint(m_Waypoints.empty() ? Vector3::ZERO : m_Waypoints[index]);
    };
    const Vector3 from = point(a_Index);
    const Vector3 to = point(a_Index + 1);
    const Vector3 chord = to - from;

    // Tangents as long as the segment itself keep a short one between long ones from looping.
    const auto tangent = [&](Vector3 a_Neighbour) {
        // Both segments at a waypoint add the same two unit chords, so the direction carries on
        // across it even where the tangent's length changes.
        return (chord.Normalised() + a_Neighbour.Normalised()).Normalised() * chord.Length();
    };
    const Vector3 out = tangent(from - point(a_Index - 1));
    const Vector3 in = tangent(point(a_Index + 2) - to);
    // These coefficients make the curve reach the second waypoint at fraction 1 with velocity in.
    return {from, out, chord * 3 - out * 2 - in, out + in - chord * 2};
}

float SplinePath::Refine(float a_Guess, Vector3 a_Point, float a_Min, float a_Max) const
{
    // Bisects on whether the point still lies ahead. A walker that is snapped to the path every frame
    // relies on the precision: any bias here would add to its speed.
    constexpr int BISECTIONS = 20;
    const auto liesAhead = [&](float a_Position) {
        const int segment = SegmentAt(a_Position);
        const Cubic curve = Segment(segment);
        const float t = a_Position - float(segment);
        return Dot(a_Point - curve.At(t), curve.Velocity(t)) > 0;
    };
    const bool searchesAhead = liesAhead(a_Guess);
    const float limit = searchesAhead ? a_Max : a_Min;
    // If the side does not change within the window, bisection has nothing to close in on, as when
    // the point lies past the end of the path.
    if (liesAhead(limit) == searchesAhead)
        return a_Guess;
    // The point lies ahead at behind but not at beyond, and each halving keeps it so. Twenty of
    // them shrink a window of 0.1 to about a ten-millionth.
    float behind = std::min(a_Guess, limit);
    float beyond = std::max(a_Guess, limit);
    for (int bisection = 0; bisection < BISECTIONS; ++bisection) {
        const float middle = (behind + beyond) / 2;
        (liesAhead(middle) ? behind : beyond) = middle;
    }
    return (behind + beyond) / 2;
}

} // namespace engine
