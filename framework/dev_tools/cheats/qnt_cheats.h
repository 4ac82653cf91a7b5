#pragma once

#include "engine/core/delegate.h"

#include <string>
#include <string_view>

namespace QNT::Cheats {

/// The two ends of a value that a widget shows and changes. Either may be empty.
template <class T> using Getter = engine::Delegate<T()>;
template <class T> using Setter = engine::Delegate<void(T)>;

inline constexpr std::string_view GENERAL_TAB = "General";

/// For whatever has cheats of its own to show.
class ICheatMenuDrawer {
public:
    virtual bool DrawCheatMenu() const = 0;
    virtual void CheatMenuDraw() = 0;

protected:
    ~ICheatMenuDrawer() = default;
};

/// The front door of the cheats panel, `qntCheatsCanvas`. Every call does nothing in this build configuration.
class qntCheats {
public:
    using Caption = std::string_view;
    using Tab = std::string_view;

    /// The resource name of the panel's template.
    static constexpr const char* CANVAS_PATH = "CheatsCanvas";

    static void Draw() {}
    static void Label(Caption, Tab = GENERAL_TAB) {}
    static void Button(Caption, const engine::Delegate<void()>&, Tab = GENERAL_TAB) {}
    static void IntField(Caption, const Getter<int>&, const Setter<int>&, Tab = GENERAL_TAB) {}
    static void IntSlider(Caption, const Getter<int>&, const Setter<int>&, int /*a_MinValue*/, int /*a_MaxValue*/,
                          Tab = GENERAL_TAB)
    {
    }
    static void FloatField(Caption, const Getter<float>&, const Setter<float>&, Tab = GENERAL_TAB) {}
    static void FloatSlider(Caption, const Getter<float>&, const Setter<float>&, float /*a_MinValue*/,
                            float /*a_MaxValue*/, Tab = GENERAL_TAB)
    {
    }
    static void StringField(Caption, const Getter<std::string>&, const Setter<std::string>&, Tab = GENERAL_TAB) {}
    static void Toggle(Caption, const Getter<bool>&, const Setter<bool>&, Tab = GENERAL_TAB) {}
    static void Space(Tab = GENERAL_TAB) {}
};

} // namespace QNT::Cheats
