#include "content/scenes/hubs/kit/story.h"

#include "content/kit/late_step.h"
#include "content/scenery/effects.h"
#include "content/ui/widgets.h"
#include "engine/animation/virtual_camera.h"
#include "engine/core/per_run.h"
#include "engine/render/shader_values.h"
#include "engine/scene/scene.h"
#include "game/hub/environment/text_dissolve_effect.h"
#include "game/hub/hotspots/hot_spot.h"
#include "game/hub/walking/corvel_hub_controller.h"
#include "game/hub/world/dismissable_world_space_text.h"
#include "game/hub/world/hub_position_manager.h"
#include "game/shell/ui/cinematic_bars.h"

#include <set>

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float ZONE_LENGTH = 0.6f;
/// Where a passage's words hang in its shot.
constexpr Vector3 WORDS_IN_SHOT{0, 1.2f, 7.6f};

/// The passages read in the hub that the boy was last in, for as long as his place there is kept.
struct ReadPassages {
    std::string hub;
    std::set<std::string, std::less<>> terms;
};

StoryBeat AddPassageOnTrail(const Hub& a_Hub, const std::string& a_Term, float a_X)
{
    SceneObject& zone = a_Hub.AddZone(a_Term, a_X, ZONE_LENGTH);

    // Low and tilted up, to make room for the words above the horizon.
    auto& shot =
        zone.AddChild("Shot", {-0.7f, 1.4f, -7.6f}, Quaternion::Euler(-3.2f, 0, 0)).AddComponent<VirtualCamera>();
    shot.m_Priority = 20;
    shot.SetEnabled(false);

    const Passage passage = AddPassage(shot.GetObject(), a_Term, *a_Hub.bars, a_Hub.isDark);
    passage.text.m_Corvel = a_Hub.corvel;
    passage.text.m_ReturnMovementControlOnExit = true;
    passage.text.m_OnDismiss.Subscribe(shot, [&shot] { shot.SetEnabled(false); });

    Event<>& onReached = zone.AddComponent<WorldSpaceTextHotspot>().m_OnHotspotEnterOnce;
    onReached.Subscribe(passage.show);
    onReached.Subscribe(shot, [&shot] { shot.SetEnabled(true); });
    // The words gather while the camera glides to the shot, and dissolve while it glides back. Left where the shot
    // is, they were seen to slide and swell into place; they keep their place in the view instead, which is theirs in
    // the shot while it is there.
    const CameraBrain& brain = a_Hub.camera->RequireComponent<CameraBrain>();
    shot.GetObject().AddComponent<LateStep>(
        [&brain, &words = shot.GetTransform().Find("Words")->GetObject(), place = WORDS_IN_SHOT] {
            if (!words.IsActiveSelf())
                return;
            Transform& transform = words.GetTransform();
            if (brain.IsBlending()) {
                const Transform& camera = brain.GetTransform();
                transform.SetPositionAndRotation(camera.TransformPoint(place), camera.Rotation());
            } else {
                transform.SetLocalPosition(place);
                transform.SetLocalRotation(Quaternion::IDENTITY);
            }
        });
    passage.text.m_OnDismiss.Subscribe(zone, [&zone, a_Term] {
        ReadPassages& read = PerRun<ReadPassages>();
        if (read.hub != zone.GetScene().Name())
            read = {zone.GetScene().Name(), {}};
        read.terms.insert(a_Term);
    });
    // A boy who comes back to the hub has read what lies behind him, and what he walked on to read before he went
    // back to a pastime that he had passed.
    a_Hub.positions->m_OnLoadingPositions.Subscribe(zone, [&zone, &corvel = a_Hub.corvel->GetTransform(), a_X, a_Term] {
        const ReadPassages& read = PerRun<ReadPassages>();
        const bool isRead = read.hub == zone.GetScene().Name() && read.terms.contains(a_Term);
        zone.SetActive(corvel.Position().x < a_X - ZONE_LENGTH && !isRead);
    });
    return {onReached, passage.text.m_OnDismiss, zone};
}

} // namespace

Passage AddPassage(SceneObject& a_Shot, const std::string& a_Term, CinematicBars& a_Bars, bool a_IsDark)
{
    SceneObject& canvas = MakeWorldCanvas(a_Shot.AddChild("Words", WORDS_IN_SHOT), {860, 190}, 0.0077f);
    canvas.RequireComponent<Canvas>().SetHiddenByScene(false); // Reeds or a bird in front of the shot leave it whole.
    Text& words = AddText(canvas, a_Term, Placement::Fill(), theme::STORY);
    words.SetMaterial(MakeDissolvingTextMaterial());
    words.SetColor(a_IsDark ? theme::PAPER : theme::INK);
    const Color halo = a_IsDark ? theme::INK : theme::PAPER.WithAlpha(0.55f);
    words.m_ShadowOffset = {0, -1.5f};
    words.m_ShadowSpread = 2.5f;
    // The halo is eight copies of the words, each of which the dissolve fades as it fades the words, so the eight
    // together would gather far ahead of the one copy on top: pale words would first be seen as dark letters on a dark
    // sky. It comes in, and goes, as the square of how far the words have.
    canvas.AddComponent<LateStep>([&words, halo] {
        const float shown = 1 - std::min(std::abs(Shader::Globals().GetFloat("_DissolveRange")), 1.0f);
        words.m_ShadowColor = halo.WithAlpha(halo.a * shown * shown);
    });

    auto& dissolve = canvas.AddComponent<TextDissolveEffect>();
    dissolve.m_DissolveInTime = 1.4f;
    dissolve.m_DissolveOutTime = 0.8f;
    canvas.SetActive(false);

    auto& text = a_Shot.AddComponent<DismissableWorldSpaceText>();
    text.m_CinematicBars = a_Bars;
    text.m_MinimumUptime = dissolve.m_DissolveInTime;
    text.m_OnDismiss.Subscribe(dissolve, &TextDissolveEffect::DissolveOut);
    const auto show = [&text, &dissolve] {
        text.SetIsActive(true);
        dissolve.DissolveIn();
    };
    return {{text, show}, text, words};
}

std::vector<StoryBeat> AddStory(const Hub& a_Hub, std::string_view a_TermPrefix, const std::vector<float>& a_Places)
{
    // A hub entered afresh, and not come back to from a pastime, is read again from its first passage.
    SceneObject& record = a_Hub.scene.Add("Passages Read");
    const auto isReturn = std::make_shared<bool>(false);
    a_Hub.positions->m_OnLoadingPositions.Subscribe(record, [isReturn] { *isReturn = true; });
    record.AddComponent<LateStep>([&record, isReturn] {
        ReadPassages& read = PerRun<ReadPassages>();
        if (!*isReturn && read.hub == record.GetScene().Name())
            read = {};
        record.SetActive(false);
    });

    std::vector<StoryBeat> beats;
    for (int number = 0; const float x : a_Places)
        beats.push_back(AddPassageOnTrail(a_Hub, fmt::format("{}.{}", a_TermPrefix, ++number), x));
    return beats;
}

} // namespace content
