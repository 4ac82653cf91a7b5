#pragma once

#include "engine/scene/component.h"

namespace content {

/// A bit of staging that runs every frame after the animations, and is too small for a component of its own.
class LateStep : public engine::Component {
public:
    explicit LateStep(std::function<void()> a_Step) : m_Step(std::move(a_Step)) {}

private:
    void OnLateFrame() override { m_Step(); }

    std::function<void()> m_Step;
};

} // namespace content
