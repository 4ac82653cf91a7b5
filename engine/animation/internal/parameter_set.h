#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

/// One animator's parameter values: those its controller declares, and one for each curve of its clips.
class ParameterSet {
public:
    struct Entry {
        AnimatorParameter definition;
        double value = 0; ///< Wide enough to hold any int exactly.
        bool hasCurve = false;
    };

    explicit ParameterSet(const AnimatorController& a_Controller);

    Entry* Find(std::string_view a_Name);
    /// 0 for an unknown name.
    float ValueOf(std::string_view a_Name);
    std::vector<Entry>& Entries() { return m_Entries; }

    void ResetToDefaults();
    /// Tells whether all of the transition's conditions hold, and if so resets the triggers among them.
    bool TryConsume(const AnimatorTransition& a_Transition);

private:
    std::vector<Entry> m_Entries;
};

} // namespace engine
