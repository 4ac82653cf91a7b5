/*
 * Flips a value on a click or submit, raises the event only when `SetIsOn` changes it, and matches
 * the checkmark at layout.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/ui/graphics/graphic.h"

namespace engine {

void Toggle::SetIsOn(bool a_IsOn)
{
    if (std::exchange(m_IsOn, a_IsOn) != a_IsOn)
        m_OnValueChanged.Invoke(a_IsOn);
}

void Toggle::OnPointerClick()
{
    if (AcceptsInput())
        OnSubmit();
}

void Toggle::PrepareLayout()
{
    if (m_Checkmark)
        m_Checkmark->SetEnabled(m_IsOn);
}

} // namespace engine
