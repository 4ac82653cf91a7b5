#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/quaternion.h"

namespace engine {

/// Values at ascending times, joined linearly and held beyond both ends.
template <class T> class Keyframes {
public:
    struct Key {
        float time = 0;
        T value{};
    };

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> a_Keys) : m_Keys(a_Keys) {}

    /// `a_Time` must not lie before the last key.
    void Add(float a_Time, const T& a_Value) { m_Keys.push_back({a_Time, a_Value}); }

    bool IsEmpty() const { return m_Keys.empty(); }

    /// `a_Fallback` is the answer when there are no keys.
    T Sample(float a_Time, const T& a_Fallback) const
    {
        if (m_Keys.empty())
            return a_Fallback;
        const auto next = std::ranges::upper_bound(m_Keys, a_Time, {}, &Key::time);
        if (next == m_Keys.begin())
            return next->value;
        const Key& previous = next[-1];
        if (next == m_Keys.end())
            return previous.value;
        const float t = (a_Time - previous.time) / (next->time - previous.time);
        return Lerp(previous.value, next->value, t);
    }

private:
    std::vector<Key> m_Keys;
};

} // namespace engine
