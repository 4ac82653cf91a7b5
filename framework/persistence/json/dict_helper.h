#pragma once

#include "engine/reflection/value.h"

namespace QNT {

/// Typed lookups in decoded JSON that answer a default in place of failing. With `a_DoDebug`, a fall-back to the
/// default is logged as a warning, except that the forms without "FromDict" accept a missing map silently.
class DictHelper {
public:
    using Dict = engine::ValueMap;
    using StringArray = std::vector<std::optional<std::string>>;
    using DictArray = std::vector<std::optional<Dict>>;

    template <class T> static T GetValue(const Dict* a_Dict, const std::string& a_Key, T a_DefaultValue, bool a_DoDebug)
    {
        return a_Dict ? GetValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug) : a_DefaultValue;
    }

    /// A 32- or 64-bit number is also read from any value whose text form spells one.
    template <class T>
    static T GetValueFromDict(const Dict* a_Dict, const std::string& a_Key, T a_DefaultValue, bool a_DoDebug)
    {
        const engine::Value found = Find(a_Dict, a_Key, engine::TypeOf<T>());
        if (!found.IsNone()) {
            return found.Unbox<T>();
        }
        if (a_DoDebug) {
            WarnOfDefault(a_Dict, a_Key, engine::TypeOf<T>(), a_DefaultValue);
        }
        return a_DefaultValue;
    }

    /// A fraction is cut off.
    static int64_t GetLongValue(const Dict* a_Dict, const std::string& a_Key, int64_t a_DefaultValue, bool a_DoDebug);
    static int64_t GetLongValueFromDict(const Dict* a_Dict, const std::string& a_Key, int64_t a_DefaultValue,
                                        bool a_DoDebug);
    /// The low 32 bits of the long value.
    static int32_t GetIntValue(const Dict* a_Dict, const std::string& a_Key, int32_t a_DefaultValue, bool a_DoDebug);
    static int32_t GetIntValueFromDict(const Dict* a_Dict, const std::string& a_Key, int32_t a_DefaultValue,
                                       bool a_DoDebug);

    static double GetDoubleValueFromDict(const Dict* a_Dict, const std::string& a_Key, double a_DefaultValue,
                                         bool a_DoDebug);
    static float GetFloatValue(const Dict* a_Dict, const std::string& a_Key, float a_DefaultValue, bool a_DoDebug);
    static float GetFloatValueFromDict(const Dict* a_Dict, const std::string& a_Key, float a_DefaultValue,
                                       bool a_DoDebug);

    /// Each element becomes its text form.
    static StringArray GetStringArrayValue(const Dict* a_Dict, const std::string& a_Key, StringArray a_DefaultValue,
                                           bool a_DoDebug);
    static StringArray GetStringArrayFromJsonDict(const Dict& a_JSONDict, const std::string& a_Key,
                                                  StringArray a_DefaultValue, bool a_DoDebug);
    /// An element that is not a map becomes none.
    static DictArray GetDictArrayValue(const Dict* a_Dict, const std::string& a_Key, DictArray a_DefaultValue,
                                       bool a_DoDebug);
    static DictArray GetDictArrayFromJsonDict(const Dict& a_JSONDict, const std::string& a_Key,
                                              DictArray a_DefaultValue, bool a_DoDebug);

    template <class TMap>
    static std::vector<std::pair<typename TMap::key_type, typename TMap::mapped_type>> ToArray(const TMap& a_Dict)
    {
        return {a_Dict.begin(), a_Dict.end()};
    }

    /// The elements that are a `T`.
    template <class T> static std::vector<T> ConvertListOfObjectsToType(const engine::ValueList* a_ListOfObjects)
    {
        std::vector<T> converted;
        for (size_t i = 0; a_ListOfObjects && i < a_ListOfObjects->size(); ++i) {
            if (const T* item = (*a_ListOfObjects)[i].template TryAs<T>()) {
                converted.push_back(*item);
            }
        }
        return converted;
    }

private:
    static engine::Value Find(const Dict* a_Dict, const std::string& a_Key, const engine::Type& a_Type);
    static void WarnOfDefault(const Dict* a_Dict, const std::string& a_Key, const engine::Type& a_Type,
                              const engine::Value& a_DefaultValue);
};

} // namespace QNT
