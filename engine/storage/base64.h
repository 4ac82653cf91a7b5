#pragma once

#include <string>

#include "engine/storage/bytes.h"

namespace engine {

/// Standard Base64, padded and on one line.
std::string ToBase64(ByteSpan a_Bytes);

/// White space is skipped. Throws FormatError for anything else that is not padded, standard Base64.
Bytes FromBase64(std::string_view a_Text);

} // namespace engine
