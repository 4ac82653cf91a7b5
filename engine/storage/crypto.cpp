/*
 * Computes MD5 digests and runs two-key Triple-DES through OpenSSL's EVP interface. Encryption and
 * decryption share one routine that differs only in a direction flag, and library failures come
 * out as the engine's exceptions.
 */
#include "engine/storage/crypto.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/core/errors.h"

namespace engine {
namespace {

// The values are the flag that EVP_CipherInit_ex expects, so they must stay 0 and 1.
enum class Direction { Decrypt = 0, Encrypt = 1 };

Bytes RunCipher(Direction a_Direction, const TripleDesKey& a_Key, ByteSpan a_Input)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, a_Key.data(), nullptr,
                                       static_cast<int>(a_Direction))) {
        throw NotSupportedError("Triple-DES is not available on this system.");
    }
    // Padding adds a full block when the input already fills its last one: 16 bytes encrypt to 24.
    Bytes output(a_Input.size() + EVP_MAX_BLOCK_LENGTH);
    int written = 0;
    int tail = 0;
    // The final call appends after what the update wrote; when decrypting, it also checks and
    // strips the padding.
    if (!EVP_CipherUpdate(context.get(), output.data(), &written, a_Input.data(), static_cast<int>(a_Input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + written, &tail)) {
        // Empties the thread's OpenSSL error queue, so a later call does not find this failure
        // there.
        ERR_clear_error();
        throw FormatError("The encrypted data has a wrong length or bad padding.");
    }
    output.resize(written + tail);
    return output;
}

} // namespace

Md5Digest Md5(ByteSpan a_Bytes)
{
    Md5Digest digest{};
    if (!EVP_Digest(a_Bytes.data(), a_Bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw NotSupportedError("MD5 is not available on this system.");
    }
    return digest;
}

Bytes TripleDesEncrypt(const TripleDesKey& a_Key, ByteSpan a_Plain)
{
    return RunCipher(Direction::Encrypt, a_Key, a_Plain);
}

Bytes TripleDesDecrypt(const TripleDesKey& a_Key, ByteSpan a_Encrypted)
{
    return RunCipher(Direction::Decrypt, a_Key, a_Encrypted);
}

} // namespace engine
