/*
 * Reads the player's input each frame and walks the boy with it in the fixed steps. OnFrame leaves
 * two axes behind; OnFixedStep builds a world move vector from them, corrects it against the path
 * if there is one, and passes it to the character. The list of pause requests gates both halves,
 * and the menu events add and remove the controller itself as one of the requesters. Triggers
 * remember the hotspot that the interact button uses.
 */
#include "game/hub/walking/corvel_hub_controller.h"

#include "engine/animation/spline_path.h"
#include "engine/host/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/user_interface.h"
#include "game/hub/hotspots/mini_game_hot_spot.h"
#include "game/hub/walking/corvel_character.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {
namespace {

/// Throws when the scene has none.
Camera& MainCamera() { return *Ref(Camera::Main()); }

} // namespace

void CorvelHubController::OnComponentCreated()
{
    m_corvel = RequireComponent<CorvelCharacter>();
    m_corvel->Init(m_pathToFollow, m_stepsPerSegment);
    m_camTransform = MainCamera().GetTransform();
    m_screenMiddle = float(Screen::Width()) * 0.5f;
    if (m_pathToFollow) {
        // On a path that begins at 0, the default tolerances put him at 1.01, clear of the end
        // zone in which KeepMoveOnPath cancels moves.
        GetTransform().SetPosition(
            m_pathToFollow->EvaluatePosition(m_pathToFollow->MinPos() + m_atPathEndTolerance + m_onPathTolerance));
    }
}

void CorvelHubController::Pause(IPauseCorvel& a_Requester)
{
    // A second entry would do no harm to Unpause, which erases all matches, but would stop his
    // movement again for nothing.
    if (std::ranges::count(m_pauseRequests, Ref(a_Requester)) > 0)
        return;
    m_pauseRequests.emplace_back(a_Requester);
    m_corvel->StopMovement();
}

void CorvelHubController::Unpause(IPauseCorvel& a_Requester)
{
    std::erase(m_pauseRequests, Ref(a_Requester));
    // Another requester may still hold him: if a menu and a text both paused him, closing the menu
    // alone leaves him standing.
    if (!IsPaused())
        m_corvel->EnableMovement();
}

void CorvelHubController::RegisterListener()
{
    for (const auto& event : {m_closeInGameMenuEvent, m_openInGameMenuEvent}) {
        if (event)
            event->RegisterListener(*this);
    }
}

void CorvelHubController::UnregisterListener()
{
    for (const auto& event : {m_closeInGameMenuEvent, m_openInGameMenuEvent}) {
        if (event)
            event->UnregisterListener(*this);
    }
}

void CorvelHubController::OnEventFire(QNT::EventSystem::qntEventBase& a_Event, Component&)
{
    // Events are told apart by address, so one that was left unset matches nothing.
    if (&a_Event == m_openInGameMenuEvent.Get())
        Pause(*this);
    else if (&a_Event == m_closeInGameMenuEvent.Get())
        Unpause(*this);
}

void CorvelHubController::OnFrame()
{
    if (IsPaused())
        return;
    // Read ahead of the stop below, which clears the axes but not this press.
    if (InputExtender::GetButtonDown("HubInteract"))
        InteractWithCurrentHotspot();

    m_xAxis = InputExtender::GetAxis("HubMoveHorizontal");
    m_zAxis = m_lockHorizonalMovement ? 0 : InputExtender::GetAxis("HubMoveVertical");
    if (InputExtender::GetButton("HubClick") && !UserInterface::IsPointerOverUi()) {
        m_castPos = ToVector3(InputExtender::GetMouseScreenPosition());
        // A click steers towards its side of the boy: at 300 on the screen with him at 640 it
        // gives -1. It replaces the horizontal axis but leaves the depth axis as read.
        m_xAxis = m_castPos.x < MainCamera().WorldToScreenPoint(GetTransform().Position()).x ? -1 : 1;
    }
    if (m_IsStoppedUntilLetGo) {
        // The keys' eased axes take a moment to come to rest: a quick lift of the key is a letting go too. The walk
        // that was let go stays stopped while its axes ease out; a new press walks at once.
        const bool isHeld = InputExtender::GetAxisRaw("HubMoveHorizontal") != 0 ||
                            (!m_lockHorizonalMovement && InputExtender::GetAxisRaw("HubMoveVertical") != 0) ||
                            InputExtender::GetButton("HubClick");
        // A key held since the stop keeps the axes at 0. Once it is lifted, an axis easing through
        // 0.6 is still cleared. A new press, or axes that have reached 0, ends the stop and lets
        // the values just read through.
        m_IsLetGoAtStop |= !isHeld;
        if (!m_IsLetGoAtStop || (!isHeld && (m_xAxis != 0 || m_zAxis != 0)))
            m_xAxis = m_zAxis = 0;
        else
            m_IsStoppedUntilLetGo = m_IsLetGoAtStop = false;
    }
}

