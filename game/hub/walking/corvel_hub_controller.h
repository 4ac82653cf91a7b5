#pragma once

#include "engine/physics/contacts.h"
#include "framework/event_system/events/qnt_event.h"
#include "game/hub/walking/pause_corvel.h"

namespace engine {
class SplinePath;
}

namespace Corvel {

class CorvelCharacter;
class HotSpot;
class MiniGameHotSpot;

/// Walks the boy along a hub's path by the player's input, and uses the hotspot that he stands in.
/// He is paused for as long as any requester holds him.
class CorvelHubController : public engine::Component,
                            public IPauseCorvel,
                            public QNT::EventSystem::IEventListener,
                            public engine::ITriggerListener {
public:
    /// Leaves the depth axis unread.
    bool m_lockHorizonalMovement = false;
    bool m_moveRelativeToCamera = true;

    /// He is paused from the first event until the second.
    engine::Ref<QNT::EventSystem::qntEvent> m_openInGameMenuEvent;
    engine::Ref<QNT::EventSystem::qntEvent> m_closeInGameMenuEvent;

    /// Without one he walks freely.
    engine::Ref<engine::SplinePath> m_pathToFollow;
    int m_stepsPerSegment = 10;

    /// How far he may stray before he is steered back, in world units. He also starts this many waypoints in.
    float m_onPathTolerance = 1;
    float m_inputTolerance = 0.1f;

    /// In path units.
    float m_atPathEndTolerance = 0.01f;

    /// A requester counts once, however often it asks.
    void Pause(IPauseCorvel& a_Requester);

    /// When nobody is left holding him, this also lifts a hotspot's stop.
    void Unpause(IPauseCorvel& a_Requester);

    void InteractWithHotspot(HotSpot* a_Hotspot);
    void InteractWithCurrentHotspot();

    /// Stops him where he is until every way of walking him has been let go, as at a pastime that the player has not
    /// played yet, so that one who holds on does not walk past it. A press still plays it.
    void StopUntilLetGo() { m_IsStoppedUntilLetGo = true; }

    void RegisterListener() override;
    void UnregisterListener() override;
    void OnEventFire(QNT::EventSystem::qntEventBase& a_Event, engine::Component& a_Runner) override;

private:
    void OnComponentCreated() override;
    void OnEnabled() override { RegisterListener(); }
    void OnDisabled() override { UnregisterListener(); }
    void OnFrame() override;
    void OnFixedStep() override;
    void OnTriggerEnter(engine::Collider& a_Other) override;
    void OnTriggerExit(engine::Collider& a_Other) override;

    bool IsPaused() const { return !m_pauseRequests.empty(); }
    void KeepMoveOnPath();
    static std::optional<engine::RaycastHit> CastIntoWorld(engine::Vector2 a_ScreenPos);
    static HotSpot* CheckForHotSpot(const engine::RaycastHit& a_HitInfo);

    engine::Ref<CorvelCharacter> m_corvel;
    engine::Ref<engine::Transform> m_camTransform;
    engine::Vector3 m_CamForward;
    engine::Vector3 m_moveVector;
    engine::Ref<MiniGameHotSpot> m_currentHotspot;
    std::vector<engine::Ref<IPauseCorvel>> m_pauseRequests;
    float m_screenMiddle = 0;
    float m_xAxis = 0;
    float m_zAxis = 0;
    bool m_IsStoppedUntilLetGo = false, m_IsLetGoAtStop = false;
    engine::Vector3 m_castPos;
    engine::RaycastHit m_hitInfo;
};

} // namespace Corvel
