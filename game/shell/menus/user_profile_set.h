#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace engine {
class RawImage;
class RectTransform;
class Text;
class Texture;
} // namespace engine

namespace Corvel {

/// The panel that shows who is signed in. It is authored where it stands when out, and is in at the
/// anchored position (0, 0).
class UserProfileSet : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_userProfileGrp;
    engine::Ref<engine::RawImage> m_userProfileImage;

    /// For a user who has no icon.
    std::shared_ptr<engine::Texture> m_userProfileBackupTexture;
    engine::Ref<engine::Text> m_userProfileNameText;
    engine::Ref<engine::Text> m_signoutText;

    /// In game time.
    float m_lerpTime = 0.5f;
    float m_lerpPower = 2;

    /// Fills the panel in, or hides it when nobody is signed in.
    void UpdateUserSet();

    void LerpIn() { BeginLerp(true); }
    void LerpOut() { BeginLerp(false); }

    /// A slide that is running goes on.
    void CutIn();
    void CutOut();

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    void BeginLerp(bool a_In);
    void OnUserIcon(bool a_Success, std::shared_ptr<engine::Texture> a_Icon);

    std::shared_ptr<engine::Texture> m_userProfileTexture;
    engine::Vector2 m_inPosition;
    engine::Vector2 m_outPosition;
    bool m_isAnimating = false;
    bool m_lerpingIn = false;
    float m_lerpTimer = 0;
};

} // namespace Corvel
