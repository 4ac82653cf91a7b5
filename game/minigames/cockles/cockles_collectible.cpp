/*
 * Counts the digs at one spot and turns each into a visible stage. Digs one to five switch on the
 * hole and give it the texture and particles of their stage, the fifth also lays a shell bare, and
 * the sixth removes it. The answer of OnInteract tells the hand when to count a cockle. Missing
 * art is logged at creation, and its stages are skipped later.
 */
#include "game/minigames/cockles/cockles_collectible.h"

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/hub/audio/self_destroying_sfx_player.h"

using namespace engine;

namespace Corvel {

void CocklesCollectible::OnComponentCreated()
{
    const auto check = [this](std::string_view a_What, std::size_t a_Count) {
        if (a_Count < HOLE_STAGES) {
            Log::Error(fmt::format("Insufficient {} found for cockle - needed at least {} but found only {}!", a_What,
                                   HOLE_STAGES, a_Count),
                       this);
        }
    };
    check("textures", m_Textures.size());
    check("sand-digging particles", m_SandParticles.size());
}

// The count goes on rising after the sixth dig, so a seventh neither deepens the hole nor answers
// true, and a cockle is counted only once.
bool CocklesCollectible::OnInteract()
{
    m_Indicator->SetActive(false);
    ++m_InteractionStep;
    if (m_InteractionStep < MAX_INTERACTIONS)
        DeepenHole();
    if (m_InteractionStep != MAX_INTERACTIONS)
        return false;

    // Without a shell template there is no instance: the spot still counts as collected, but
    // without the sound.
    if (m_CockleInstance) {
        SelfDestroyingSFXPlayer::SpawnNewPlayer(m_CollectSFX);
        Destroy(*m_CockleInstance);
    }
    return true;
}

void CocklesCollectible::DeepenHole()
{
    if (!m_DigSFX.empty())
        SelfDestroyingSFXPlayer::SpawnNewPlayer(m_DigSFX[Random::Shared().Index(m_DigSFX.size())]);
    m_Quad->GetObject().SetActive(true);
    // The fifth dig, the last that deepens the hole.
    if (m_InteractionStep == HOLE_STAGES)
        RevealShell();

    // What is missing was reported when the spot was created.
    const auto stage = std::size_t(m_InteractionStep - 1);
    // The first dig is stage 0 and the fifth is stage 4.
    if (stage < m_Textures.size())
        m_Quad->MaterialInstance().SetMainTexture(m_Textures[stage]);
    if (stage < m_SandParticles.size())
        m_SandParticles[stage]->SetActive(true);
}

void CocklesCollectible::RevealShell()
{
    m_BubbleParticles->SetActive(false);
    // An index can only be drawn from a list that is not empty.
    if (m_CockleShellTemplates.empty())
        return;
    Random& random = Random::Shared();
    const Template& shell = m_CockleShellTemplates[random.Index(m_CockleShellTemplates.size())];
    const Quaternion turn = Quaternion::Euler(0, float(random.Integer(0, 360)), 0);
    m_CockleInstance = Instantiate(shell, GetTransform().Position(), turn, &GetTransform());
}

} // namespace Corvel
