/*
 * Checks light projectors, lightning, wind, plants that give way to characters, and dissolving
 * text, mainly through the global shader values they publish. The fixture starts an empty scene
 * first, so components join a running game: they are enabled as they are added, before the test
 * has filled their fields. Several tests therefore depend on when a component looks at its fields
 * again, whether at its start, when it is enabled or in every frame.
 */
#include "engine/render/light.h"
#include "engine/render/shader_values.h"
#include "engine/render/texture.h"
#include "game/hub/environment/light_projectors.h"
#include "game/hub/environment/lightning_controller.h"
#include "game/hub/environment/text_dissolve_effect.h"
#include "game/hub/environment/vegetation.h"
#include "tests/support/engine_test.h"

using namespace Corvel;
using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

class Weather : public EngineTest {
public:
    Weather() { Start(); }
    static bool IsOn(std::string_view a_Keyword) { return Shader::Globals().IsKeywordOn(a_Keyword); }
};

TEST_F(Weather, ProjectorsNeedAnEnabledDirectionalLightAndATextureWhenTheyAreEnabled)
{
    auto& light = Spawn<Light>();
    light.GetTransform().SetPosition({1, 2, 3});
    auto& cookie = light.GetObject().AddComponent<AdvancedLightCookie>();
    auto& sun = light.GetObject().AddComponent<SunProjector>();
    const auto keywords = [] { return std::pair(IsOn("COOKIE_ON"), IsOn("CV_SUN_ON")); };
    // Switching both off and on makes them look at the light and their textures again; the
    // keywords returned show what they decided.
    const auto enabledAgain = [&] {
        for (const bool enabled : {false, true}) {
            cookie.SetEnabled(enabled);
            sun.SetEnabled(enabled);
        }
        return keywords();
    };

    cookie.cookieTexture = std::make_shared<Texture>(1, 1);
    RunFrames();
    EXPECT_EQ(keywords(), std::pair(true, false)) << "the start looks again";
    // The matrix leads from the world into the light's space, so it undoes the light's position.
    EXPECT_TRUE(IsNear(Shader::Globals().GetMatrix("_CookieMatrix").Translation(), {-1, -2, -3}));

    sun.sunTexture = cookie.cookieTexture;
    RunFrames();
    EXPECT_EQ(keywords(), std::pair(true, false)) << "frames do not";
    EXPECT_EQ(enabledAgain(), std::pair(true, true));
    // Each projector clears only its own keyword.
    cookie.SetEnabled(false);
    EXPECT_EQ(keywords(), std::pair(false, true));

    light.m_Type = LightType::Point;
    EXPECT_EQ(enabledAgain(), std::pair(false, false));
    // The type is right again, so only the disabled light can keep both off now.
    light.m_Type = LightType::Directional;
    light.SetEnabled(false);
    EXPECT_EQ(enabledAgain(), std::pair(false, false));
}

TEST_F(Weather, LightningFlashesAtOnceAlongItsCurveAndAgainAfterThePause)
{
    auto& light = Spawn<Light>();
    light.SetEnabled(false);
    auto& lightning = light.GetObject().AddComponent<LightningController>();
    // The intensity falls from 4 to 2 along the curve, and a flash takes half a second here. A
    // quarter of a second in, it is halfway, at 3.
    lightning.lightningCurves = {{{0, 4}, {1, 2}}};
    lightning.LightningFlashMinMax = {2, 99};
    // Equal limits fix the pause at one second, whatever is drawn between them.
    lightning.LightningDelayMinMax = {1, 1};

    RunSeconds(0.25f);
    EXPECT_TRUE(light.IsEnabled() && IsOn("CV_LIGHTNING_ON"));
    EXPECT_NEAR(light.m_Intensity, 3, 0.1f);
    const Vector3 first = light.GetTransform().Forward();
    EXPECT_LT(first.y, -0.34f) << "at least 20 degrees downward";
    // Now 1.4 seconds in: the flash ended at 0.5, and the pause lasts until 1.5. The next step
    // reaches 1.65, early in the second flash, where the intensity is still above 3.
    RunSeconds(1.15f);
    EXPECT_EQ(light.m_Intensity, 0);
    RunSeconds(0.25f);
    EXPECT_GT(light.m_Intensity, 3);
    EXPECT_NE(light.GetTransform().Forward(), first);

    lightning.SetEnabled(false);
    EXPECT_FALSE(IsOn("CV_LIGHTNING_ON"));
}

