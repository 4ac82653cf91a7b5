#pragma once

#include "engine/scene/component.h"
#include "tests/support/ui_queries.h"

#include <functional>

namespace test {

/// Notes whether a text has been on the screen in any frame, for words that come and go while a test plays on.
class TextWatch : public engine::Component {
public:
    std::string m_Text;
    bool m_IsSeen = false;
    /// Called in the first frame that shows it.
    std::function<void()> m_OnSeen;

private:
    void OnLateFrame() override
    {
        if (m_IsSeen || !IsTextShown(m_Text))
            return;
        m_IsSeen = true;
        if (m_OnSeen)
            m_OnSeen();
    }
};

} // namespace test
