#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// An authored function of one number. It passes smoothly through its keys, never overshoots them,
/// and holds its end values beyond them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;

    /// Keys go in order of time. Two keys make a straight line.
    Curve(std::initializer_list<Key> a_Keys) : m_Keys(a_Keys) {}
    explicit Curve(std::vector<Key> a_Keys) : m_Keys(std::move(a_Keys)) {}

    /// 0 for a curve without keys.
    float Evaluate(float a_Time) const;

    const std::vector<Key>& Keys() const { return m_Keys; }
    float EndTime() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }

private:
    float SlopeAt(std::size_t a_Index) const;

    std::vector<Key> m_Keys;
};

} // namespace engine
