#include "game/minigames/cockles/cockle_way_hint.h"

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/user_interface.h"
#include "game/minigames/cockles/cockles_camera.h"
#include "game/shell/ui/frame_edge.h"

using namespace engine;

namespace Corvel {

void CockleWayHint::OnLateFrame()
{
    const Camera* camera = Camera::Main();
    // While the game waits, under help, the help's sheet covers every cockle: the tag stays as it was.
    if (!camera || Time::Scale() == 0)
        return;
    if (m_Spots.empty())
        m_Spots = SceneManager::FindComponents<CocklesCollectible>();
    std::vector<const CocklesCollectible*> left;
    for (const CocklesCollectible* spot : m_Spots) {
        if (spot->InteractionStep() < CocklesCollectible::MAX_INTERACTIONS)
            left.push_back(spot);
    }
    const bool isLastFew = !left.empty() && int(left.size()) <= m_LastFew;
    if (isLastFew && !std::exchange(m_HasQuickened, true)) {
        for (const CocklesCollectible* spot : left)
            Quicken(*spot->m_BubbleParticles);
    }

    // The nearest to the middle of the view, unless one is in it: however many are left, a player who sees none
    // is shown which way to look.
    bool isWanted = !left.empty();
    Vector2 way;
    float nearest = INFINITY;
    for (const CocklesCollectible* spot : left) {
        const Vector2 away = WayFromMiddleOfView(*camera, spot->GetTransform().Position());
        if (IsWithin(away, m_InView) && !IsCovered(camera->WorldToScreenPoint(spot->GetTransform().Position())))
            isWanted = false;
        if (away.Length() < nearest) {
            nearest = away.Length();
            way = away;
            m_Nearest = spot->GetTransform().Position();
        }
    }
    isWanted = isWanted && nearest > 1e-4f;
    const float step = Time::UnscaledDelta() * m_FadeRate;
    m_Group->SetAlpha(m_Group->Alpha() + (isWanted ? step : -step));
    // Once it is plain to see, a press on it takes the view there.
    m_Group->SetBlocksRaycasts(isWanted && m_Group->Alpha() > 0.5f);
    if (!isWanted) {
        m_Nearest.reset();
        return;
    }

    // On the edge of the frame, where the line from its middle towards the cockle meets it.
    Vector2 anchor = Vector2{0.5f, 0.5f} + OnFrameEdge(way, m_Frame);
    if (m_KeepClearOf) {
        const Rect clear = m_KeepClearOf->ScreenRect();
        const float reach = m_Reach * m_Tag->ScreenRect().width / std::max(m_Tag->Size().x, 1.0f);
        const float x = anchor.x * float(Screen::Width());
        if (x > clear.x - reach && x < clear.x + clear.width + reach)
            anchor.y = std::max(anchor.y, (clear.y + clear.height + reach) / std::max(float(Screen::Height()), 1.0f));
    }
    Placement placement = m_Tag->GetPlacement();
    placement.anchorMin = placement.anchorMax = anchor;
    m_Tag->SetPlacement(placement);
    const Vector2 onScreen = Scale(way, Screen::Size());
    m_Arrow->SetLocalEulerAngles({0, 0, std::atan2(onScreen.y, onScreen.x) * RAD_TO_DEG});
}

bool CockleWayHint::IsCovered(Vector3 a_OnScreen) const
{
    const SceneObject* over = UserInterface::ObjectAt(a_OnScreen.XY());
    return over && !over->GetTransform().IsChildOf(m_Tag->GetObject().GetTransform());
}

void CockleWayHint::LookAtNearest()
{
    auto* view = SceneManager::FindComponent<CocklesCamera>();
    if (!view || !m_Nearest)
        return;
    Transform& eye = view->GetTransform();
    const Vector3 forward = eye.Forward();
    if (forward.y > -0.01f)
        return;
    // Where the middle of the view meets the sand at the cockle's height.
    const Vector3 middle = eye.Position() + forward * ((m_Nearest->y - eye.Position().y) / forward.y);
    eye.SetPosition(eye.Position() + (*m_Nearest - middle).WithY(0));
    view->LimitPositionToBounds();
}

void CockleWayHint::Quicken(SceneObject& a_Breath) const
{
    for (ParticleSystem* particles : a_Breath.GetComponentsInChildren<ParticleSystem>()) {
        particles->m_Settings.rateOverTime *= m_RateScale;
        particles->m_Settings.size = {particles->m_Settings.size.min * m_SizeScale,
                                      particles->m_Settings.size.max * m_SizeScale};
    }
}

} // namespace Corvel
