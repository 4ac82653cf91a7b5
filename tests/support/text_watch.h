#pragma once

#include "engine/scene/component.h"
#include "tests/support/ui_queries.h"

namespace test {

/// Notes whether a text has been on the screen in any frame, for words that come and go while a test plays on.
class TextWatch : public engine::Component {
public:
    std::string m_Text;
    bool m_IsSeen = false;

private:
    void OnLateFrame() override { m_IsSeen = m_IsSeen || IsTextShown(m_Text); }
};

} // namespace test
