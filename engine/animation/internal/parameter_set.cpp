/*
 * Keeps a list of named numbers that transitions test and consume. The constructor merges the
 * controller's declared parameters with the curve names of its clips, then sets the defaults.
 * Lookups search the list by name, and a value of zero stands for a flag or trigger that is not
 * set.
 */
#include "engine/animation/internal/parameter_set.h"

namespace engine {
namespace {

bool Holds(const AnimatorTransition::Condition& a_Condition, float a_Value)
{
    using enum AnimatorTransition::Test;
    switch (a_Condition.test) {
    case IsSet: return a_Value != 0;
    case IsClear: return a_Value == 0;
    // This test and the next are strict, so a value equal to the limit passes neither.
    case Above: return a_Value > a_Condition.value;
    case Below: return a_Value < a_Condition.value;
    }
    return false;
}

} // namespace

ParameterSet::ParameterSet(const AnimatorController& a_Controller)
{
    for (const AnimatorParameter& parameter : a_Controller.Parameters())
        m_Entries.push_back({parameter});
    for (const AnimationClip* clip : a_Controller.Clips()) {
        for (const ParameterCurve& curve : clip->curves) {
            // A curve whose name is declared, or was met in an earlier clip, shares that entry.
            if (!Find(curve.parameter))
                m_Entries.push_back({{curve.parameter}});
            Find(curve.parameter)->hasCurve = true;
        }
    }
    ResetToDefaults();
}

ParameterSet::Entry* ParameterSet::Find(std::string_view a_Name)
{
    for (Entry& entry : m_Entries)
        if (entry.definition.name == a_Name)
            return &entry;
    return nullptr;
}

float ParameterSet::ValueOf(std::string_view a_Name)
{
    const Entry* entry = Find(a_Name);
    return entry ? static_cast<float>(entry->value) : 0.0f;
}

void ParameterSet::ResetToDefaults()
{
    for (Entry& entry : m_Entries)
        entry.value = entry.definition.defaultValue;
}

bool ParameterSet::TryConsume(const AnimatorTransition& a_Transition)
{
    // All conditions are checked before a trigger is reset; otherwise a transition that fails on a
    // later condition would use up the trigger.
    for (const AnimatorTransition::Condition& condition : a_Transition.conditions)
        if (!Holds(condition, ValueOf(condition.parameter)))
            return false;
    for (const AnimatorTransition::Condition& condition : a_Transition.conditions)
        if (Entry* entry = Find(condition.parameter); entry->definition.type == AnimatorParameterType::Trigger)
            entry->value = 0;
    return true;
}

} // namespace engine
