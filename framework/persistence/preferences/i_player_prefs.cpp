/*
 * Builds byte storage on a back end's own string methods. An empty array becomes an empty text,
 * and so reads back as missing.
 */
#include "framework/persistence/preferences/i_player_prefs.h"

#include "engine/storage/base64.h"

namespace QNT {

using namespace engine;

void IPlayerPrefs::_SetBytes(const std::string& a_Key, const std::optional<Bytes>& a_Value)
{
    if (a_Value && !a_Key.empty())
        _SetString(a_Key, ToBase64(*a_Value));
}

std::optional<Bytes> IPlayerPrefs::_GetBytes(const std::string& a_Key) const
{
    const std::string text = _GetString(a_Key);
    return text.empty() ? std::nullopt : std::optional(FromBase64(text));
}

} // namespace QNT