TEST_F(Weather, LightningWithoutCurvesStaysDark)
{
    auto& light = Spawn<Light>();
    light.GetObject().AddComponent<LightningController>();
    // The first frame is left out because the light begins with an intensity of its own, which the
    // controller has yet to put out.
    EXPECT_FALSE(RunUntil([&] { return Time::FrameCount() > 1 && light.m_Intensity != 0; }, 6));
}

TEST_F(Weather, TheWindIsPublishedOnlyWhenItIsEnabled)
{
    auto& wind = Spawn<WindController>();
    wind.windStrength = 3;
    wind.GetTransform().SetEulerAngles({0, 90, 0});
    wind.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Shader::Globals().GetFloat("_WindStrength"), 1);
    // No frame runs after this, so enabling alone has to publish the values.
    wind.SetEnabled(true);
    EXPECT_EQ(Shader::Globals().GetFloat("_WindStrength"), 3);
    EXPECT_TRUE(IsNear(Shader::Globals().GetVector("_WindDirection").XYZ(), Vector3::RIGHT));
}

TEST_F(Weather, ExactlyTheAllowedNumberOfCharactersIsPublished)
{
    auto& offset = Spawn<CharacterVertexOffset>();
    offset.Radius = 2;
    offset.GetTransform().SetPosition({1, 2, 3});
    const Ref<Transform> character = offset.GetTransform();
    // Publishes a list of characters and returns the array the shader sees. The count is the fixed
    // number of slots, 2, and not the length of the list.
    const auto published = [&](std::vector<Ref<Transform>> a_Characters) {
        offset.characterTransforms = std::move(a_Characters);
        RunFrames();
        EXPECT_EQ(Shader::Globals().GetInt("_TransformCount"), 2);
        return Shader::Globals().GetVectorArray("_TransformVector");
    };
    // The position fills x, y and z, and the radius goes into w.
    const Vector4 there{1, 2, 3, 2}, none;
    EXPECT_THAT(published({character}), ElementsAre(there, none));
    // A null clears its slot, which held a character before, and the third entry is dropped as
    // there are only two slots.
    EXPECT_THAT(published({nullptr, character, character}), ElementsAre(none, there));
    EXPECT_THAT(published({character}), ElementsAre(there, there)) << "an entry beyond the list keeps its value";
}

TEST_F(Weather, TextDissolvesInAndOutEachFromItsOwnStart)
{
    const auto range = [] { return Shader::Globals().GetFloat("_DissolveRange"); };
    auto& text = Spawn<TextDissolveEffect>();
    text.m_DissolveInTime = 2;
    text.m_DissolveOutTime = 1;
    text.GetObject().SetActive(false);

    text.DissolveIn();
    EXPECT_EQ(range(), -1);
    RunSeconds(0.5f);
    // Dissolving in runs from -1 to 0 over two seconds: -1 + 0.5 / 2 = -0.75.
    EXPECT_NEAR(range(), -0.75f, 0.001f);
    // Dissolving out runs from 0 to 1 and begins at 0 even though the way in had only reached
    // -0.75. Half of its one second later the range is 0.5.
    text.DissolveOut();
    RunSeconds(0.5f);
    EXPECT_NEAR(range(), 0.5f, 0.001f);
    // The object was switched off before DissolveIn, so that call must have woken it. It sleeps
    // again only when the text has fully gone.
    EXPECT_TRUE(text.GetObject().IsActiveSelf());
    RunSeconds(0.55f);
    EXPECT_EQ(range(), 1);
    EXPECT_FALSE(text.GetObject().IsActiveSelf());

    // A duration of 0 has to lead straight to the end value, without a frame in between.
    text.m_DissolveInTime = 0;
    text.DissolveIn();
    EXPECT_EQ(range(), 0);
}

} // namespace
