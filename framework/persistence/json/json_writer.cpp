/*
 * Turns reflected values into JSON text. A Writer appends to one string while serializeValue picks
 * a step by the kind of the value, and the steps for lists and maps call it again for their
 * contents. A false answer from any depth is passed straight up, and jsonEncode then drops the
 * partly written text. Pretty printing changes nothing but the white space between tokens.
 */
#include <fmt/format.h>

#include "framework/persistence/json/qnt_json.h"

namespace QuennetTools::QNTUtils::Scripts::Json {
namespace {

using namespace engine;

// Tells serializeList which items get no line break from it. None is tested first, so the type is
// looked at just for a value that holds something.
bool IsContainer(const Value& a_Value)
{
    return !a_Value.IsNone() && (a_Value.GetType()->kind == TypeKind::List || a_Value.GetType()->kind == TypeKind::Map);
}

/// Each step answers whether its value could be encoded.
class Writer {
public:
    Writer(bool a_Pretty, bool a_ExcludeEditor) : m_Pretty(a_Pretty), m_ExcludeEditor(a_ExcludeEditor)
    {
        m_Builder.reserve(QNTJson::BUILDER_CAPACITY);
    }

    // Moves the text out, so it is the last call on a Writer.
    std::string TakeText() { return std::move(m_Builder); }

    bool serializeValue(const Value& a_Value, int a_Depth)
    {
        if (a_Value.IsNone()) {
            m_Builder += "null";
            return true;
        }
        const Type& type = *a_Value.GetType();
        switch (type.kind) {
        case TypeKind::Text: serializeString(ToUtf16(a_Value.As<std::string>())); return true;
        // The character is viewed as a text of one UTF-16 unit, so it gets the same quotes and
        // escapes as a string.
        case TypeKind::Character: serializeString({&a_Value.As<char16_t>(), 1}); return true;
        case TypeKind::Map: return serializeDictionary(type.entries(a_Value.Data()), a_Depth);
        case TypeKind::List: return serializeList(type.items(a_Value.Data()), a_Depth);
        case TypeKind::Boolean: m_Builder += a_Value.As<bool>() ? "true" : "false"; return true;
        case TypeKind::Integer:
        case TypeKind::Real:
        // Integers and enumerations are written as numbers by way of a double, which holds whole
        // numbers exactly up to 2^53.
        case TypeKind::Enumeration: return serializeNumber(static_cast<double>(type.toNumber(a_Value.Data())));
        default:
            // An object without the attribute fails before it is converted. The depth is passed on
            // unchanged because the dictionary stands in for the object; serializeDictionary tests
            // it and adds one for the entries.
            return QNTJson::ClassHasJSONSerializeAttribute(type) &&
                   serializeValue(QNTJson::ToDictionary(a_Value, false, m_ExcludeEditor), a_Depth);
        }
    }

private:
    bool serializeDictionary(const std::vector<std::pair<Value, Value>>& a_Entries, int a_Depth)
    {
        if (a_Depth >= MAX_VALUE_DEPTH) {
            return false;
        }
        m_Builder += '{';
        const char* separator = "";
        for (const auto& [key, value] : a_Entries) {
            // The exchange yields the empty text for the first entry and a comma from then on, so
            // no comma trails the last one.
            m_Builder += std::exchange(separator, ",");
            AppendWhiteSpace(1, a_Depth + 1);
            if (!serializeValue(key, a_Depth + 1)) {
                return false;
            }
            m_Builder += ':';
            if (!serializeValue(value, a_Depth + 1)) {
                return false;
            }
        }
        AppendWhiteSpace(1, a_Depth);
        m_Builder += '}';
        return true;
    }

    bool serializeList(const ValueList& a_Items, int a_Depth)
    {
        if (a_Depth >= MAX_VALUE_DEPTH) {
            return false;
        }
        // A nested list starts its own line, while the root list adds nothing in front of its
        // bracket.
        AppendWhiteSpace(a_Depth == 0 ? 0 : 1, a_Depth);
        m_Builder += '[';
        const char* separator = "";
        for (const Value& item : a_Items) {
            m_Builder += std::exchange(separator, ",");
            // A list among the items breaks the line itself, so a break here would leave an empty
            // line. A map gets its tabs but no break.
            AppendWhiteSpace(IsContainer(item) ? 0 : 1, a_Depth + 1);
            if (!serializeValue(item, a_Depth + 1)) {
                return false;
            }
        }
        AppendWhiteSpace(1, a_Depth);
        m_Builder += ']';
        return true;
    }

    void serializeString(std::u16string_view a_Text)
    {
        // Paired by position with LETTERS: the tab is at 1, and so is its letter t.
        constexpr std::u16string_view ESCAPED = u"\b\t\n\f\r\"\\";
        constexpr std::string_view LETTERS = "btnfr\"\\";

        m_Builder += '"';
        for (const char16_t unit : a_Text) {
            if (const size_t known = ESCAPED.find(unit); known != std::u16string_view::npos) {
                m_Builder += {'\\', LETTERS[known]};
            } else if (unit >= u' ' && unit <= u'~') {
                m_Builder += static_cast<char>(unit);
            } else {
                m_Builder += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
            }
        }
        m_Builder += '"';
    }

    bool serializeNumber(double a_Number)
    {
        // Infinity and NaN are appended too, but the false answer below makes jsonEncode discard
        // the text.
        m_Builder += fmt::to_string(a_Number);
        return std::isfinite(a_Number);
    }

    void AppendWhiteSpace(int a_NumNewLines, int a_NumTabs)
    {
        if (m_Pretty) {
            m_Builder.append(a_NumNewLines, '\n').append(a_NumTabs, '\t');
        }
    }

    std::string m_Builder;
    bool m_Pretty;
    bool m_ExcludeEditor;
};

} // namespace

std::optional<std::string> QNTJson::jsonEncode(const Value& a_Json, bool a_Pretty, bool a_ExcludeEditor)
{
    Writer writer(a_Pretty, a_ExcludeEditor);
    return writer.serializeValue(a_Json, 0) ? std::optional(writer.TakeText()) : std::nullopt;
}

std::optional<std::string> QNTJson::serializeArray(const ValueList& a_Items, bool a_ExcludeEditor)
{
    return jsonEncode(a_Items, false, a_ExcludeEditor);
}

} // namespace QuennetTools::QNTUtils::Scripts::Json