void CorvelHubController::OnFixedStep()
{
    if (IsPaused())
        return;
    if (m_moveRelativeToCamera) {
        // Flattened and then normalised, so that a camera looking down does not slow his walk into
        // the depth.
        m_CamForward = m_camTransform->Forward().WithY(0).Normalised();
        m_moveVector = m_zAxis * m_CamForward + m_xAxis * m_camTransform->Right();
    } else {
        m_moveVector = {m_xAxis, m_moveVector.y, m_zAxis};
    }
    if (m_pathToFollow)
        KeepMoveOnPath();
    m_corvel->Move(m_moveVector);
}

void CorvelHubController::KeepMoveOnPath()
{
    const SplinePath& path = *m_pathToFollow;
    const Vector3 position = GetTransform().Position();
    // Looks up the path point nearest to where the whole move would take him, not to where he
    // stands. At an end this cancels a move outwards while one back inwards passes.
    const float along = path.FindClosestPoint(position + m_moveVector, 0, SplinePath::WHOLE_PATH, m_stepsPerSegment);
    // With a path that ends at 5 and a tolerance of 0.01, a point at 4.995 cancels the move.
    if (along > path.MaxPos() - m_atPathEndTolerance || along < path.MinPos() + m_atPathEndTolerance)
        m_moveVector = {};

    // After the test of the ends, so that a boy who has strayed comes back there too.
    const Vector3 toPath = path.EvaluatePosition(along) - position;
    // When the path point is 1.5 away and the tolerance is 1, the player's direction gives way to
    // a move of length 1 straight towards the path.
    if (toPath.Length() > m_onPathTolerance)
        m_moveVector = toPath.Normalised();
}

void CorvelHubController::InteractWithHotspot(HotSpot* a_Hotspot)
{
    // The interact button arrives here with null while he stands in no hotspot.
    if (a_Hotspot)
        a_Hotspot->Interact(nullptr, *m_corvel);
}

void CorvelHubController::InteractWithCurrentHotspot() { InteractWithHotspot(m_currentHotspot.Get()); }

void CorvelHubController::OnTriggerEnter(Collider& a_Other)
{
    // Colliders without a hotspot must leave the remembered one alone.
    if (auto* hotspot = a_Other.GetComponent<MiniGameHotSpot>())
        m_currentHotspot = hotspot;
}

void CorvelHubController::OnTriggerExit(Collider& a_Other)
{
    if (a_Other.GetComponent<MiniGameHotSpot>())
        m_currentHotspot = nullptr;
}

std::optional<RaycastHit> CorvelHubController::CastIntoWorld(Vector2 a_ScreenPos)
{
    return Physics::Raycast(MainCamera().ScreenPointToRay(a_ScreenPos));
}

HotSpot* CorvelHubController::CheckForHotSpot(const RaycastHit& a_HitInfo)
{
    return a_HitInfo.collider ? a_HitInfo.collider->GetComponent<HotSpot>() : nullptr;
}

} // namespace Corvel
