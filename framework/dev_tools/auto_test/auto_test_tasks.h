#pragma once

#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"

namespace QNT::AutoTest {

class TestBot;

class AutoTestManager {};

/// Marks a button for `AutoTestTask_UIWeightedButtons`.
class AutoTest_WeightedButton : public engine::Component {
public:
    /// With 0 or less it is never chosen.
    int m_buttonWeight = 1;

    int ButtonWeight() const { return m_buttonWeight; }
};

/// Something that the test bot can do.
class AutoTestTask : public engine::DataAsset {
public:
    using Callback = std::function<void()>;

    /// How many times the task enters the draw.
    int TaskWeight = 1;
    std::string m_taskDescription = "default task description";

    const std::string& TaskDescription() const { return m_taskDescription; }
    bool Enabled() const { return m_enabled; }

    /// Called whenever the bot loads the task.
    virtual void OnEnabled() { m_enabled = false; }

    /// Calls back exactly once when it is done, which may be inside this call.
    virtual void DoTestTask(Callback a_callback, TestBot& a_testbot) = 0;

private:
    bool m_enabled = false;
};

/// Clicks one of the active buttons, each as likely as another.
class AutoTestTask_UI : public AutoTestTask {
public:
    void DoTestTask(Callback a_callback, TestBot& a_testbot) override;
};

/// Clicks one of the active objects with an `AutoTest_WeightedButton`, chosen by weight.
class AutoTestTask_UIWeightedButtons : public AutoTestTask {
public:
    void DoTestTask(Callback a_callback, TestBot& a_testbot) override;
};

class AutoTestWait : public AutoTestTask {
public:
    /// In seconds of game time.
    float m_WaitAmount = 1;

    void DoTestTask(Callback a_callback, TestBot& a_testbot) override;
};

} // namespace QNT::AutoTest
