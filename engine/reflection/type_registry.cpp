/*
 * Looks up registered types by name and implementations by interface, each with a linear search
 * over the lists that `Register` fills.
 */
#include "engine/reflection/type_registry.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace engine {

TypeRegistry::TypeRegistry()
    : m_Types{&TypeOf<bool>(),     &TypeOf<char16_t>(), &TypeOf<int8_t>(),     &TypeOf<uint8_t>(), &TypeOf<int16_t>(),
              &TypeOf<uint16_t>(), &TypeOf<int32_t>(),  &TypeOf<uint32_t>(),   &TypeOf<int64_t>(), &TypeOf<uint64_t>(),
              &TypeOf<float>(),    &TypeOf<double>(),   &TypeOf<std::string>()}
{
}

TypeRegistry& TypeRegistry::Current() { return Service<TypeRegistry>(); }

const Type* TypeRegistry::Find(std::string_view a_Name) const
{
    // The match is exact and case-sensitive; of two types with one name, the first registered is
    // found.
    const auto type = std::ranges::find(m_Types, a_Name, &Type::name);
    return type == m_Types.end() ? nullptr : *type;
}

std::vector<TypeRegistry::Implementation> TypeRegistry::ImplementationsOf(const Type& a_Interface) const
{
    std::vector<Implementation> found = m_Implementations;
    // Interfaces are compared by address, so an entry registered for a derived interface is not
    // listed under its base.
    std::erase_if(found, [&](const Implementation& a_Entry) { return a_Entry.interface != &a_Interface; });
    return found;
}

} // namespace engine
