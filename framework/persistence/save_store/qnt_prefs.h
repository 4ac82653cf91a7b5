/*
 * Passes its calls straight to the static functions of `qntSaveParser` and keeps no state of its
 * own; only `GetValue` adds a check.
 */
#pragma once

#include "framework/persistence/save_store/qnt_save_parser.h"

/// A key-value front door to the current save.
class qntPrefs {
public:
    static void Set(const std::string& a_key, const engine::Value& a_value) { Store::Set(a_key, a_value); }

    template <class T> static T GetValue(const std::string& a_key)
    {
        // Checked first so that a missing key gives this `SaveError`, before the parser is asked
        // for a `T`.
        if (!Store::HasKey(a_key))
            throw QNT::SaveSystem::SaveError("Error, key doesn't exist");
        return Store::GetValue<T>(a_key);
    }

    static bool HasKey(const std::string& a_key) { return Store::HasKey(a_key); }
    static bool DeleteKey(const std::string& a_key) { return Store::DeleteKey(a_key); }
    static void DeleteAll() { Store::DeleteAll(); }

private:
    using Store = QNT::SaveSystem::qntSaveParser;
};
