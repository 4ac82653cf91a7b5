/*
 * Turns JSON text into reflected values and records where a decode stopped. jsonDecode converts
 * the text to UTF-16, stores it in the per-run DecodeState and hands a Reader a view of it, so the
 * text has to be in place before parsing starts and stay unchanged until it ends. The Reader's
 * parse steps look one token ahead to choose a branch and call one another for nested values. The
 * error index and the snippet are later answered from the same stored state, without parsing
 * again.
 */
#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "engine/core/unicode.h"
#include "framework/persistence/json/qnt_json.h"

namespace QuennetTools::QNTUtils::Scripts::Json {
namespace {

using namespace engine;
using enum QNTJson::Token;

// Written by jsonDecode. getLastErrorSnippet unpacks the fields by position, so their order
// matters.
struct DecodeState {
    int lastErrorIndex = -1;
    std::u16string lastDecode;
};

/// A recursive-descent reader. Each parse step answers nothing when the text is malformed, and leaves the index
/// where it stopped.
class Reader {
public:
    explicit Reader(std::u16string_view a_Text) : m_Text(a_Text) {}

    int Index() const { return static_cast<int>(m_Index); }

    // The depth counts the containers around the value: 0 for the root, 1 for an element of a root
    // list. A container at MAX_VALUE_DEPTH is refused before its bracket is consumed, which bounds
    // the recursion.
    std::optional<Value> parseValue(int a_Depth)
    {
        switch (lookAhead()) {
        case TOKEN_STRING: return Boxed(parseString());
        case TOKEN_NUMBER: return Value(parseNumber());
        case TOKEN_CURLY_OPEN: return a_Depth < MAX_VALUE_DEPTH ? Boxed(parseDictionary(a_Depth + 1)) : std::nullopt;
        case TOKEN_SQUARED_OPEN: return a_Depth < MAX_VALUE_DEPTH ? Boxed(parseList(a_Depth + 1)) : std::nullopt;
        case TOKEN_TRUE:
        case TOKEN_FALSE: return Value(nextToken() == TOKEN_TRUE);
        // An empty Value is a successfully parsed null; failure is the empty optional.
        case TOKEN_NULL: nextToken(); return Value();
        default: return std::nullopt;
        }
    }

private:
    template <class T> static std::optional<Value> Boxed(std::optional<T> a_Parsed)
    {
        if (!a_Parsed) {
            return std::nullopt;
        }
        return Value(*std::move(a_Parsed));
    }

    /// Skips commas, and the closing token when it follows them.
    bool ReachedEnd(QNTJson::Token a_Closing)
    {
        while (lookAhead() == TOKEN_COMMA) {
            nextToken();
        }
        // At the end of the text this is false, so the caller tries to parse another element,
        // fails there and leaves its loop.
        return lookAhead() == a_Closing && nextToken() == a_Closing;
    }

    std::optional<ValueMap> parseDictionary(int a_Depth)
    {
        ValueMap map;
        nextToken();
        while (!ReachedEnd(TOKEN_CURLY_CLOSE)) {
            const std::optional<std::string> name = parseString();
            // A wrong token in place of the colon is consumed before the test fails, so the error
            // index lies behind it: {"a" 1} stops at 6, after the digit.
            if (!name || nextToken() != TOKEN_COLON) {
                return std::nullopt;
            }
            const std::optional<Value> value = parseValue(a_Depth);
            if (!value) {
                return std::nullopt;
            }
            // A repeated name keeps its last value.
            map.insert_or_assign(*name, *value);
        }
        return map;
    }

    std::optional<ValueList> parseList(int a_Depth)
    {
        ValueList list;
        nextToken();
        while (!ReachedEnd(TOKEN_SQUARED_CLOSE)) {
            const std::optional<Value> value = parseValue(a_Depth);
            if (!value) {
                return std::nullopt;
            }
            list.push_back(*value);
        }
        return list;
    }

    std::optional<std::string> parseString()
    {
        // The two strings pair up by position: n is at 5 in the first, and the line feed is at 5
        // in the second.
        constexpr std::u16string_view ESCAPES = u"\"\\/bfnrt";
        constexpr std::u16string_view MEANINGS = u"\"\\/\b\f\n\r\t";
        constexpr size_t HEX_DIGITS = 4;

        if (lookAhead() != TOKEN_STRING) {
            return std::nullopt;
        }
        nextToken();
        std::u16string text;
        while (m_Index < m_Text.size()) {
            const char16_t unit = m_Text[m_Index++];
            if (unit == u'"') {
                return ToUtf8(text);
            }
            if (unit != u'\\') {
                text += unit;
                continue;
            }
            if (m_Index == m_Text.size()) {
                break;
            }
            const char16_t escape = m_Text[m_Index++];
            if (const size_t known = ESCAPES.find(escape); known != std::u16string_view::npos) {
                text += MEANINGS[known];
            } else if (escape == u'u') {
                // With fewer than four units left, the step below would push the index past the
                // end of the text.
                if (m_Text.size() - m_Index < HEX_DIGITS) {
                    break;
                }
                text += ParseCodeUnit(ToUtf8(m_Text.substr(m_Index, HEX_DIGITS)));
                m_Index += HEX_DIGITS;
            }
        }
        return std::nullopt;
    }

