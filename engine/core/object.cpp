/*
 * Gives each Object a slot and a generation number, and makes every Handle to it stale by changing
 * the slot's number when the object is revoked. Freed slots are used again, so the table grows
 * only to the largest number of objects alive at once.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

/// Shared by every run of the process and never freed, so that a `Ref` may outlive anything.
SlotTable& Slots()
{
    static auto* const table = new SlotTable;
    return *table;
}

} // namespace

Object::Object()
{
    SlotTable& slots = Slots();
    if (slots.freeSlots.empty()) {
        m_Handle.slot = std::uint32_t(slots.generations.size());
        // Generations start at 1 because 0 marks a handle that names nothing.
        slots.generations.push_back(1);
        // The push may have moved the array, and IsLive reads through this pointer.
        Handle::s_Generations = slots.generations.data();
    } else {
        m_Handle.slot = slots.freeSlots.back();
        slots.freeSlots.pop_back();
    }
    m_Handle.generation = slots.generations[m_Handle.slot];
}

Object::~Object() { Revoke(); }

void Object::Revoke()
{
    // The destructor comes here even after an earlier Revoke; freeing the slot twice would give it
    // to two objects.
    if (!IsAlive())
        return;
    SlotTable& slots = Slots();
    std::uint32_t& generation = slots.generations[m_Handle.slot];
    // An object with slot 3 and generation 5 leaves 6 behind: handles {3, 5} no longer match, and
    // the next object there gets {3, 6}. A wrap to 0 is skipped.
    if (++generation == 0)
        generation = 1;
    slots.freeSlots.push_back(m_Handle.slot);
    m_Handle = {};
}

std::string Object::Describe() const { return TypeName(typeid(*this)); }

std::size_t Object::LiveCount() { return Slots().generations.size() - Slots().freeSlots.size(); }

std::string TypeName(const std::type_info& a_Type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(a_Type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : a_Type.name();
}

void ThrowEmptyRef() { throw std::logic_error("Followed a reference that is empty or whose target is destroyed."); }

} // namespace engine
