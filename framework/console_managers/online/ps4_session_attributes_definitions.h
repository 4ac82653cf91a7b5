#pragma once

#include "framework/core/singletons/persistent_component_singleton.h"

namespace QNT::ConsoleManagers {

enum class PS4SessionAttributeType { INT, STRING };
enum class PS4SessionAttributeMaxSize {
    MAX_SIZE_12 = 2,
    MAX_SIZE_28 = 4,
    MAX_SIZE_60 = 8,
    MAX_SIZE_124 = 16,
    MAX_SIZE_252 = 32
};

struct PS4SessionAttribute {
    std::string m_AttributeName;
    PS4SessionAttributeType m_AttributeType = PS4SessionAttributeType::INT;
    PS4SessionAttributeMaxSize m_MaxSizeBytes = PS4SessionAttributeMaxSize::MAX_SIZE_12;
};

/// The custom properties that sessions may carry, for a session module that must declare them in advance.
class PS4SessionAttributesDefinitions : public PersistentComponentSingleton<PS4SessionAttributesDefinitions> {
public:
    std::vector<PS4SessionAttribute> m_AttributeDefinitions;

    const std::vector<PS4SessionAttribute>& AttributeDefinitions() const { return m_AttributeDefinitions; }
};

} // namespace QNT::ConsoleManagers
