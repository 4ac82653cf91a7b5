#include "engine/core/per_run.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Destroyers(RunStore::Tier a_Tier)
{
    static std::vector<std::function<void()>> game, services;
    return a_Tier == RunStore::Tier::Game ? game : services;
}

} // namespace

void RunStore::AtEndOfRun(Tier a_Tier, std::function<void()> a_Destroy)
{
    Destroyers(a_Tier).push_back(std::move(a_Destroy));
}

void RunStore::Clear()
{
    // A destructor may bring other state into being, so look again after each one.
    for (;;) {
        auto& destroyers = Destroyers(Destroyers(Tier::Game).empty() ? Tier::Engine : Tier::Game);
        if (destroyers.empty())
            return;
        const auto destroy = std::move(destroyers.back());
        destroyers.pop_back();
        destroy();
    }
}

} // namespace engine
