/*
 * Evaluates a curve as cubic Hermite pieces: Evaluate finds the two keys around a time, and
 * SlopeAt derives the slope at each from its neighbours.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float a_Time) const
{
    if (m_Keys.empty())
        return 0;
    // Finds the first key strictly later than a_Time, so span below is above 0 even where keys
    // share a time. This relies on sorted keys.
    const auto next = std::ranges::upper_bound(m_Keys, a_Time, {}, &Key::time);
    if (next == m_Keys.begin())
        return m_Keys.front().value;
    if (next == m_Keys.end())
        return m_Keys.back().value;

    const auto index = std::size_t(next - m_Keys.begin());
    const Key& from = m_Keys[index - 1];
    const float span = next->time - from.time;
    const float t = (a_Time - from.time) / span;
    const float tangents = SlopeAt(index - 1) * (1 - t) - SlopeAt(index) * t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) + tangents * span * t * (1 - t);
}

float Curve::SlopeAt(std::size_t a_Index) const
{
    const auto slopeAfter = [this](std::size_t a_From) {
        const float span = m_Keys[a_From + 1].time - m_Keys[a_From].time;
        return span > 0 ? (m_Keys[a_From + 1].value - m_Keys[a_From].value) / span : 0;
    };
    // Evaluate returns early for fewer than two keys, so a neighbour exists.
    if (a_Index == 0)
        return slopeAfter(0);
    if (a_Index + 1 == m_Keys.size())
        return slopeAfter(a_Index - 1);

    // The harmonic mean of the two sides, and level at a peak, is what keeps the curve from overshooting.
    const float before = slopeAfter(a_Index - 1);
    const float after = slopeAfter(a_Index);
    // Slopes of 1 and 3 give 6 / 4 = 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace engine
