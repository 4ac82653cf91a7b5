/*
 * Puts together canvases, panels and controls from a few small pieces that call one another. Most
 * visible parts begin in `AddShape` as coloured rectangles that ignore the pointer, and a
 * control's face is made to catch it again when the control is styled. A control keeps a set of
 * graphics with colours for its states, so face and content change together. The order of calls
 * matters throughout: what is added first lies behind what is added later, and a face needs its
 * resting colour before it is styled.
 */
#include "content/ui/widgets.h"

#include "content/kit/late_step.h"
#include "content/sound/soundscape.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;

namespace content {
namespace {

using namespace theme;

/// More than half of any control's height, which rounds its ends fully.
constexpr float PILL = 100;
constexpr float ICON_SIZE = 30;

/// Beside a control: ticks when the control is pointed at or selected.
class ControlSounds : public Component, public IUiHoverListener, public IUiSelectionListener {
    void OnPointerEnter() override { OnSelect(); }
    void OnPointerExit() override {}
    void OnDeselect() override {}
    void OnSelect() override
    {
        // The control is looked up on this same object, which is where `StyleControl` puts the
        // sounds. One that accepts no input stays silent.
        if (RequireComponent<Selectable>().AcceptsInput())
            PlayEffect(Effect::UiMove);
    }
};

/// Shadows fall a little downwards. Only the rim is drawn: the rest would be hidden, and costs fill.
Image& AddShadow(SceneObject& a_Parent, float a_CornerRadius, float a_Softness)
{
    // A panel's softness of 26 gives a drop of 6.5 units. The bottom edge goes down by as much as
    // the top edge does, so the shadow moves without growing.
    const float drop = a_Softness / 4;
    Image& shadow =
        AddShape(a_Parent, "Shadow", Placement::Fill(0, -drop, 0, drop), INK.WithAlpha(0.22f), a_CornerRadius);
    shadow.m_Softness = a_Softness;
    shadow.m_BorderWidth = a_Softness;
    return shadow;
}

// The part that screen and world canvases share. The callers add what differs: a sorting order, or
// a render mode with a size and a scale.
SceneObject& MakeCanvas(SceneObject& a_Object)
{
    a_Object.SetLayer(UI_LAYER);
    RectTransform::Of(a_Object);
    // Every screen is laid out to fit this width, so that a tall window keeps its words large enough to read.
    a_Object.AddComponent<Canvas>().m_NarrowestWidth = theme::NARROWEST_CANVAS_WIDTH;
    a_Object.AddComponent<GraphicRaycaster>();
    return a_Object;
}

// Three cases become two flags: `PointerOnly` sets neither, `Navigable` the first, and `Default`
// both.
void SetFocus(Selectable& a_Control, Focus a_Focus)
{
    a_Control.m_Navigable = a_Focus != Focus::PointerOnly;
    a_Control.m_SelectByDefault = a_Focus == Focus::Default;
}

} // namespace

SceneObject& MakeScreenCanvas(SceneObject& a_Object, CanvasOrder a_Order)
{
    MakeCanvas(a_Object).RequireComponent<Canvas>().SetSortingOrder(a_Order);
    return a_Object;
}

void ShrinkToFit(SceneObject& a_Object, float a_Margin)
{
    // The call itself scales nothing. The step reads both sizes afresh when it runs, so it follows
    // a window that changes shape. It may hold the rectangle by reference because both belong to
    // the same object.
    a_Object.AddComponent<LateStep>([&rect = RectTransform::Of(a_Object), a_Margin] {
        const RectTransform* parent = rect.Parent();
        const Vector2 size = rect.Size();
        // The size is a divisor below, so an empty rectangle is left at the scale it has.
        if (parent == nullptr || size.x <= 0 || size.y <= 0)
            return;
        const Vector2 room = parent->Size() - Vector2{2 * a_Margin, 2 * a_Margin};
        // The tighter direction decides. A 900x600 rectangle in an 800x720 parent with a margin of
        // 24 has 752x672 of room; the ratios are 0.84 and 1.12, so it is scaled by 0.84. The lower
        // limit keeps the scale positive even where the margins use up the whole parent.
        rect.GetTransform().SetLocalScale(Vector3::ONE *
                                          std::clamp(std::min(room.x / size.x, room.y / size.y), 0.1f, 1.0f));
    });
}

SceneObject& AddScreenCanvas(SceneBuilder& a_Scene, std::string a_Name, CanvasOrder a_Order)
{
    return MakeScreenCanvas(a_Scene.Add(std::move(a_Name)), a_Order);
}

SceneObject& MakeWorldCanvas(SceneObject& a_Object, Vector2 a_Size, float a_MetresPerUnit)
{
    MakeCanvas(a_Object).RequireComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
    RectTransform::Of(a_Object).SetSizeDelta(a_Size);
    // Layout goes on in canvas units and only the scale turns them into metres: 400 units at 0.005
    // are 2 metres wide.
    a_Object.GetTransform().SetLocalScale(Vector3::ONE * a_MetresPerUnit);
    return a_Object;
}

Corvel::FadeInOut& AddFader(SceneObject& a_Object, bool a_StartsShown, float a_Seconds)
{
    a_Object.AddComponent<CanvasGroup>();
    auto& fader = a_Object.AddComponent<Corvel::FadeInOut>();
    fader.m_FadeTime = a_Seconds;
    // Done last, when the group and the fade time are in place. A fader that starts shown needs no
    // step, as a new group is left as it is.
    if (!a_StartsShown)
        fader.CutOut();
    return fader;
}

// Pictures, icons, shadows and faces all come through here. Ignoring the pointer is the default so
// that decoration cannot take a press meant for the control beneath it; `AddBackdrop` and
// `StyleControl` switch it back on.
Image& AddShape(SceneObject& a_Parent, std::string a_Name, const Placement& a_Placement, Color a_Color,
                float a_CornerRadius)
{
    Image& image = AddRectangle<Image>(a_Parent, std::move(a_Name), a_Placement);
    image.SetColor(a_Color);
    image.m_CornerRadius = a_CornerRadius;
    image.m_RaycastTarget = false;
    return image;
}

Image& AddBackdrop(SceneObject& a_Parent, Color a_Color)
{
    // The negative inset reaches slightly past the parent, so that rounding leaves no bright line
    // along the edges.
    Image& backdrop = AddShape(a_Parent, "Backdrop", Placement::Fill(-2), a_Color);
    backdrop.m_RaycastTarget = true;
    return backdrop;
}

// The returned object draws nothing itself. Shadow and paper are its first two children, in that
// order, so whatever is added later appears on top of them.
SceneObject& AddPanel(SceneObject& a_Parent, std::string a_Name, const Placement& a_Placement, float a_CornerRadius)
{
    SceneObject& panel = AddRectangle(a_Parent, std::move(a_Name), a_Placement);
    AddShadow(panel, a_CornerRadius, 26);
    AddShape(panel, "Paper", Placement::Fill(), PAPER, a_CornerRadius);
    return panel;
}

Text& AddText(SceneObject& a_Parent, const std::string& a_Term, const Placement& a_Placement, const TextStyle& a_Style,
              Vector2 a_Alignment)
{
    Text& text = AddRectangle<Text>(a_Parent, "Text", a_Placement);
    if (!a_Term.empty())
        text.SetTerm(a_Term);
    text.m_Font = a_Style.font;
    text.m_FontSize = a_Style.size;
    text.m_LineSpacing = a_Style.lineSpacing;
    text.m_Alignment = a_Alignment;
    text.m_Fit = TextFit::Shrink;
    text.SetColor(a_Style.color);
    return text;
}

Image& AddPicture(SceneObject& a_Parent, std::shared_ptr<Sprite> a_Sprite, const Placement& a_Placement)
{
    // White is the neutral tint and keeps the sprite's own colours, whereas an icon gets its
    // colour from the tint.
    Image& image = AddShape(a_Parent, "Picture", a_Placement, Color::WHITE);
    image.SetSprite(std::move(a_Sprite));
    return image;
}

Image& AddIcon(SceneObject& a_Parent, Icon a_Icon, const Placement& a_Placement, Color a_Color)
{
    Image& image = AddShape(a_Parent, "Icon", a_Placement, a_Color);
    image.SetSprite(IconSprite(a_Icon));
    return image;
}

LayoutGroup& AddStack(SceneObject& a_Parent, std::string a_Name, const Placement& a_Placement,
                      LayoutDirection a_Direction, float a_Spacing)
{
    auto& stack = AddRectangle<LayoutGroup>(a_Parent, std::move(a_Name), a_Placement);
    stack.m_Direction = a_Direction;
    stack.m_Spacing = a_Spacing;
    return stack;
}

void StyleControl(Selectable& a_Control, Image& a_Face, Focus a_Focus)
{
    SetFocus(a_Control, a_Focus);
    a_Control.GetObject().AddComponent<ControlSounds>();
    // Sliders are styled here too, but only a button has a click to give a sound to.
    if (auto* button = dynamic_cast<Button*>(&a_Control))
        button->m_OnClick.Subscribe([] { PlayEffect(Effect::UiPress); });
    a_Face.m_RaycastTarget = true;
    // The last entry, for a disabled control, is derived from the colour that the face has at this
    // moment, so set that colour before the call.
    a_Control.AddStateGraphic(a_Face, {CORAL, DEEP_CORAL, CORAL, a_Face.GetColor().WithAlpha(0.72f)});
}

void StyleContent(Selectable& a_Control, Graphic& a_Content)
{
    // White reads well on the coral that the face takes in the first three states. When disabled
    // the face stays pale, so the content turns to faint ink instead.
    a_Control.AddStateGraphic(a_Content, {Color::WHITE, Color::WHITE, Color::WHITE, INK.WithAlpha(0.45f)});
}

Button& AddButton(SceneObject& a_Parent, const ButtonDef& a_Def)
{
    return MakeButton(a_Parent.AddChild(a_Def.name), a_Def);
}

Button& MakeButton(SceneObject& a_Object, const ButtonDef& a_Def)
{
    RectTransform::Of(a_Object).SetPlacement(a_Def.placement);
    Button& button = a_Object.AddComponent<Button>();
    // Added before the face so as to lie behind it. It vanishes when the button is disabled, which
    // then no longer seems to float.
    if (!a_Def.onPaper)
        button.AddStateGraphic(AddShadow(a_Object, PILL, 14), {.disabled = INK.WithAlpha(0)});
    Image& face = AddShape(a_Object, "Face", Placement::Fill(), a_Def.onPaper ? SHADED_PAPER : PAPER, PILL);
    button.m_TargetGraphic = face;
    StyleControl(button, face, a_Def.focus);

    if (a_Def.term.empty()) {
        // The icon takes the middle half of each side, 32 units on a button of 64, and so follows
        // any size of disc.
        const Placement middle{.anchorMin = {0.25f, 0.25f}, .anchorMax = {0.75f, 0.75f}};
        StyleContent(button, AddIcon(a_Object, a_Def.icon, middle));
    } else if (a_Def.icon == Icon::None) {
        StyleContent(button, AddText(a_Object, a_Def.term, Placement::Fill(16, 6, 16, 6)));
    } else {
        // The icon spans 24 to 54 and the words begin at 70, which leaves 16 units between them.
        const Placement left = Placement::At(Anchor::LEFT, {24, 0}, {ICON_SIZE, ICON_SIZE});
        StyleContent(button, AddIcon(a_Object, a_Def.icon, left, CORAL));
        StyleContent(button, AddText(a_Object, a_Def.term, Placement::Fill(70, 6, 18, 6), LABEL, Anchor::LEFT));
    }
    return button;
}

Button& AddCornerButton(SceneObject& a_Canvas, std::string a_Name, Icon a_Icon, Vector2 a_Corner, float a_Size)
{
    // Points from the corner to the middle with steps of one: the top right corner (1, 1) gives
    // (-1, -1), and so an offset of -24 both ways.
    const Vector2 inwards = (Anchor::CENTRE - a_Corner) * 2;
    return AddButton(a_Canvas, {.name = std::move(a_Name),
                                .icon = a_Icon,
                                .placement = Placement::At(a_Corner, inwards * SCREEN_MARGIN, {a_Size, a_Size}),
                                .focus = Focus::PointerOnly});
}

Button& AddBackButton(SceneObject& a_Panel)
{
    const Placement corner = Placement::At(Anchor::TOP_LEFT, {30, -30}, {TOUCH_SIZE, TOUCH_SIZE});
    return AddButton(
        a_Panel, {.name = "Back", .icon = Icon::Back, .placement = corner, .focus = Focus::Default, .onPaper = true});
}

Slider& AddSlider(SceneObject& a_Parent, std::string a_Name, const Placement& a_Placement)
{
    constexpr float HANDLE_SIZE = 34;
    Slider& slider = AddRectangle<Slider>(a_Parent, std::move(a_Name), a_Placement);
    Image& face = AddShape(slider.GetObject(), "Face", Placement::Fill(), SHADED_PAPER, PILL);
    StyleControl(slider, face, Focus::Navigable);

    // Inset by a whole handle at each end. A handle centred on the end of the track reaches out 17
    // units, and 17 more remain before the edge of the face.
    Image& track =
        AddShape(slider.GetObject(), "Track", Placement::Strip(0.5f, 0, 8, HANDLE_SIZE), INK.WithAlpha(0.16f), PILL);
    Image& fill = AddShape(track.GetObject(), "Fill", Placement::Fill(), CORAL, PILL);
    Image& handle = AddShape(track.GetObject(), "Handle", Placement::Sized({HANDLE_SIZE, HANDLE_SIZE}), CORAL, PILL);
    // Fill and handle are coral at rest and would be lost when the face turns coral, so they
    // change to white with it.
    StyleContent(slider, fill);
    StyleContent(slider, handle);
    slider.m_Track = track.GetRectTransform();
    slider.m_Fill = fill.GetRectTransform();
    slider.m_Handle = handle.GetRectTransform();
    return slider;
}

ScrollRect& AddScrollView(SceneObject& a_Parent, std::string a_Name, const Placement& a_Placement)
{
    ScrollRect& scroll = AddRectangle<ScrollRect>(a_Parent, std::move(a_Name), a_Placement);
    // Invisible, but still something for the pointer to hit, so that the gaps between the children
    // can be dragged as well.
    scroll.GetObject().AddComponent<Image>().SetColor(Color::CLEAR);

    SceneObject& viewport =
        AddRectangle<RectMask>(scroll.GetObject(), "Viewport", Placement::Fill(0, 0, 28, 0)).GetObject();
    // Hangs from the top edge with no height of its own; `m_FitLength` lets it grow downwards with
    // its children. The 28 units kept free beside the viewport hold the 8 wide scrollbar and a gap
    // of 20.
    LayoutGroup& content = AddStack(viewport, "Content", Placement::Strip(1, 0, 0), LayoutDirection::Vertical);
    content.m_StretchChildren = true;
    content.m_FitLength = true;
    scroll.m_Content = content.GetRectTransform();

    const Placement rightEdge{Anchor::BOTTOM_RIGHT, Anchor::TOP_RIGHT, Anchor::RIGHT, {}, {8, 0}};
    Image& bar = AddShape(scroll.GetObject(), "Scrollbar", rightEdge, SHADED_PAPER, PILL);
    scroll.m_ScrollbarHandle = AddShape(bar.GetObject(), "Handle", Placement::Fill(), CORAL, PILL).GetRectTransform();
    return scroll;
}

Dialog AddDialog(SceneObject& a_Parent, std::string a_Name, const std::string& a_HeadingTerm,
                 const std::string& a_MessageTerm, Vector2 a_Size)
{
    constexpr float MARGIN = 32;
    SceneObject& panel = AddPanel(a_Parent, std::move(a_Name), Placement::Sized(a_Size));
    // The braces evaluate from left to right, so heading, message and buttons become children in
    // that order. The message keeps clear of both neighbours: in a height of 320 it loses 108
    // below and 86 above, which leaves 126.
    return {panel, AddText(panel, a_HeadingTerm, Placement::Strip(1, -28, 56, MARGIN), HEADING),
            AddText(panel, a_MessageTerm, Placement::Fill(MARGIN + 8, MARGIN + TOUCH_SIZE + 12, MARGIN + 8, 86), BODY),
            AddStack(panel, "Buttons", Placement::Strip(0, MARGIN, TOUCH_SIZE, MARGIN), LayoutDirection::Horizontal)
                .GetObject()};
}

} // namespace content
