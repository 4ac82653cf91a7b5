/*
 * Works out which callbacks a pair gets by comparing two sets of contacts: those gathered since
 * the last delivery and those handed out in it. A pair in the old set alone has ended, one in both
 * goes on, and one in the new set alone has begun. Each side hears of it through its collider's
 * object and, where that is a different one, through the object of the attached body.
 */
#include "engine/physics/internal/contact_tracker.h"

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {

enum class Phase { Enter, Stay, Exit };

// The slot fills the upper 32 bits and the generation the lower, so slot 3 with generation 2 gives
// 0x300000002. Sorting the two makes A with B the same pair as B with A. The trigger flag is part
// of the key, so a pair that changes kind ends as one and begins as the other.
std::array<std::uint64_t, 3> KeyOf(const Contact& a_Contact)
{
    const auto id = [](Handle a_Handle) { return std::uint64_t(a_Handle.slot) << 32 | a_Handle.generation; };
    const std::uint64_t first = id(a_Contact.first.GetHandle()), second = id(a_Contact.second.GetHandle());
    return {std::min(first, second), std::max(first, second), a_Contact.isTrigger};
}

void Tell(SceneObject& a_Object, Phase a_Phase, bool a_IsTrigger, const Collision& a_Collision)
{
    constexpr std::array TRIGGER_CALLS{&ITriggerListener::OnTriggerEnter, &ITriggerListener::OnTriggerStay,
                                       &ITriggerListener::OnTriggerExit};
    constexpr std::array COLLISION_CALLS{&ICollisionListener::OnCollisionEnter, &ICollisionListener::OnCollisionStay,
                                         &ICollisionListener::OnCollisionExit};
    const auto phase = std::size_t(a_Phase);
    if (a_IsTrigger)
        a_Object.Notify<ITriggerListener>([&](auto& a_To) { (a_To.*TRIGGER_CALLS[phase])(a_Collision.collider); });
    else
        a_Object.Notify<ICollisionListener>([&](auto& a_To) { (a_To.*COLLISION_CALLS[phase])(a_Collision); });
}

void TellSide(const Contact& a_Contact, Phase a_Phase, bool a_IsFirst)
{
    // Any callback may destroy either side.
    const Ref<Collider> own = a_IsFirst ? a_Contact.first : a_Contact.second;
    const Ref<Collider> other = a_IsFirst ? a_Contact.second : a_Contact.first;
    if (!own || !other)
        return;

    // The contact is stored as the first side sees it, so a normal of (0, 1, 0) reaches the second
    // as (0, -1, 0).
    const float side = a_IsFirst ? 1.0f : -1.0f;
    const Collision collision{*other, a_Contact.point, a_Contact.normal * side, a_Contact.relativeVelocity * side};
    SceneObject& object = own->GetObject();
    // Taken before the first call, as that may destroy the collider it is read from.
    const Ref<RigidBody> body = own->AttachedBody();
    Tell(object, a_Phase, a_Contact.isTrigger, collision);
    if (body && other && &body->GetObject() != &object)
        Tell(body->GetObject(), a_Phase, a_Contact.isTrigger, collision);
}

void TellBoth(const Contact& a_Contact, Phase a_Phase)
{
    TellSide(a_Contact, a_Phase, true);
    TellSide(a_Contact, a_Phase, false);
}

} // namespace

bool ContactTracker::Contacts::Contains(const Contact& a_Contact) const
{
    return std::ranges::binary_search(keys, KeyOf(a_Contact));
}

void ContactTracker::Report(const Contact& a_Contact)
{
    const auto key = KeyOf(a_Contact);
    const auto place = std::ranges::lower_bound(m_Reported.keys, key);
    if (place == m_Reported.keys.end() || *place != key) {
        m_Reported.keys.insert(place, key);
        m_Reported.list.push_back(a_Contact);
    }
}

void ContactTracker::Deliver()
{
    // An exit carries the point and normal of the pair's last report, since there is no newer one.
    for (const Contact& contact : m_Delivered.list) {
        if (!m_Reported.Contains(contact))
            TellBoth(contact, Phase::Exit);
    }
    for (const Contact& contact : m_Reported.list)
        TellBoth(contact, m_Delivered.Contains(contact) ? Phase::Stay : Phase::Enter);

    // Clearing after the swap keeps the vectors' memory for the next step.
    std::swap(m_Delivered, m_Reported);
    m_Reported.list.clear();
    m_Reported.keys.clear();
}

} // namespace engine
