/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, sizing the buffers and
 * checking the padding around them.
 */
#include "engine/storage/base64.h"

#include <openssl/evp.h>

#include "engine/core/errors.h"

namespace engine {

std::string ToBase64(ByteSpan a_Bytes)
{
    // Each started group of 3 bytes takes 4 characters, and the encoder adds a zero: 4 bytes need
    // 8 + 1. Its returned length leaves the zero out.
    Bytes text((a_Bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), a_Bytes.data(), static_cast<int>(a_Bytes.size())));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view a_Text)
{
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text(a_Text);
    std::erase_if(text, [](char a_Char) { return std::string_view(" \t\r\n").find(a_Char) != std::string::npos; });

    // The library reads padding as zero bits wherever it stands, so its place is checked here.
    const size_t digits = std::min(text.find_first_not_of(ALPHABET), text.size());
    const size_t padding = text.size() - digits;
    if (text.size() % 4 != 0 || padding > 2 || text.find_first_not_of('=', digits) != std::string::npos) {
        throw FormatError("The text is not valid Base64.");
    }
    Bytes bytes(text.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // The decoder counts padding as data: "TQ==" gives 3 bytes, and dropping 2 leaves the real
    // one.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace engine
