#pragma once

#include "engine/core/object.h"

#include <memory>
#include <vector>

namespace QNT::EventSystem {

class qntEventUI_Screen;

/// A node of the tree of open screens. Shared, because a screen's reaction can take a node out of the
/// tree while an operation on it is under way.
class UI : public std::enable_shared_from_this<UI> {
public:
    /// Empty at the root.
    std::weak_ptr<UI> Parent;
    std::vector<std::shared_ptr<UI>> Children;

    /// Empty at the root.
    engine::Ref<qntEventUI_Screen> ScreenReference;

    /// This node or the one below it that holds the screen; null asks for the root. Null when there is none.
    std::shared_ptr<UI> Find(const qntEventUI_Screen* a_Screen);

    /// Appends a child, and tells this node's screen.
    void Attach(qntEventUI_Screen& a_Screen);

    /// Leaves the tree and tells the parent's screen. The children are closed or handed to the parent,
    /// as this node's screen asks.
    void Remove();

    /// Closes every screen below this node, the last child first and the deepest first.
    void CloseChildren();

    /// Logs this node and those below it.
    void PrintScreenName(int a_Level) const;
};

} // namespace QNT::EventSystem
