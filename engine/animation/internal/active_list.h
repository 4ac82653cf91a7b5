#pragma once

#include "engine/core/object.h"

#include <algorithm>
#include <vector>

namespace engine {

/// The enabled components of one kind, in the order in which they were enabled. Meant as a `Service`.
template <class T> class ActiveList {
public:
    void Add(T& a_Component) { m_Entries.emplace_back(a_Component); }

    /// Leaves a gap, since a visit may be under way.
    void Remove(const T& a_Component)
    {
        for (Ref<T>& entry : m_Entries)
            if (entry.Get() == &a_Component)
                entry = nullptr;
    }

    /// Components may come and go meanwhile, but visits must not nest. Newcomers are visited too.
    template <class Visit> void ForEach(Visit a_Visit)
    {
        std::erase_if(m_Entries, [](const Ref<T>& a_Entry) { return !a_Entry; });
        for (size_t index = 0; index < m_Entries.size(); ++index)
            if (T* component = m_Entries[index].Get())
                a_Visit(*component);
    }

private:
    std::vector<Ref<T>> m_Entries;
};

} // namespace engine
