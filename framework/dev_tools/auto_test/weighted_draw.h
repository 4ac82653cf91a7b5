#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace QNT::AutoTest {

/// Draws from a hat into which each candidate went as many times as its weight; null when the hat is empty.
template <class T, class WeightOf> T* DrawByWeight(const std::vector<T*>& a_Candidates, WeightOf a_WeightOf)
{
    std::vector<T*> hat;
    for (T* candidate : a_Candidates)
        hat.insert(hat.end(), std::max(std::invoke(a_WeightOf, *candidate), 0), candidate);
    return hat.empty() ? nullptr : hat[engine::Random::Shared().Index(hat.size())];
}

} // namespace QNT::AutoTest
