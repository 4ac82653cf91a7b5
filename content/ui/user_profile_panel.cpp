/*
 * Builds a card from a fixed root rectangle and a panel that slides within it, then hands the
 * panel, the portrait and both lines of text to the component that drives them.
 */
#include "content/ui/user_profile_panel.h"

#include "content/ui/figures.h"
#include "content/ui/widgets.h"
#include "engine/ui/graphics/sprite.h"
#include "game/shell/menus/user_profile_set.h"

using namespace engine;

namespace content {

Corvel::UserProfileSet& AddUserProfilePanel(SceneObject& a_Canvas)
{
    constexpr Vector2 SIZE{400, 92};
    constexpr float PORTRAIT = 64;

    // It hangs below the letterbox bar, and leaves sideways.
    const Placement berth = Placement::At(Anchor::TOP_RIGHT, {-theme::SCREEN_MARGIN, -88}, SIZE);
    SceneObject& root = AddRectangle(a_Canvas, "User profile", berth);
    // Its centre starts 460 units right of the root's, so its left edge lies 36 units beyond the
    // canvas, far enough to hide the shadow too.
    SceneObject& panel = AddPanel(root, "Panel", Placement::At(Anchor::CENTRE, {SIZE.x + 60, 0}, SIZE), 24);

    auto& profile = root.AddComponent<Corvel::UserProfileSet>();
    profile.m_userProfileGrp = RectTransform::Of(panel);
    profile.m_userProfileImage =
        AddRectangle<RawImage>(panel, "Portrait", Placement::At(Anchor::LEFT, {14, 0}, {PORTRAIT, PORTRAIT}));
    profile.m_userProfileImage->m_RaycastTarget = false;
    profile.m_userProfileBackupTexture = EmblemSprite()->TextureFor({2 * PORTRAIT, 2 * PORTRAIT});
    // The left inset of 92 is 14 + 64 + 14: the portrait with an equal gap on either side.
    profile.m_userProfileNameText = AddText(panel, {}, Placement::Fill(92, 50, 16, 10), theme::LABEL, Anchor::LEFT);
    profile.m_signoutText =
        AddText(panel, "menu.sign_out", Placement::Fill(92, 8, 16, 42), theme::SMALL_PRINT, Anchor::LEFT);
    return profile;
}

} // namespace content