    // The conversion has to use up all the digits: 00e9 gives 0xE9, while 12g4 stops at the g and
    // throws. Four hexadecimal digits reach at most 0xFFFF, so the result fits the unit.
    static char16_t ParseCodeUnit(const std::string& a_Digits)
    {
        uint16_t unit = 0;
        const char* end = a_Digits.data() + a_Digits.size();
        if (std::from_chars(a_Digits.data(), end, unit, 16).ptr != end) {
            throw FormatError("[" + Excerpt(a_Digits) + "] is not a hexadecimal number.");
        }
        return unit;
    }

    // Takes the whole run of characters that can occur in a number and leaves its grammar to the
    // conversion. The index moves on after success, so when this throws it still marks the first
    // character of the number.
    double parseNumber()
    {
        eatWhitespace();
        const size_t end = getLastIndexOfNumber() + 1;
        const std::string digits = ToUtf8(m_Text.substr(m_Index, end - m_Index));
        const std::optional<double> number = TryParseNumber<double>(digits);
        if (!number) {
            throw FormatError("[" + Excerpt(digits) + "] is not a number.");
        }
        m_Index = end;
        return *number;
    }

    size_t getLastIndexOfNumber() const { return EndOfRun(u"0123456789+-.eE") - 1; }
    void eatWhitespace() { m_Index = EndOfRun(u" \t\n\r"); }

    size_t EndOfRun(std::u16string_view a_Characters) const
    {
        // A run that reaches the end of the text is found as npos, which the minimum turns into
        // the text's size.
        return std::min(m_Text.find_first_not_of(a_Characters, m_Index), m_Text.size());
    }

    // Reads from a copy, so the index of this reader does not move, not even over white space.
    QNTJson::Token lookAhead() const { return Reader(*this).nextToken(); }

    // Consumes one token, but of a string just the opening quote and of a number just the first
    // character. A number must therefore be parsed after lookAhead, not after this call. The end
    // of the text or an unknown character gives TOKEN_NONE, with nothing but white space skipped.
    QNTJson::Token nextToken()
    {
        static constexpr std::pair<std::u16string_view, QNTJson::Token> SPELLINGS[] = {
            {u"\"", TOKEN_STRING},       {u",", TOKEN_COMMA},       {u":", TOKEN_COLON},
            {u"{", TOKEN_CURLY_OPEN},    {u"}", TOKEN_CURLY_CLOSE}, {u"[", TOKEN_SQUARED_OPEN},
            {u"]", TOKEN_SQUARED_CLOSE}, {u"-", TOKEN_NUMBER},      {u"false", TOKEN_FALSE},
            {u"true", TOKEN_TRUE},       {u"null", TOKEN_NULL},
        };

        eatWhitespace();
        const std::u16string_view rest = m_Text.substr(m_Index);
        if (!rest.empty() && rest.front() >= u'0' && rest.front() <= u'9') {
            ++m_Index;
            return TOKEN_NUMBER;
        }
        for (const auto& [spelling, token] : SPELLINGS) {
            if (rest.starts_with(spelling)) {
                m_Index += spelling.size();
                return token;
            }
        }
        return TOKEN_NONE;
    }

    std::u16string_view m_Text;
    // The next unread unit. It must not exceed the text's size, or substr would throw.
    size_t m_Index = 0;
};

} // namespace

Value QNTJson::jsonDecode(std::optional<std::string_view> a_Json)
{
    DecodeState& state = PerRun<DecodeState>();
    state.lastDecode = ToUtf16(a_Json.value_or(""));
    if (!a_Json) {
        return {};
    }
    Reader reader(state.lastDecode);
    try {
        const std::optional<Value> value = reader.parseValue(0);
        state.lastErrorIndex = value ? -1 : reader.Index();
        return value ? *value : Value();
    } catch (const FormatError&) {
        // The reader is declared outside the try block so that its index can still be recorded
        // here before the error travels on.
        state.lastErrorIndex = reader.Index();
        throw;
    }
}

bool QNTJson::lastDecodeSuccessful() { return getLastErrorIndex() == -1; }

int QNTJson::getLastErrorIndex() { return PerRun<DecodeState>().lastErrorIndex; }

std::string QNTJson::getLastErrorSnippet()
{
    constexpr int BEFORE = 5;
    constexpr int AFTER = 15;
    const auto& [index, text] = PerRun<DecodeState>();
    const int first = std::max(index - BEFORE, 0);
    // Starting beyond the text would make substr throw, so that case gives an empty snippet.
    if (index == -1 || first >= std::ssize(text)) {
        return {};
    }
    // Runs from five units before the error to fifteen after it: index 10 gives first 5 and a
    // count of 21, thus units 5 to 25. substr shortens the count at the end of the text.
    return ToUtf8(text.substr(first, index + AFTER - first + 1));
}

} // namespace QuennetTools::QNTUtils::Scripts::Json
