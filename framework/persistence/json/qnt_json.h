#pragma once

#include "engine/reflection/value.h"

namespace QuennetTools::QNTUtils::Scripts::Json {

/// Reads and writes JSON text, and moves reflected objects to and from maps.
///
/// An object decodes to a `ValueMap`, an array to a `ValueList`, a number to a double. The reader is lenient: commas
/// are optional and may repeat, an unknown escape is dropped, and text after the first value is ignored.
class QNTJson {
public:
    enum Token {
        TOKEN_NONE,
        TOKEN_CURLY_OPEN,
        TOKEN_CURLY_CLOSE,
        TOKEN_SQUARED_OPEN,
        TOKEN_SQUARED_CLOSE,
        TOKEN_COLON,
        TOKEN_COMMA,
        TOKEN_STRING,
        TOKEN_NUMBER,
        TOKEN_TRUE,
        TOKEN_FALSE,
        TOKEN_NULL,
    };

    static constexpr int BUILDER_CAPACITY = 2000;
    /// Which members are looked at: those of the instance, of any access, inherited ones too.
    static constexpr int FlagsToUse = 564;

    /// None when the value holds something that JSON cannot: an object of a class without
    /// `QNTSerializableClassAttribute`, a number that is not finite, or nesting beyond `engine::MAX_VALUE_DEPTH`.
    static std::optional<std::string> jsonEncode(const engine::Value& a_Json, bool a_Pretty, bool a_ExcludeEditor);
    /// A list on one line, with no white space.
    static std::optional<std::string> serializeArray(const engine::ValueList& a_Items, bool a_ExcludeEditor);

    /// None for malformed text, which `lastDecodeSuccessful` tells from "null". A malformed number or \u escape
    /// throws engine::FormatError.
    static engine::Value jsonDecode(std::optional<std::string_view> a_Json);
    /// Fills an object, given by `engine::Value::Borrow`, from the text of a JSON object.
    static void jsonDecodeClass(std::optional<std::string_view> a_Json, const engine::Value& a_Class);

    static bool lastDecodeSuccessful();
    /// Where the last decode stopped, in UTF-16 code units; -1 when it succeeded.
    static int getLastErrorIndex();
    static std::string getLastErrorSnippet();

    /// The members that carry `QNTSerializableAttribute`: fields first, then properties.
    static std::optional<engine::ValueMap> ToDictionary(const engine::Value& a_Object, bool a_Pretty,
                                                        bool a_ExcludeEditor);
    /// Sets the members that the keys name, by name or else by short name. Throws engine::InvalidCastError for a
    /// value that its member cannot take.
    static void FromDictionary(const engine::ValueMap* a_JSONDict, const engine::Value& a_Object);
    /// Converts a decoded value to a member's type, or answers it unchanged when that is not possible.
    static engine::Value GetObjectOfMatchingType(const engine::Type* a_FieldType, const engine::Value& a_CurrentValue);
    static bool ClassHasJSONSerializeAttribute(const engine::Type& a_Type);
};

namespace QNTJsonExtensions {

inline std::optional<std::string> ToJSON(const engine::Value& a_Object, bool a_Pretty)
{
    return QNTJson::jsonEncode(a_Object, a_Pretty, false);
}

inline engine::Value FromJSON(std::optional<std::string_view> a_JSON) { return QNTJson::jsonDecode(a_JSON); }

} // namespace QNTJsonExtensions
} // namespace QuennetTools::QNTUtils::Scripts::Json

namespace QNT {
using QuennetTools::QNTUtils::Scripts::Json::QNTJson;
}
