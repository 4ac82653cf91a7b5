#pragma once

#include "engine/scene/component.h"

namespace Corvel {

/// Dissolves its object's text in and out. The value that it animates is global, so every text that is
/// showing dissolves along with it.
class TextDissolveEffect : public engine::Component {
public:
    float m_DissolveInTime = 0;
    float m_DissolveOutTime = 0;

    /// Each starts from its beginning, wherever the other had got to. The object is switched on before
    /// dissolving in, and off after dissolving out.
    void DissolveIn();
    void DissolveOut();

    engine::Routine DissolveInRoutine();
    engine::Routine DissolveOutRoutine();
};

} // namespace Corvel
