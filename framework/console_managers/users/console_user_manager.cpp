/*
 * Tracks who is signed in and routes user requests to the primary module. The three sign-in entry
 * points differ only in the module call they wrap; SignIn runs that call, settles when the answer
 * is delivered, and has AdmitUser update the primary user and the list before the caller hears of
 * it. Sign-outs come the other way, from a module into ConsoleUsersSignedOut. User images sit in a
 * separate cache that is shared by all callers and does not depend on the sign-in state.
 */
#include "framework/console_managers/users/console_user_manager.h"

#include "engine/core/errors.h"
#include "engine/reflection/reflect_enum.h"
#include "framework/console_managers/users/editor_console_user_module.h"

#include <map>

namespace QNT::ConsoleManagers {

using namespace engine;

ENGINE_REFLECT_ENUM(UserIconSize, Small, Medium, Large)

namespace {

struct ImageCache {
    std::map<std::string, std::shared_ptr<Texture>> m_CachedUserImagesDict;
};

// The key is the user's id followed by the size's name: id "42" with Small gives "42Small". Two
// user objects with the same id therefore share an image, although users are otherwise compared by
// identity. A missing key is inserted with a null texture, which is why the result can be both
// read and assigned.
std::shared_ptr<Texture>& CachedImage(const IConsoleUser& a_User, UserIconSize a_Size)
{
    return PerRun<ImageCache>().m_CachedUserImagesDict[a_User.UserUniqueID() + EnumName(a_Size)];
}

} // namespace

// A null user clears the primary user but leaves the last valid one in place.
void ConsoleUserManager::SetPrimaryUser(const ConsoleUser& a_User)
{
    m_PrimaryUser = a_User;
    if (a_User)
        m_LastValidPrimaryUser = a_User;
}

void ConsoleUserManager::SignInPrimaryUser(const SignInCallback& a_Callback, int a_RequestingJoystickID)
{
    // Capturing by reference works because SignIn runs this lambda before it returns. Only
    // a_Answer may be kept for later, and it carries its own copies.
    SignIn(Role::Primary, a_Callback, [&](IConsoleUserModule& a_Module, const SignInCallback& a_Answer) {
        a_Module.SignInPrimaryUser(a_Answer, a_RequestingJoystickID);
    });
}

void ConsoleUserManager::SignInPrimaryUser(const SignInCallback& a_Callback, const std::string& a_UserUniqueID)
{
    SignIn(Role::Primary, a_Callback, [&](IConsoleUserModule& a_Module, const SignInCallback& a_Answer) {
        a_Module.SignInPrimaryUser(a_Answer, a_UserUniqueID);
    });
}

void ConsoleUserManager::SignInSecondaryUser(const SignInCallback& a_Callback, int a_RequestingJoystickID)
{
    SignIn(Role::Secondary, a_Callback, [&](IConsoleUserModule& a_Module, const SignInCallback& a_Answer) {
        a_Module.SignInSecondaryUser(a_Answer, a_RequestingJoystickID);
    });
}

void ConsoleUserManager::SignIn(Role a_Role, const SignInCallback& a_Callback, const SignInRequest& a_Request)
{
    if (!a_Callback)
        return;
    const Module module = PrimaryModule();
    if (!module) {
        Log::Error(a_Role == Role::Primary ? "No Console User Module to handle this sign in request!"
                                           : "No Console User Module to handle this secondary sign in request!",
                   this);
        a_Callback(false, nullptr);
        return;
    }

    // Tells an answer given inside the request from a later one. It is shared because the answer
    // may arrive after this method has ended. An immediate answer reads false and is delayed by 1
    // frame; a later one reads true and passes a delay of 0.
    const auto hasReturned = std::make_shared<bool>(false);
    a_Request(*module, [=, self = Ref(this)](bool a_Success, ConsoleUser a_User) {
        // Once the manager is gone the answer is dropped, and the caller's callback does not run.
        if (!self)
            return;
        self->CallFunctionDelayed(*hasReturned ? 0 : 1, [=] {
            // Admitting comes first, so the callback finds PrimaryUser and AllUsers up to date,
            // and listeners to the sign-in event hear before the caller does.
            self->AdmitUser(a_Role, a_User);
            AnswerIfAsked(a_Callback, a_Success, a_User);
        });
    });
    *hasReturned = true;
}

void ConsoleUserManager::AdmitUser(Role a_Role, const ConsoleUser& a_User)
{
    if (a_Role == Role::Primary)
        SetPrimaryUser(a_User);
    // Users are compared by pointer. Someone admitted as secondary who then signs in as primary
    // changes role but is neither listed twice nor announced again.
    if (a_User && std::ranges::find(m_AllUsers, a_User) == m_AllUsers.end()) {
        m_AllUsers.push_back(a_User);
        OnConsoleUserSignedIn.Invoke(a_User);
    }
}

void ConsoleUserManager::DoChangePrimaryUser()
{
    try {
        if (const Module module = PrimaryModule())
            module->DoChangePrimaryUser();
    } catch (const NotSupportedError&) {
        // Handlers are tried in order, so this specific one has to stand before the general one. A
        // module that lacks the feature is an expected case and is logged only as a message.
        Log::Message("Change primary user not supported on this module.", this);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Change primary user exception [{}].", error.what()), this);
    }
    // Reached after either handler as well, so the users are forgotten even if the module refused
    // or failed. The last valid primary user is kept.
    m_PrimaryUser = nullptr;
    m_AllUsers.clear();
}

// The list is taken by value so that a caller may pass AllUsers() itself, which the loop below
// shrinks.
void ConsoleUserManager::ConsoleUsersSignedOut(std::vector<ConsoleUser> a_Users)
{
    for (const ConsoleUser& user : a_Users) {
        std::erase(m_AllUsers, user);
        if (user == m_PrimaryUser)
            m_PrimaryUser = nullptr;
    }
    // Raised once for the whole batch, after the state has changed: a listener finds PrimaryUser
    // already null if that user was among them. The batch is passed on as given, including users
    // who were not in the list.
    OnConsoleUsersSignedOut.Invoke(a_Users);
}

bool ConsoleUserManager::CanAutoSignIn() const { return PrimaryModule() && PrimaryModule()->CanAutoSignIn(); }

bool ConsoleUserManager::CanChangePrimaryUser() const
{
    return PrimaryModule() && PrimaryModule()->CanChangePrimaryUser();
}

bool ConsoleUserManager::SignInBeforeNetwork() const
{
    return PrimaryModule() && PrimaryModule()->SignInBeforeNetwork();
}

void ConsoleUserManager::ShowAchievements()
{
    if (const Module module = PrimaryModule())
        module->ShowAchievements();
}

void ConsoleUserManager::StartOnlineGame(const StartOnlineGameCallback& a_Callback)
{
    // Without a module the callback is not called, unlike in a sign-in, which reports failure.
    if (const Module module = PrimaryModule())
        module->StartOnlineGame(a_Callback);
}

void ConsoleUserManager::RegisterOtherPlayer(const std::string& a_UserKey, const std::string& a_UserName)
{
    if (const Module module = PrimaryModule())
        module->RegisterOtherPlayer(a_UserKey, a_UserName);
}

BlockedPlayerIds ConsoleUserManager::GetBlockedPlayers() const
{
    // No module and a module without an answer both end in the default: own id "0" and an empty
    // list. IsBlocked rejects "0" and finds nothing in an empty list, so BlockedEachOther is false
    // against anyone.
    return PrimaryModule() ? PrimaryModule()->GetBlockedPlayers().value_or(BlockedPlayerIds{}) : BlockedPlayerIds{};
}

std::optional<std::vector<ConsoleUser>> ConsoleUserManager::GetAllUsersKnownToConsole() const
{
    // An empty optional means that there was no module to ask; an empty list means that the module
    // knows of no users.
    return PrimaryModule() ? std::optional(PrimaryModule()->GetAllUsersKnownToConsole()) : std::nullopt;
}

std::shared_ptr<Texture> ConsoleUserManager::GetCachedUserImageForUser(const ConsoleUser& a_User, UserIconSize a_Size)
{
    // An image that was never stored comes back as null, just as for a null user.
    return a_User ? CachedImage(*a_User, a_Size) : nullptr;
}

void ConsoleUserManager::SetCachedUserImageForUser(const ConsoleUser& a_User, UserIconSize a_Size,
                                                   std::shared_ptr<Texture> a_Texture)
{
    if (a_User)
        CachedImage(*a_User, a_Size) = std::move(a_Texture);
}

void ConsoleUserManager::CallFunctionDelayed(int a_FrameDelay, std::function<void()> a_Action)
{
    StartRoutine(CallFunctionDelayedRoutine(a_FrameDelay, std::move(a_Action)));
}

void ConsoleUserManager::RegisterNewModule(const Module& a_Module)
{
    // The base registers the module first, so the count below includes it. The second module is
    // the first to be reported, and it stays registered.
    ModularManagerBase::RegisterNewModule(a_Module);
    if (Modules().size() > 1)
        Log::Error("Registering multiple different Console User Modules is not supported. Can only handle one user "
                   "management system at a time.",
                   this);
}

ConsoleUserManager::Module ConsoleUserManager::GetModuleForPlatform(SupportedModulePlatforms)
{
    // The platform is ignored: each one gets a new editor module.
    return std::make_shared<EditorConsoleUserModule>();
}

} // namespace QNT::ConsoleManagers
