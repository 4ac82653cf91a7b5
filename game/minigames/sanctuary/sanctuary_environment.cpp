/*
 * Slides scenery against the flier's step, which reaches both kinds of scenery here through his
 * position listeners. The manager builds a row of sections and swaps any that has left it, while a
 * scrolling layer wraps its own position round.
 */
#include "game/minigames/sanctuary/sanctuary_environment.h"

#include "engine/core/random.h"
#include "game/minigames/sanctuary/sanctuary_corvel.h"

using namespace engine;

namespace Corvel {

void SanctuaryEnvironmentSection::Initialise(Ref<SanctuaryCorvel> a_Corvel)
{
    m_Corvel = a_Corvel;
    if (m_Corvel)
        m_Corvel->AddPositionUpdateListener({*this, &SanctuaryEnvironmentSection::UpdatePosition});
}

void SanctuaryEnvironmentSection::OnComponentDestroyed()
{
    // Sections come and go while the flier stays, so each must take out the same listener it
    // added.
    if (m_Corvel)
        m_Corvel->RemovePositionUpdateListener({*this, &SanctuaryEnvironmentSection::UpdatePosition});
}

void SanctuaryEnvironmentManager::OnComponentCreated()
{
    m_TotalWidth = m_SectionWidth * float(m_NumberOfConcurrentSections);
    // With 7 sections of width 10 the row is 70 wide and the centres run from -30 to 30.
    for (int i = 0; i < m_NumberOfConcurrentSections; ++i)
        CreateNewSection({m_SectionWidth * (float(i) + 0.5f) - m_TotalWidth / 2, 0, 0});
}

void SanctuaryEnvironmentManager::OnFrame()
{
    for (const auto& section : m_SectionInstances) {
        if (std::abs(section->GetTransform().Position().x) > m_TotalWidth / 2)
            m_SectionsToReplace.push_back(section);
    }
    // `ReplaceSection` erases from and adds to `m_SectionInstances`, which would upset a loop over
    // it, so the sections are gathered first.
    for (const auto& section : std::exchange(m_SectionsToReplace, {}))
        ReplaceSection(*section);
}

void SanctuaryEnvironmentManager::CreateNewSection(Vector3 a_Position)
{
    const Template chosen = GetRandomSectionTemplate();
    if (!chosen)
        return;
    auto& section =
        Instantiate(chosen, a_Position, {}, m_EnvironmentParent.Get()).RequireComponent<SanctuaryEnvironmentSection>();
    section.Initialise(m_Corvel);
    m_SectionInstances.emplace_back(section);
}

void SanctuaryEnvironmentManager::ReplaceSection(SanctuaryEnvironmentSection& a_Section)
{
    const float x = a_Section.GetTransform().Position().x;
    std::erase(m_SectionInstances, &a_Section);
    Destroy(a_Section.GetObject());
    // Moving by the whole width keeps the overshoot, and so the spacing: a section at -35.2 in a
    // row of 70 is followed by one at 34.8.
    CreateNewSection({x - Sign(x) * m_TotalWidth, 0, 0});
}

Template SanctuaryEnvironmentManager::GetRandomSectionTemplate() const
{
    return m_SectionTemplates.empty() ? Template{}
                                      : m_SectionTemplates[Random::Shared().Index(m_SectionTemplates.size())];
}

void SanctuaryScrollingEnvironment::OnComponentCreated()
{
    m_Corvel->AddPositionUpdateListener({*this, &SanctuaryScrollingEnvironment::UpdateXPosition});
}

void SanctuaryScrollingEnvironment::UpdateXPosition(float a_Value)
{
    Vector3 position = GetTransform().Position();
    position.x -= a_Value;
    // A single wrap is made a call, so a step has to be shorter than `m_Width`. With a width of
    // 20, -10.5 becomes 9.5.
    if (position.x > m_Width / 2)
        position.x -= m_Width;
    if (position.x < -m_Width / 2)
        position.x += m_Width;
    GetTransform().SetPosition(position);
}

} // namespace Corvel
