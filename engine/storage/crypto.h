#pragma once

#include "engine/storage/bytes.h"

// Both algorithms are obsolete. They are here because stored preferences are written in them, and serve to make
// casual edits evident, not to keep secrets.
namespace engine {

using Md5Digest = std::array<uint8_t, 16>;
Md5Digest Md5(ByteSpan a_Bytes);

/// Two-key Triple-DES in ECB mode with PKCS#7 padding.
using TripleDesKey = std::array<uint8_t, 16>;
Bytes TripleDesEncrypt(const TripleDesKey& a_Key, ByteSpan a_Plain);
/// Throws FormatError for a wrong length or bad padding.
Bytes TripleDesDecrypt(const TripleDesKey& a_Key, ByteSpan a_Encrypted);

} // namespace engine
