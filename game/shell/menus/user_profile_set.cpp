/*
 * Keeps a sliding panel in step with the signed-in user and moves it between two anchored
 * positions. UpdateUserSet fills in the name directly, while the icon arrives later through
 * OnUserIcon. BeginLerp only records a direction and starts a countdown; OnFrame then does the
 * moving until that countdown has run out.
 */
#include "game/shell/menus/user_profile_set.h"

#include "engine/core/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/console_managers/users/console_user_manager.h"
#include "game/shell/boot/player_login_info_manager.h"

using namespace engine;
using namespace QNT::ConsoleManagers;

namespace Corvel {

void UserProfileSet::OnComponentCreated() { m_outPosition = m_userProfileGrp->AnchoredPosition(); }

void UserProfileSet::UpdateUserSet()
{
    const ConsoleUser user = PlayerLoginInfoManager::Instance()->UserInfo();
    m_userProfileGrp->GetObject().SetActive(user != nullptr);
    if (!user)
        return;
    m_userProfileNameText->SetText(user->UserDisplayName());
    m_signoutText->GetObject().SetActive(ConsoleUserManager::Instance()->CanChangePrimaryUser());
    user->GetUserIconAsync(UserIconSize::Medium, {*this, &UserProfileSet::OnUserIcon});
}

void UserProfileSet::OnUserIcon(bool a_Success, std::shared_ptr<Texture> a_Icon)
{
    m_userProfileTexture = a_Success ? std::move(a_Icon) : nullptr;
    if (a_Success)
        m_userProfileImage->SetTexture(m_userProfileTexture);
    else if (m_userProfileBackupTexture)
        m_userProfileImage->SetTexture(m_userProfileBackupTexture);
    else
        Log::Warning("No Backup texture set for user profile", this);
}

void UserProfileSet::BeginLerp(bool a_In)
{
    m_isAnimating = true;
    m_lerpingIn = a_In;
    m_lerpTimer = m_lerpTime;
}

void UserProfileSet::CutIn() { m_userProfileGrp->SetAnchoredPosition(m_inPosition); }

void UserProfileSet::CutOut() { m_userProfileGrp->SetAnchoredPosition(m_outPosition); }

void UserProfileSet::OnFrame()
{
    if (!m_isAnimating)
        return;
    // The slide ends on the frame that finds the countdown below zero, which uses t = 1 to land on
    // the target. A slide time of zero takes the same path at once, so there is no division by it.
    m_isAnimating = m_lerpTimer >= 0 && m_lerpTime > 0;
    // With a time of 0.5 and a power of 2, 0.25 left gives (1 - 0.5)^2 = 0.25 of the way.
    const float t = m_isAnimating ? std::pow(1 - m_lerpTimer / m_lerpTime, m_lerpPower) : 1;
    m_userProfileGrp->SetAnchoredPosition(m_lerpingIn ? Lerp(m_outPosition, m_inPosition, t)
                                                      : Lerp(m_inPosition, m_outPosition, t));
    m_lerpTimer -= Time::Delta();
}

} // namespace Corvel
