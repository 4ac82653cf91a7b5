#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

/// Base of a built-in component that the renderer finds by asking for all that are active and enabled.
template <class T> class Listed : public BuiltInComponent {
public:
    /// In the order in which they were enabled. Walk a copy if the walk may run code of the game.
    static const std::vector<T*>& AllEnabled() { return Service<List>().members; }

    void OnEnabled() override { Service<List>().members.push_back(static_cast<T*>(this)); }
    void OnDisabled() override { std::erase(Service<List>().members, static_cast<T*>(this)); }

private:
    struct List {
        std::vector<T*> members;
    };
};

} // namespace engine
