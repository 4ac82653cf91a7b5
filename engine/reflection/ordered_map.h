/*
 * Keeps the entries in a vector, in the order of adding, and a hash index from each key to its
 * position there. Lookups go through the index, while enumeration and comparison read only the
 * vector. Whatever adds or removes an entry has to change both, since a stale position would lead
 * to another key's value.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// A map from texts that enumerates its entries in the order in which their keys were first added.
template <class T> class OrderedMap {
public:
    using key_type = std::string;
    using mapped_type = T;
    using value_type = std::pair<std::string, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> a_Entries)
    {
        for (const auto& [key, value] : a_Entries) {
            insert_or_assign(key, value);
        }
    }

    void insert_or_assign(const std::string& a_Key, T a_Value)
    {
        // The current size is the position that a new entry gets. For a known key nothing is
        // added, so a replaced value keeps its old place in the order.
        const auto [place, isNew] = m_Indices.try_emplace(a_Key, m_Entries.size());
        if (isNew) {
            m_Entries.emplace_back(a_Key, std::move(a_Value));
        } else {
            m_Entries[place->second].second = std::move(a_Value);
        }
    }

    /// Answers whether the key was there.
    bool erase(const std::string& a_Key)
    {
        const auto removed = m_Indices.extract(a_Key);
        if (!removed) {
            return false;
        }
        m_Entries.erase(m_Entries.begin() + removed.mapped());
        // Everything behind the gap has moved down by one. With a, b and c at 0, 1 and 2, removing
        // b turns the index of c from 2 into 1. This makes removal linear in the size of the map.
        for (auto& [key, index] : m_Indices) {
            index -= index > removed.mapped() ? 1 : 0;
        }
        return true;
    }

    /// The value under a key, or null.
    const T* Find(const std::string& a_Key) const
    {
        const auto place = m_Indices.find(a_Key);
        return place == m_Indices.end() ? nullptr : &m_Entries[place->second].second;
    }

    /// Throws std::out_of_range for a missing key.
    const T& at(const std::string& a_Key) const
    {
        if (const T* value = Find(a_Key)) {
            return *value;
        }
        throw std::out_of_range("The key [" + a_Key + "] is not in the map.");
    }

    bool contains(const std::string& a_Key) const { return m_Indices.contains(a_Key); }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    // Order counts: the same entries added in another order make an unequal map.
    bool operator==(const OrderedMap& a_Other) const { return m_Entries == a_Other.m_Entries; }

private:
    std::vector<value_type> m_Entries;
    std::unordered_map<std::string, size_t> m_Indices;
};

} // namespace engine
