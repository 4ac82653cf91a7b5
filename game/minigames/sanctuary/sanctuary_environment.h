#pragma once

#include "engine/scene/component.h"

namespace Corvel {

class SanctuaryCorvel;

/// One stretch of scenery, which slides past the flier.
class SanctuaryEnvironmentSection : public engine::Component {
public:
    void Initialise(engine::Ref<SanctuaryCorvel> a_Corvel);
    void UpdatePosition(float a_XDelta) { GetTransform().Translate({-a_XDelta, 0, 0}); }

private:
    void OnComponentDestroyed() override;

    engine::Ref<SanctuaryCorvel> m_Corvel;
};

/// Keeps a row of sections centred on x = 0: one that leaves at one end is replaced by a random one at the other.
class SanctuaryEnvironmentManager : public engine::Component {
public:
    float m_SectionWidth = 10;
    int m_NumberOfConcurrentSections = 7;

    /// Each has a `SanctuaryEnvironmentSection` on its root.
    std::vector<engine::Template> m_SectionTemplates;
    engine::Ref<SanctuaryCorvel> m_Corvel;
    engine::Ref<engine::Transform> m_EnvironmentParent;

    /// Makes nothing when there is no template.
    void CreateNewSection(engine::Vector3 a_Position);
    void ReplaceSection(SanctuaryEnvironmentSection& a_Section);
    engine::Template GetRandomSectionTemplate() const;

private:
    void OnComponentCreated() override;
    void OnFrame() override;

    std::vector<engine::Ref<SanctuaryEnvironmentSection>> m_SectionInstances, m_SectionsToReplace;
    float m_TotalWidth = 0;
};

/// A layer that repeats every `m_Width`, and so can slide past the flier for ever.
class SanctuaryScrollingEnvironment : public engine::Component {
public:
    float m_Width = 0;
    engine::Ref<SanctuaryCorvel> m_Corvel;

    void UpdateXPosition(float a_Value);

private:
    void OnComponentCreated() override;
};

} // namespace Corvel
