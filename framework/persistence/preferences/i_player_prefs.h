#pragma once

#include "engine/storage/bytes.h"

#include <optional>
#include <string>

namespace QNT {

/// A back end of the preference store. A key that is absent reads as the default, or as zero or empty.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    virtual void _SetFloat(const std::string& a_Key, float a_Value) = 0;
    virtual void _SetInt(const std::string& a_Key, int a_Value) = 0;
    virtual void _SetString(const std::string& a_Key, const std::string& a_Value) = 0;
    /// Unless overridden, bytes are kept as a Base64 text; a missing array or an empty key is then ignored.
    virtual void _SetBytes(const std::string& a_Key, const std::optional<engine::Bytes>& a_Value);

    float _GetFloat(const std::string& a_Key) const { return _GetFloat(a_Key, 0); }
    int _GetInt(const std::string& a_Key) const { return _GetInt(a_Key, 0); }
    std::string _GetString(const std::string& a_Key) const { return _GetString(a_Key, {}); }
    /// Throws engine::FormatError for a text that is not Base64.
    virtual std::optional<engine::Bytes> _GetBytes(const std::string& a_Key) const;

    virtual float _GetFloat(const std::string& a_Key, float a_DefaultValue) const = 0;
    virtual int _GetInt(const std::string& a_Key, int a_DefaultValue) const = 0;
    virtual std::string _GetString(const std::string& a_Key, const std::string& a_DefaultValue) const = 0;

    virtual bool _HasKey(const std::string& a_Key) const = 0;
    virtual void _Save() = 0;
    virtual void _DeleteKey(const std::string& a_Key) = 0;
    virtual void _DeleteAll() = 0;
    /// Back ends that answer the same name keep their values in the same place.
    virtual std::string _SaveLocationName() const = 0;
};

} // namespace QNT
