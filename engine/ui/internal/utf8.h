#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Bytes that are not UTF-8 come out as the replacement character.
std::u32string DecodeUtf8(std::string_view a_Text);
std::string EncodeUtf8(std::u32string_view a_Text);

} // namespace engine
