/*
 * Keeps the parent and child links between open screens and passes openings and closings along
 * them. Attach and Remove notify the parent's screen last, when the links are in order, because
 * its reaction may change the tree again. For the same reason, loops that call into children run
 * over the copies made by LastFirst.
 */
#include "framework/event_system/screens/screen_tree.h"

#include "framework/event_system/screens/qnt_event_ui_screen.h"

using namespace engine;

namespace QNT::EventSystem {
namespace {

std::vector<std::shared_ptr<UI>> LastFirst(const std::vector<std::shared_ptr<UI>>& a_Nodes)
{
    return {a_Nodes.rbegin(), a_Nodes.rend()};
}

} // namespace

std::shared_ptr<UI> UI::Find(const qntEventUI_Screen* a_Screen)
{
    if (ScreenReference == a_Screen)
        return shared_from_this();
    for (const auto& child : LastFirst(Children)) {
        if (auto found = child->Find(a_Screen))
            return found;
    }
    return nullptr;
}

void UI::Attach(qntEventUI_Screen& a_Screen)
{
    const auto child = Children.emplace_back(std::make_shared<UI>());
    child->Parent = weak_from_this();
    child->ScreenReference = a_Screen;
    if (ScreenReference)
        ScreenReference->ChildScreenOpened(a_Screen);
}

void UI::Remove()
{
    if (ScreenReference->DestroyChildrenOnClose()) {
        CloseChildren();
    } else if (const auto heir = Parent.lock()) {
        // The list is emptied before the handover. If the root holds A, and A holds B and C, the
        // root briefly has A, B, C and keeps B, C once A is erased below.
        for (const auto& child : std::exchange(Children, {})) {
            child->Parent = heir;
            heir->Children.push_back(child);
        }
    }

    // Closing the children may have removed this node already.
    if (const auto parent = std::exchange(Parent, {}).lock()) {
        std::erase(parent->Children, shared_from_this());
        if (parent->ScreenReference)
            parent->ScreenReference->ChildScreenClosed();
    }
}

void UI::CloseChildren()
{
    // For children B and C, with D below B, the order is C, D, B.
    for (const auto& child : LastFirst(Children)) {
        child->CloseChildren();
        if (child->ScreenReference)
            child->ScreenReference->CloseScreen();
    }
}

void UI::PrintScreenName(int a_Level) const
{
    // The root prints nothing, so a call on it with 0 lists its direct children as level 1.
    if (ScreenReference) {
        const auto parent = Parent.lock();
        const std::string parentName = parent && parent->ScreenReference ? parent->ScreenReference->Name() : "root";
        Log::Message(fmt::format("{}: Parent - [{}] Screen - [{}]", a_Level, parentName, ScreenReference->Name()));
    }
    for (const auto& child : LastFirst(Children))
        child->PrintScreenName(a_Level + 1);
}

} // namespace QNT::EventSystem
