#pragma once

#include <functional>
#include <string>

namespace QNT::EventSystem {

/// One choice of a dialog. The dialog closes after the callback has run.
struct PopupButton {
    std::string ButtonText;
    std::function<void()> ButtonCallback;
};

} // namespace QNT::EventSystem
