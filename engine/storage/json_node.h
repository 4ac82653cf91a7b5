#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A place in a parsed JSON document, or none. Asking for what is not there gives none, zero or the empty text.
class JsonNode {
public:
    /// Throws FormatError.
    static JsonNode Parse(std::string_view a_Text);

    /// False for a missing member and for null.
    explicit operator bool() const;

    JsonNode operator[](const std::string& a_Key) const;
    /// An array's items or an object's values, in the document's order.
    std::vector<JsonNode> Children() const;

    std::string AsText() const;
    /// Also reads a number that is written as a text. A large one keeps its low 32 bits.
    int AsInt() const;

private:
    /// Shares the whole document, and points into it.
    std::shared_ptr<const void> m_Node;
};

} // namespace engine
