/*
 * Stores each value as encrypted text in `LocalPlayerPrefs`. On writing, the key is replaced by
 * the Base64 text of its MD5 digest, and the value is turned into text, given the configured
 * prefix, encrypted with triple DES and encoded as Base64. Reading runs the value's steps
 * backwards and takes the prefix as the sign that the entry decrypted properly. The setters end in
 * `LocalPlayerPrefs::SetString` and so take part in its auto-save, while a deletion schedules
 * none.
 */
#include "framework/persistence/preferences/secure_player_prefs.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/unicode.h"
#include "engine/storage/base64.h"
#include "engine/storage/crypto.h"
#include "engine/storage/preferences.h"
#include "framework/core/application/qnt_build_tool_config.h"
#include "framework/persistence/preferences/engine_player_prefs.h"
#include "framework/persistence/preferences/local_player_prefs.h"

namespace QNT {

using namespace engine;

namespace {

/// Stands in the log where a plain or decrypted value would give the store's contents away, or pass on bytes that are
/// no text.
constexpr std::string_view WITHHELD = "withheld";

/// Read once, so that all entries of a run agree.
struct Settings {
    // A value written under another key or prefix is still found by `HasKey`, since the stored
    // names depend on neither, but it will generally fail the prefix check when it is read.
    const std::string ENCRYPTION_KEY = qntBuildToolConfig::Instance().SecurePlayerPrefsKey();
    const std::string ENCRYPTION_PREFIX = qntBuildToolConfig::Instance().SecurePlayerPrefsPrefix();
};

Md5Digest HashStringToByte(std::string_view a_Text) { return Md5(AsBytes(a_Text)); }

// The 16 bytes of the digest become 24 characters of Base64, so stored names have the same length
// however long the key is. A change to this function would lose sight of all existing entries.
std::string HashString(std::string_view a_Text) { return ToBase64(HashStringToByte(a_Text)); }

// Triple DES needs a key of fixed size; the digest supplies 16 bytes from a key text of any
// length.
TripleDesKey CipherKey() { return HashStringToByte(PerRun<Settings>().ENCRYPTION_KEY); }

std::string EncryptPlayerPrefsValue(const std::string& a_Value)
{
    return SecurePlayerPrefs::Encrypt(PerRun<Settings>().ENCRYPTION_PREFIX + a_Value);
}

std::string DecryptPlayerPrefsValue(const std::string& a_Stored)
{
    const std::string& prefix = PerRun<Settings>().ENCRYPTION_PREFIX;
    const std::string decrypted = SecurePlayerPrefs::Decrypt(a_Stored);
    // A failed decryption arrives as the empty text, so with a prefix that is not empty it takes
    // the same path below as a text that starts wrongly.
    if (decrypted.starts_with(prefix))
        return decrypted.substr(prefix.size());
    // Then which file holds it, and what becomes of it: the game writes over it when it next sets the value.
    const std::string copy = Preferences::KeepDamagedCopy();
    Log::Error(fmt::format("PlayerPrefs value does not start with the correct prefix! Was probably modified "
                           "externally! Stored value = [{}], decrypted value = [{}]. {} holds it, so it reads as "
                           "empty{}.",
                           Excerpt(a_Stored), WITHHELD, Excerpt(Preferences::Source().string()),
                           copy.empty() ? "" : fmt::format(", and a copy of the file is kept as {}", copy)));
    return {};
}

std::string EncryptPlayerPrefsValueInt(int a_Value) { return EncryptPlayerPrefsValue(std::to_string(a_Value)); }

// The format "{}" gives the shortest text that reads back as the same float, with a point whatever
// the locale: 0.1f becomes "0.1".
std::string EncryptPlayerPrefsValueFloat(float a_Value) { return EncryptPlayerPrefsValue(fmt::format("{}", a_Value)); }

// With a prefix "P", the decrypted text "P42" gives "42" and then 42. A rejected entry gives the
// empty text, which holds no number, and so 0.
int DecryptPlayerPrefsValueInt(const std::string& a_Stored)
{
    return TryParseNumber<int>(DecryptPlayerPrefsValue(a_Stored)).value_or(0);
}

float DecryptPlayerPrefsValueFloat(const std::string& a_Stored)
{
    // An entry may have been written in a locale whose decimal separator is a comma.
    std::string text = DecryptPlayerPrefsValue(a_Stored);
    // An old "0,5" becomes "0.5" before it is parsed. The comma can only be a decimal separator
    // here, as the entries are written without grouping.
    std::ranges::replace(text, ',', '.');
    return TryParseNumber<float>(text).value_or(0);
}

// Callers check `HasKey` first, so the empty default of `GetString` does not stand in for a
// missing entry.
std::string StoredValue(const std::string& a_Key) { return LocalPlayerPrefs::GetString(HashString(a_Key)); }

} // namespace

void SecurePlayerPrefs::SetInt(const std::string& a_Key, int a_Value)
{
    LocalPlayerPrefs::SetString(HashString(a_Key), EncryptPlayerPrefsValueInt(a_Value));
}

void SecurePlayerPrefs::SetFloat(const std::string& a_Key, float a_Value)
{
    LocalPlayerPrefs::SetString(HashString(a_Key), EncryptPlayerPrefsValueFloat(a_Value));
}

void SecurePlayerPrefs::SetString(const std::string& a_Key, const std::string& a_Value)
{
    LocalPlayerPrefs::SetString(HashString(a_Key), EncryptPlayerPrefsValue(a_Value));
}

// The default is used only when the entry is missing. The type is not stored: 7 set as an integer
// is kept as the text "7", which `GetFloat` and `GetString` can read as well.
int SecurePlayerPrefs::GetInt(const std::string& a_Key, int a_DefaultValue)
{
    return HasKey(a_Key) ? DecryptPlayerPrefsValueInt(StoredValue(a_Key)) : a_DefaultValue;
}

float SecurePlayerPrefs::GetFloat(const std::string& a_Key, float a_DefaultValue)
{
    return HasKey(a_Key) ? DecryptPlayerPrefsValueFloat(StoredValue(a_Key)) : a_DefaultValue;
}

std::string SecurePlayerPrefs::GetString(const std::string& a_Key, const std::string& a_DefaultValue)
{
    return HasKey(a_Key) ? DecryptPlayerPrefsValue(StoredValue(a_Key)) : a_DefaultValue;
}

bool SecurePlayerPrefs::HasKey(const std::string& a_Key) { return LocalPlayerPrefs::HasKey(HashString(a_Key)); }

void SecurePlayerPrefs::DeleteKey(const std::string& a_Key) { LocalPlayerPrefs::DeleteKey(HashString(a_Key)); }

void SecurePlayerPrefs::DeleteAll() { LocalPlayerPrefs::DeleteAll(); }

void SecurePlayerPrefs::Save() { LocalPlayerPrefs::Save(); }

std::string SecurePlayerPrefs::Encrypt(const std::string& a_StringToEncrypt)
{
    try {
        // The cipher's output is arbitrary bytes, and the store takes text, hence the Base64.
        return ToBase64(TripleDesEncrypt(CipherKey(), AsBytes(a_StringToEncrypt)));
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Error encrypting string [{}]. Error:\n{}", WITHHELD, error.what()));
        return {};
    }
}

std::string SecurePlayerPrefs::Decrypt(const std::string& a_StringToDecrypt)
{
    try {
        return std::string(AsText(TripleDesDecrypt(CipherKey(), FromBase64(a_StringToDecrypt))));
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Error decrypting string [{}]. Error:\n{}", Excerpt(a_StringToDecrypt), error.what()));
        return {};
    }
}

// The entries go through `LocalPlayerPrefs`, whose back end is `EnginePlayerPrefs`; this name must
// follow if that choice changes.
std::string SecurePlayerPrefs::_SaveLocationName() const { return EnginePlayerPrefs::LOCATION_NAME; }

} // namespace QNT
