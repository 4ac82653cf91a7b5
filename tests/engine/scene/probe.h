#pragma once

#include "engine/scene/component.h"

namespace test {

using Trace = std::vector<std::string>;

/// Writes "name.step" into a trace at every callback, and then does what the test has set for that step.
class Probe : public engine::Component {
public:
    explicit Probe(Trace& a_Trace) : m_Trace(a_Trace) {}

    std::map<std::string, std::function<void()>> m_On;

private:
    void OnComponentCreated() override { Record("created"); }
    void OnEnabled() override { Record("enabled"); }
    void OnStart() override { Record("start"); }
    void OnFixedStep() override { Record("fixed"); }
    void OnFrame() override { Record("frame"); }
    void OnLateFrame() override { Record("late"); }
    void OnDisabled() override { Record("disabled"); }
    void OnComponentDestroyed() override { Record("destroyed"); }
    void OnApplicationPause(bool a_Paused) override { Record(a_Paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool a_Focused) override { Record(a_Focused ? "focused" : "unfocused"); }
    void OnApplicationQuit() override { Record("quit"); }

    bool OnMessage(const engine::Message& a_Message) override
    {
        if (a_Message.name == "Ping")
            Record("ping");
        return a_Message.name == "Ping";
    }

    void Record(const std::string& a_Step)
    {
        m_Trace.push_back(Name() + "." + a_Step);
        if (const auto action = m_On.find(a_Step); action != m_On.end())
            action->second();
    }

    Trace& m_Trace;
};

/// A base that comes before the fixture's, so that the trace outlives the engine.
struct Tracing {
    Trace m_Trace;

    Trace Take() { return std::exchange(m_Trace, {}); }

    Probe& AddProbe(engine::SceneObject& a_Object) { return a_Object.AddComponent<Probe>(m_Trace); }
    Probe& AddProbe(const char* a_Name) { return AddProbe(engine::SceneObject::Create(a_Name)); }
};

} // namespace test
