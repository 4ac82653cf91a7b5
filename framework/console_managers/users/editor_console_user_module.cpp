/*
 * Answers sign-in requests with made-up users. Initialise has to run first: it keeps the manager
 * and starts on it the routine that polls the sign-out keys. Both overloads of SignInPrimaryUser
 * end in one helper and differ only in the tag they pass on.
 */
#include "framework/console_managers/users/editor_console_user_module.h"

#include "engine/core/errors.h"
#include "engine/input/input.h"

namespace QNT::ConsoleManagers {

using namespace engine;

namespace {

constexpr const char* DISPLAY_NAME = "Dummy User";

Routine FakeUpdate(Ref<ConsoleUserManager> a_Manager)
{
    for (;;) {
        // The primary user is tested last, so the keys do nothing while nobody is signed in.
        if (Input::GetKey(Key::LeftShift) && Input::GetKey(Key::LeftControl) && Input::GetKeyDown(Key::Z) &&
            a_Manager->PrimaryUser())
            Guarded(a_Manager.Get(), [&] { a_Manager->ConsoleUserSignedOut(a_Manager->PrimaryUser()); });
        co_await NextFrame{};
    }
}

// The tag becomes part of the user's ID: joystick 2 gives Dummy_2.
void SignInPrimaryUser_Private(const SignInCallback& a_Callback, const std::string& a_Tag)
{
    AnswerIfAsked(a_Callback, true, std::make_shared<DummyUser>("Dummy_" + a_Tag, DISPLAY_NAME));
}

} // namespace

void EditorConsoleUserModule::Initialise(Component& a_Manager)
{
    // A manager of another type makes this cast throw std::bad_cast before the routine starts.
    m_ConsoleUserManager = dynamic_cast<ConsoleUserManager&>(a_Manager);
    a_Manager.StartRoutine(FakeUpdate(m_ConsoleUserManager));
}

void EditorConsoleUserModule::SignInPrimaryUser(const SignInCallback& a_Callback, int a_RequestingJoystickID)
{
    SignInPrimaryUser_Private(a_Callback, std::to_string(a_RequestingJoystickID));
}

void EditorConsoleUserModule::SignInPrimaryUser(const SignInCallback& a_Callback, const std::string& a_UserUniqueID)
{
    SignInPrimaryUser_Private(a_Callback, a_UserUniqueID);
}

void EditorConsoleUserModule::SignInSecondaryUser(const SignInCallback&, int)
{
    throw NotImplementedError("The editor user module has no secondary users.");
}

std::vector<ConsoleUser> EditorConsoleUserModule::GetAllUsersKnownToConsole()
{
    return {std::make_shared<DummyUser>("DummyDummy", DISPLAY_NAME)};
}

} // namespace QNT::ConsoleManagers
