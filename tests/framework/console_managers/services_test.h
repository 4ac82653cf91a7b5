#pragma once

#include "framework/console_managers/root_console_manager.h"
#include "framework/console_managers/users/console_user_manager.h"
#include "tests/support/engine_test.h"

namespace test {

/// The managers are made on demand, and the root starts with the first frame after the first of them.
struct ServicesTest : EngineTest {
    using ConsoleUser = QNT::ConsoleManagers::ConsoleUser;
    using Lines = std::vector<std::string>;

    ServicesTest() { Start(); }

    static QNT::ConsoleManagers::ConsoleUserManager& Users()
    {
        return *QNT::ConsoleManagers::ConsoleUserManager::Instance();
    }

    /// A manager that the root has initialised.
    template <class Manager> Manager& Started()
    {
        Manager& manager = *Manager::Instance();
        RunFrames();
        return manager;
    }

    ConsoleUser SignIn(const std::string& a_ID)
    {
        Started<QNT::ConsoleManagers::ConsoleUserManager>().SignInPrimaryUser([](bool, ConsoleUser) {}, a_ID);
        RunFrames();
        return Users().PrimaryUser();
    }

    /// What callbacks and modules have noted since the last call.
    Lines TakeNotes() { return std::exchange(m_Notes, {}); }

    Lines m_Notes;
};

/// Base of a test's module.
template <class Interface> struct RecordingModule : Interface {
    explicit RecordingModule(ServicesTest& a_Test) : m_Notes(a_Test.m_Notes) {}

    void Initialise(engine::Component&) override {}
    void Shutdown() override {}

    ServicesTest::Lines& m_Notes;
};

} // namespace test
