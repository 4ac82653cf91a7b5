#pragma once

#include "engine/math/quaternion.h"

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers on every machine.
///
/// Game rules draw from `Random::Shared()`. Authored content that must look the same in every run
/// makes its own with a fixed seed.
class Random {
public:
    explicit Random(std::uint64_t a_Seed = 0) : m_State(a_Seed) {}

    /// The run's one source, seeded at launch.
    static Random& Shared();

    std::uint64_t Bits();

    /// In [0, 1).
    float Value();
    float Range(float a_Min, float a_Max);

    /// -1 or 1.
    float Sign() { return Integer(0, 2) == 0 ? -1.0f : 1.0f; }

    /// From `a_Min` up to but not including `a_End`; `a_Min` when that range is empty.
    int Integer(int a_Min, int a_End);

    /// An index below `a_Count`, which must not be 0.
    std::size_t Index(std::size_t a_Count) { return std::size_t(Bits() % a_Count); }

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t m_State;
};

} // namespace engine
