#pragma once

#include "engine/physics/collider.h"

#include <vector>

namespace engine {

/// Two colliders that touch, or overlap where one is a trigger.
struct Contact {
    Ref<Collider> first, second;
    bool isTrigger = false;
    Vector3 point;

    /// Both as `first` sees them.
    Vector3 normal;
    Vector3 relativeVelocity;
};

/// Turns each step's contacts into enter, stay and exit callbacks.
class ContactTracker {
public:
    /// A pair that is reported again in the same step keeps its first report.
    void Report(const Contact& a_Contact);

    /// Ends the step: exits first, then the rest in the order of their reports.
    void Deliver();

private:
    /// A list with a sorted index, which keeps the order of the callbacks the same in every run.
    struct Contacts {
        std::vector<Contact> list;
        std::vector<std::array<std::uint64_t, 3>> keys;

        bool Contains(const Contact& a_Contact) const;
    };

    Contacts m_Reported;
    Contacts m_Delivered;
};

} // namespace engine
