/*
 * Gives access to a parsed JSON tree through handles that each point at one value and share
 * ownership of the whole tree, so a child stays valid after its root handle is gone. Lookups on an
 * empty handle, a null or a missing member answer with an empty handle, so chained lookups need no
 * test in between.
 */
#include "engine/storage/json_node.h"

#include "engine/core/errors.h"
#include "engine/core/number_text.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

const Json& Content(const std::shared_ptr<const void>& a_Node) { return *static_cast<const Json*>(a_Node.get()); }

} // namespace

JsonNode JsonNode::Parse(std::string_view a_Text)
{
    try {
        JsonNode root;
        root.m_Node = std::make_shared<const Json>(Json::parse(a_Text));
        return root;
    } catch (const Json::exception& error) {
        throw FormatError(error.what());
    }
}

JsonNode::operator bool() const { return m_Node && !Content(m_Node).is_null(); }

JsonNode JsonNode::operator[](const std::string& a_Key) const
{
    JsonNode member;
    if (*this && Content(m_Node).contains(a_Key))
        member.m_Node = {m_Node, &Content(m_Node)[a_Key]};
    return member;
}

std::vector<JsonNode> JsonNode::Children() const
{
    std::vector<JsonNode> children;
    if (*this && Content(m_Node).is_structured()) {
        for (const Json& child : Content(m_Node))
            children.emplace_back().m_Node = {m_Node, &child};
    }
    return children;
}

std::string JsonNode::AsText() const
{
    if (!*this || Content(m_Node).is_structured())
        return {};
    // dump() would put quotes around a string; here it serves numbers and booleans.
    return Content(m_Node).is_string() ? Content(m_Node).get<std::string>() : Content(m_Node).dump();
}

int JsonNode::AsInt() const { return int(TryParseNumber<std::int64_t>(AsText()).value_or(0)); }

} // namespace engine
