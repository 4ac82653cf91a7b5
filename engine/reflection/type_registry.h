#pragma once

#include "engine/reflection/value.h"

namespace engine {

/// The types that can be found by name or by an interface that they implement. The numbers and the text are known
/// from the start; any other type is registered, by a start-up hook that runs before the first scene.
class TypeRegistry {
public:
    struct Implementation {
        const Type* type;
        const Type* interface;
        /// A new instance, pointed to as the interface; null for a type that cannot be default-constructed.
        std::shared_ptr<void> (*create)();
    };

    TypeRegistry();

    /// The registry of the running engine.
    static TypeRegistry& Current();

    template <class T, class... TInterfaces> void Register()
    {
        if (Find(TypeOf<T>().name) != &TypeOf<T>()) {
            m_Types.push_back(&TypeOf<T>());
            (m_Implementations.push_back({&TypeOf<T>(), &TypeOf<TInterfaces>(), &Create<T, TInterfaces>}), ...);
        }
    }

    /// Null for an unknown name.
    const Type* Find(std::string_view a_Name) const;

    /// In registration order.
    std::vector<Implementation> ImplementationsOf(const Type& a_Interface) const;

private:
    template <class T, class TInterface> static std::shared_ptr<void> Create()
    {
        if constexpr (std::is_default_constructible_v<T>) {
            return std::shared_ptr<TInterface>(std::make_shared<T>());
        } else {
            return nullptr;
        }
    }

    std::vector<const Type*> m_Types;
    std::vector<Implementation> m_Implementations;
};

} // namespace engine
