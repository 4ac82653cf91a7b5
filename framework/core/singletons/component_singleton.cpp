/*
 * Words the two log messages for the singleton templates, outside the templates so that they are
 * compiled once and not for each type.
 */
#include "framework/core/singletons/component_singleton.h"

namespace QNT::detail {

using namespace engine;

void ReportSingletonOfWrongType(std::string_view a_BaseName, const Component& a_Component,
                                const std::type_info& a_Expected)
{
    // typeid on the reference gives the component's actual class, not the declared Component, so
    // the message names both sides of the mismatch.
    Log::Error(fmt::format("{}: a component of type [{}] cannot be the singleton of type [{}].", a_BaseName,
                           TypeName(typeid(a_Component)), TypeName(a_Expected)),
               &a_Component);
}

void ReportSecondSingleton(const Component& a_Second, const Object& a_Registered, const std::type_info& a_Type)
{
    // The text names the object of the newcomer, while the log entry is attached to the instance
    // already registered.
    Log::Warning(fmt::format("An instance of type [{}] already exists, and you are trying to create another one on "
                             "Object [{}].",
                             TypeName(a_Type), a_Second.Name()),
                 &a_Registered);
}

} // namespace QNT::detail
