#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvel {

/// The message by which a clip's event reaches a `FireAnimationEvent` method; its text is the id.
inline constexpr std::string_view FIRE_ANIMATION_EVENT = "FireAnimationEvent";

/// A named callback list in a receiver's table.
class AnimationEvent {
public:
    explicit AnimationEvent(std::string a_EventID = {}) : m_EventID(std::move(a_EventID)) {}

    const std::string& EventID() const { return m_EventID; }
    void InvokeEvent() const { m_Event.Invoke(); }
    void AddListener(engine::Event<>::Listener a_Action) { m_Event.Subscribe(std::move(a_Action)); }
    void RemoveListener(const engine::Event<>::Listener& a_Action) { m_Event.Unsubscribe(a_Action); }

protected:
    std::string m_EventID;
    engine::Event<> m_Event;
};

/// A table of callback lists beside an animator, which state behaviours and clips fire by id.
class AnimationEventReceiver : public engine::Component {
public:
    /// Whether firing an id that the table lacks is an error.
    bool m_RequireEventIDsBeValid = true;

    /// Read once, when the component is created. Of two entries with one id the first counts.
    std::vector<std::shared_ptr<AnimationEvent>> m_AnimationEventss;

    void FireAnimationEvent(std::string_view a_EventID);

    /// Null for an id that the table lacks.
    AnimationEvent* GetAnimationEvent(std::string_view a_ID) const;

private:
    void OnComponentCreated() override;
    bool OnMessage(const engine::Message& a_Message) override;
    void LogError(std::string_view a_Text) const;

    std::map<std::string, std::shared_ptr<AnimationEvent>, std::less<>> m_AnimationEventsDict;
};

} // namespace Corvel
