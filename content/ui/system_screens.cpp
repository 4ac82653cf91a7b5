#include "content/ui/system_screens.h"

#include "content/sound/soundscape.h"
#include "content/ui/figures.h"
#include "content/ui/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/sprite.h"
#include "game/shell/controllers/controller_connection_handler.h"
#include "game/shell/transitions/loading_screen.h"
#include "game/shell/transitions/transition_manager.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;
using namespace Corvel;
using namespace Corvel::SceneTransitions;

namespace content {
namespace {

/// Rocks its rectangle like a boat at anchor, in real time.
class Bobbing : public UiComponent {
    void OnFrame() override
    {
        const float phase = Time::UnscaledNow() * 2.4f;
        GetRectTransform().SetAnchoredPosition({0, 5 * std::sin(phase)});
        GetTransform().SetLocalEulerAngles({0, 0, 2 * std::cos(phase)});
    }
};

/// Shows its rectangle only while the page under it is all but opaque, so that nothing of it drifts over the scene
/// that the page is fading in front of or away from.
class ShownWhenCovered : public UiComponent {
public:
    Ref<CanvasGroup> m_Page;
    Ref<CanvasGroup> m_Own;

private:
    void OnComponentCreated() override { Apply(); }
    void OnLateFrame() override { Apply(); }
    void Apply() { m_Own->SetAlpha(InverseLerp(0.85f, 1, m_Page->Alpha())); }
};

FadeInOut& AddNotice(SceneObject& a_Canvas, std::string a_Name)
{
    SceneObject& panel = AddPanel(a_Canvas, std::move(a_Name), Placement::Sized({560, 220}));
    AddIcon(panel, Icon::Pad, Placement::At(Anchor::TOP, {0, -32}, {84, 84}), theme::CORAL);
    AddText(panel, {}, Placement::Strip(0, 32, 60, 32));
    return AddFader(panel, false);
}

void BuildControllerHandler(SceneObject& a_Root)
{
    SceneObject& canvas = MakeScreenCanvas(a_Root, theme::SYSTEM);
    auto& handler = canvas.AddComponent<ControllerConnectionHandler>();
    handler.backgroundFade = AddFader(AddBackdrop(canvas, theme::INK.WithAlpha(0.7f)).GetObject(), false);
    handler.consoleDialog = AddNotice(canvas, "Reconnect");
    handler.consoleDialogText = handler.consoleDialog->GetObject().GetComponentInChildren<Text>();
    handler.switchDialog = AddNotice(canvas, "Switch controller");
}

} // namespace

Template LoadingScreenTemplate()
{
    return Template(TransitionManager::LOADING_SCREEN_RESOURCE, [](SceneObject& a_Root) {
        auto& cover = MakeScreenCanvas(a_Root, theme::LOADING).AddComponent<CanvasGroup>();
        AddBackdrop(a_Root, theme::PAPER);

        SceneObject& page = AddRectangle(a_Root, "Page");
        auto& shown = page.AddComponent<ShownWhenCovered>();
        shown.m_Page = cover;
        shown.m_Own = page.AddComponent<CanvasGroup>();
        AddPicture(page, EmblemSprite(), Placement::Sized({180, 180})).GetObject().AddComponent<Bobbing>();
        auto& prompt = page.AddComponent<LoadingScreenPage>();
        prompt.m_ContinueText = AddText(page, "common.continue", Placement::Strip(0, 60, 40), theme::ASIDE);

        auto& screen = a_Root.AddComponent<LoadingScreen>();
        screen.m_FadeTime = 0.5f;
        screen.m_Pages = {prompt};
        // The sea, a little quieter than on any shore, carries the ear from one scene to the next.
        screen.m_Bed = AddLoop(a_Root, AmbienceClip(Ambience::Surf), 0.8f);
    });
}

Template ControllerHandlerTemplate()
{
    return Template("Controller handler", BuildControllerHandler, "ControllerHandler");
}

} // namespace content
