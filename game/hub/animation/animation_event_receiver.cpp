/*
 * Turns animation event ids into callbacks. The authored event list is indexed into a dictionary
 * when the component is created, and a direct call and an engine message both end in the same
 * lookup in `FireAnimationEvent`. Entries added to the list after that are not found, because
 * nothing here rebuilds the index.
 */
#include "game/hub/animation/animation_event_receiver.h"

using namespace engine;

namespace Corvel {

void AnimationEventReceiver::FireAnimationEvent(std::string_view a_EventID)
{
    if (a_EventID.empty())
        LogError(fmt::format("AnimationEvent key {} is invalid!", a_EventID));
    else if (const AnimationEvent* event = GetAnimationEvent(a_EventID))
        event->InvokeEvent();
    else if (m_RequireEventIDsBeValid)
        LogError(fmt::format("Dict contains no AnimationEvent with key [{}]!", a_EventID));
}

AnimationEvent* AnimationEventReceiver::GetAnimationEvent(std::string_view a_ID) const
{
    const auto found = m_AnimationEventsDict.find(a_ID);
    return found == m_AnimationEventsDict.end() ? nullptr : found->second.get();
}

void AnimationEventReceiver::OnComponentCreated()
{
    m_AnimationEventsDict.clear();
    for (const std::shared_ptr<AnimationEvent>& event : m_AnimationEventss) {
        if (!event)
            continue;
        // `emplace` leaves an existing key alone, so for the ids "a", "b", "a" the third entry is
        // logged and dropped.
        if (event->EventID().empty())
            LogError("An attached AnimationEvent has no ID!");
        else if (!m_AnimationEventsDict.emplace(event->EventID(), event).second)
            LogError(fmt::format("Duplicate animation event id [ {} ] found! Only first animation event is being used.",
                                 event->EventID()));
    }
}

bool AnimationEventReceiver::OnMessage(const Message& a_Message)
{
    if (a_Message.name != FIRE_ANIMATION_EVENT)
        return false;
    // The message counts as handled even if its id is empty or not in the table.
    FireAnimationEvent(a_Message.text);
    return true;
}

void AnimationEventReceiver::LogError(std::string_view a_Text) const
{
    Log::Error(fmt::format("[{}] {}", Name(), a_Text), &GetObject());
}

} // namespace Corvel
