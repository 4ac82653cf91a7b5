#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace QNT {

/// A version label for development builds. In this one it hides itself.
class VersionNumberDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> m_VersionLabel;

private:
    void OnComponentCreated() override { GetObject().SetActive(false); }
};

} // namespace QNT
