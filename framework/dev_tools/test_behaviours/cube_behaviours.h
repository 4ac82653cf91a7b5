#pragma once

#include "engine/physics/contacts.h"

namespace QNT {

/// Drops copies of a template from where it stands, each turned at random.
class CubeSpawner : public engine::Component {
public:
    /// Without one at the start, the spawner does nothing.
    engine::Template CubeTemplate;
    float Interval = 0.5f;

private:
    void OnStart() override;
    engine::Routine SpawnLoop();
};

/// Beside a trigger: destroys whatever enters it.
class CubeKiller : public engine::Component, public engine::ITriggerListener {
public:
    void OnTriggerEnter(engine::Collider& a_Other) override { Destroy(a_Other.GetObject()); }
};

/// Fires a cube from the main camera at each press of the left mouse button.
class FPSControllerShoot : public engine::Component {
public:
    /// The force on the cube during its first fixed step.
    float velocity = 1000;

private:
    void OnFrame() override;
};

/// Marks an object as being there for debugging only.
class DebugObject : public engine::Component {};

/// Answers the animation event "NewEvent" of an instanced character by doing nothing.
class EventReceiver : public engine::Component {
public:
    void NewEvent(const engine::Message&) {}

    bool OnMessage(const engine::Message& a_Message) override;
};

} // namespace QNT
