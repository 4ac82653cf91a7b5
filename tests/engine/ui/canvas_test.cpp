/*
 * Tests how canvases scale, lay out, mask and draw images and text, how lines are broken, and how
 * terms follow the language. The fixture opens a window of 320 by 180 with a black main camera and
 * one canvas, so a pixel that nothing covers is black. Tests build rectangles below that canvas,
 * run frames so that the layout catches up, and then compare rectangles, text sizes or pixels of a
 * drawn picture. Sizes are in canvas units of a 1280 by 720 reference, so one unit is a quarter of
 * a pixel in the first window.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/rendering.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/localization.h"
#include "tests/support/pictures.h"

using namespace engine;
using namespace test;

namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0};

struct CanvasTest : EngineTest {
    CanvasTest()
    {
        m_Options.width = 320;
        m_Options.height = 180;
        Start();
        Camera& camera = Spawn<Camera>();
        camera.GetObject().SetTag(MAIN_CAMERA_TAG);
        camera.m_BackgroundColor = Color::BLACK;
        m_Canvas = Spawn<Canvas>();
    }

    // The object that most tests hang their rectangles on.
    SceneObject& Root() const { return m_Canvas->GetObject(); }

    static Image& AddImage(SceneObject& a_Parent, Color a_Color, const Placement& a_Placement = Placement::Fill())
    {
        Image& image = AddRectangle<Image>(a_Parent, "Image", a_Placement);
        image.SetColor(a_Color);
        return image;
    }

    Ref<Canvas> m_Canvas;
};

/// Of the pixels that a white shape on black touches, the share that it covers almost wholly.
float Sharpness(const Texture& a_Picture)
{
    int touched = 0, covered = 0;
    // A pixel takes four bytes. Its red alone is enough, since the three colours are equal in
    // white on black.
    for (std::size_t i = 0; i < a_Picture.Bytes().size(); i += 4) {
        // Of 255, above 25 counts as touched and above 230 as covered. Blurred edges fall in
        // between: they raise the first count and not the second, and so lower the share.
        touched += a_Picture.Bytes()[i] > 25;
        covered += a_Picture.Bytes()[i] > 230;
    }
    // With no touched pixel the divisor is 1 and the result 0, which the check behind the camera
    // relies on.
    return float(covered) / float(std::max(touched, 1));
}

TEST_F(CanvasTest, AnchoredRectanglesScaleWithTheWindow)
{
    // From the right edge: 1280 - 40 - 200 = 1040 units, times 0.25 gives 260 pixels. From the
    // bottom: 720 - 20 - 100 = 600 units give 150.
    const Ref<RectTransform> corner =
        RectTransform::Of(AddRectangle(Root(), "Corner", Placement::At(Anchor::TOP_RIGHT, {-40, -20}, {200, 100})));
    const Ref<RectTransform> inner = RectTransform::Of(AddRectangle(corner->GetObject(), "Inner", Placement::Fill(20)));
    RunFrames();
    EXPECT_EQ(corner->ScreenRect(), (Rect{260, 150, 50, 25}));

    // The height decides the scale, 360 / 720 = 0.5, and the canvas becomes 2000 units wide. The
    // corner then starts at (2000 - 240) * 0.5 = 880, and the inner margin of 20 units is 10
    // pixels.
    ResizeWindow(1000, 360);
    RunFrames(2);
    EXPECT_EQ(corner->ScreenRect(), (Rect{880, 300, 100, 50}));
    EXPECT_EQ(inner->ScreenRect(), (Rect{890, 310, 80, 30}));

    // A transform moves in pixels here: -100 at scale 0.5 are -200 units, which takes the anchored
    // x from -40 to -240.
    corner->GetTransform().Translate({-100, 0, 0});
    RunFrames();
    EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-240, -20})) << "a moved transform must not snap back";
}

TEST_F(CanvasTest, ATallWindowKeepsItsWordsLargeByNarrowingTheCanvasNoFurtherThanItsNarrowestWidth)
{
    m_Canvas->m_NarrowestWidth = 960;
    // The expected scale is the smaller of width / 960 and height / 720. For 3440 by 1440 that is
    // 2, from the height. For 720 by 1280 it is 0.75, from the width, and the canvas is then about
    // 1707 units high.
    struct Case {
        int width, height;
        float scale;
    };
    // Landscape shapes fit the whole reference; tall ones keep 960 units across, never fewer than 720 high.
    for (const Case c : {Case{1280, 720, 1},
                         {3440, 1440, 2},
                         {800, 600, 0.8333f},
                         {960, 1080, 1},
                         {720, 1280, 0.75f},
                         {480, 1200, 0.5f}}) {
        ResizeWindow(c.width, c.height);
        RunFrames(2);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_NEAR(m_Canvas->ScaleFactor(), c.scale, 0.001f);
        const Vector2 units = RectTransform::Of(Root()).Size();
        // The tenth of a unit allows for rounding in the division by the scale.
        EXPECT_GE(units.x, 959.9f);
        EXPECT_GE(units.y, 719.9f);
    }
}

TEST_F(CanvasTest, DrawsByOrderThroughGroupsAndMasks)
{
    AddImage(Root(), RED);
    Canvas& behind = Spawn<Canvas>();
    // This canvas is made later but has the lower order, so it lies beneath and red stays in
    // front.
    behind.SetSortingOrder(-1);
    AddImage(behind.GetObject(), GREEN);
    EXPECT_TRUE(IsNear(PixelAt(*DrawPicture(*this), {0.5f, 0.5f}), RED));

    // Half of red over green leaves (0.5, 0.5, 0), so the group must reach an image that was added
    // before it.
    Root().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    EXPECT_TRUE(IsNear(PixelAt(*DrawPicture(*this), {0.5f, 0.5f}), Color{0.5f, 0.5f, 0}));

    // Takes the half-red canvas out of the picture, so only the mask decides between white and
    // green.
    m_Canvas->SetEnabled(false);
    // The inset of 640 units is half the width, so the mask ends in the middle. The image inside
    // it is larger than the window and would cover all of it without the mask.
    auto& mask = AddRectangle<RectMask>(behind.GetObject(), "Mask", Placement::Fill(0, 0, 640, 0));
    AddImage(mask.GetObject(), Color::WHITE, Placement::Sized({4000, 4000}));
    const auto picture = DrawPicture(*this);
    EXPECT_TRUE(IsNear(PixelAt(*picture, {0.48f, 0.5f}), Color::WHITE));
    EXPECT_TRUE(IsNear(PixelAt(*picture, {0.52f, 0.5f}), GREEN));
}

TEST_F(CanvasTest, SpritesStandUprightInsideRoundedCorners)
{
    auto sprite = std::make_shared<Sprite>(Vector2{10, 10});
    // In path coordinates y runs downwards: a stroke 4 wide along y = 1 reaches down to 3 of 10,
    // the top of the sprite. In the picture y runs upwards, so red must show at 0.9 and not at
    // 0.1.
    sprite->Fill("M0 0 H10 V10 H0 Z", GREEN).Stroke("M0 1 L10 1", 4, RED);
    Image& image = AddImage(Root(), Color::WHITE);
    image.SetSprite(sprite);
    // 200 units are 50 pixels in this window, so the pixel near the corner lies outside the arc
    // and shows the background.
    image.m_CornerRadius = 200;

    const auto picture = DrawPicture(*this);
    EXPECT_TRUE(IsNear(PixelAt(*picture, {0.5f, 0.9f}), RED));
    EXPECT_TRUE(IsNear(PixelAt(*picture, {0.5f, 0.1f}), GREEN));
    EXPECT_TRUE(IsNear(PixelAt(*picture, {0.01f, 0.01f}), Color::BLACK));
    // A line with only one coordinate is refused, and so is a path that does not begin with a
    // move.
    EXPECT_THROW(VectorPath("M0 0 L1"), std::invalid_argument);
    EXPECT_THROW(VectorPath("L1 1"), std::invalid_argument);
}

TEST_F(CanvasTest, TinyTextInTheWorldIsSharpFromCloseUp)
{
    m_Canvas->SetRenderMode(RenderMode::WorldSpace);
    // In world space a unit is a world unit, so a letter of size 3 at distance 3 fills much of the
    // picture. Glyphs rasterized at only 3 pixels would be a blur here.
    Root().GetTransform().SetPosition({0, 0, 3});
    Text& text = AddRectangle<Text>(Root(), "Text", Placement::Sized({100, 100}));
    text.m_Font = "Quicksand:bold";
    text.m_FontSize = 3;
    text.SetText("H");
    EXPECT_GT(Sharpness(*DrawPicture(*this)), 0.8f);

    Root().GetTransform().SetPosition({0, 0, -3});
    EXPECT_EQ(Sharpness(*DrawPicture(*this)), 0) << "behind the camera";
}

TEST_F(CanvasTest, APreparationPaintsEachKindOfGraphicThatIsOffWhereNoFrameShowsIt)
{
    // The triangles that the preparing frames hand to the device, beyond those of the same frames without them.
    const auto prepared = [&] {
        int triangles = 0;
        // Preparing is spread over frames, so pictures are drawn and their triangles added up
        // until it reports its end.
        Rendering::Prepare(0);
        while (Rendering::IsPreparing()) {
            const auto picture = DrawPicture(*this);
            triangles += Rendering::LastFrameStats().triangles;
            // The waiting graphics are painted during these frames, yet nothing of them may show
            // in the middle of the picture.
            EXPECT_TRUE(IsNear(PixelAt(*picture, {0.5f, 0.5f}), Color::BLACK));
        }
        return triangles;
    };
    DrawPicture(*this);
    // What the fixture's own scene costs in preparing frames; it is subtracted below so that only
    // the added graphics count.
    const int without = prepared();

    // Words in the world with a material of their own, on an object that is off, as a story passage waits.
    Canvas& passage = Spawn<Canvas>();
    passage.SetRenderMode(RenderMode::WorldSpace);
    passage.GetTransform().SetPosition({0, 0, 3});
    Text& words = AddRectangle<Text>(passage.GetObject(), "Words", Placement::Sized({100, 100}));
    words.SetText("Hi");
    words.SetMaterial(Material::Create("unlit"));
    passage.GetObject().SetActive(false);
    // Two images of one kind: below a canvas that is off, and off below one that is on.
    Canvas& page = Spawn<Canvas>();
    AddImage(page.GetObject(), GREEN);
    page.SetEnabled(false);
    AddImage(Root(), RED).GetObject().SetActive(false);

    // A glyph or an image is a rectangle of two triangles: 2 * 2 for "Hi" and 2 for an image make
    // 6. A result of 8 would mean that both images of the one kind were painted.
    EXPECT_EQ(prepared() - without, 2 * 2 + 2) << "two glyphs and one of the images";
    EXPECT_EQ(prepared() - without, 2 * 2 + 2) << "each preparation anew";
    EXPECT_TRUE(IsNear(PixelAt(*DrawPicture(*this), {0.5f, 0.5f}), Color::BLACK));
}

TEST_F(CanvasTest, TextWrapsShrinksAndSizesItsGroup)
{
    // The column is 220 wide with a padding of 10 on each side, which leaves 200 for the text. Its
    // height starts at 0 and comes from its children.
    auto& column = AddRectangle<LayoutGroup>(Root(), "Column", Placement::Sized({220, 0}));
    column.m_StretchChildren = column.m_FitLength = true;
    column.m_Padding = {10, 10};
    column.m_Spacing = 5;
    Text& text = AddRectangle<Text>(column.GetObject(), "Text");
    text.m_Font = "Quicksand";
    text.m_FontSize = 20;
    // With a spacing of 1, a line is exactly as high as the font size, 20, and the sums below come
    // out whole.
    text.m_LineSpacing = 1;
    text.m_Fit = TextFit::Height;
    const Image& below = AddImage(column.GetObject(), RED, Placement::Sized({10, 30}));

    // In turn: accented letters, an empty line that counts as one, a break between words, a break
    // inside a word that is too long for a line, and bytes that are not valid UTF-8, which must
    // not fail.
    const std::pair<const char*, int> cases[] = {{"été", 1},
                                                 {"one\n\nthree", 3},
                                                 {"quatorze quatorze quatorze", 2},
                                                 {"mmmmmmmmmmmmmmmm", 2},
                                                 {"bad \xFF\xC3", 1}};
    for (const auto& [words, lines] : cases) {
        text.SetText(words);
        RunFrames();
        EXPECT_LE(text.TextSize().x, 201) << words;
        // 55 is the padding of 10 twice, the spacing of 5 and the image's 30. With one line the
        // column is 75 high, with three 115.
        EXPECT_EQ(column.GetRectTransform().Size().y, 20 * lines + 55) << words;
        // The position is that of the image's centre: 10 padding, the lines, 5 spacing and half of
        // 30 from the top, and half of 220 from the left.
        EXPECT_EQ(below.GetRectTransform().AnchoredPosition(), (Vector2{110, -20.0f * lines - 30})) << words;
    }

    text.m_Fit = TextFit::Shrink;
    text.SetText("quatorze quatorze quatorze");
    // The rectangle still has the height of the last case, one line of 20, so the words that took
    // two lines must now be set smaller. No frame is run in between: the size has to be right when
    // it is asked for.
    EXPECT_LE(text.TextSize().y, 20);
    EXPECT_LE(text.TextSize().x, 201);
}

TEST_F(CanvasTest, NoBreakSpacesHoldTheirWordsTogetherAndDrawNothingInAFaceThatLacksThem)
{
    Text& text = AddRectangle<Text>(Root(), "Text", Placement::Sized({300, 180}));
    text.m_Font = "Quicksand"; // which has no narrow no-break space
    text.m_FontSize = 60;
    text.SetText("\u202F\u00A0\u202F");
    const auto picture = DrawPicture(*this);
    for (std::size_t i = 0; i < picture->Bytes().size(); i += 4)
        ASSERT_LT(picture->Bytes()[i], 20) << "a space must not show as a missing letter";

    // "Où aller ?" in a line only wide enough for "Où aller": the mark goes down with its word.
    text.m_FontSize = 20;
    text.SetText("Où aller");
    RunFrames();
    // The line gets the measured width of the two words and 2 units more, too little for the space
    // and the mark.
    text.GetRectTransform().SetSizeDelta({text.TextSize().x + 2, 100});
    text.SetText("Où aller\u202F?");
    RunFrames();
    EXPECT_GT(text.TextSize().y, 30) << "the question mark must take its word to a line of their own";
    // Now neither gap allows a break, so the text is one piece that is too long for the line and
    // still may not stick out of its rectangle.
    text.SetText("Où\u00A0aller\u202F?");
    RunFrames();
    EXPECT_LE(text.TextSize().x, text.GetRectTransform().Size().x + 0.5f);
}

// French sets a narrow space before ? ! ; and inside its quotes. A face whose own narrow no-break space is as wide as
// its word space sets it as its thin space instead.
TEST_F(CanvasTest, ANarrowNoBreakSpaceIsNarrowerThanAWordSpaceInEachOfTheGamesFaces)
{
    Text& text = AddRectangle<Text>(Root(), "Text", Placement::Sized({600, 180}));
    text.m_Fit = TextFit::Both;
    text.m_FontSize = 100;
    for (const char* face : {"Vollkorn:medium", "Vollkorn:italic", "Quicksand"}) {
        text.m_Font = face;
        const auto width = [&](const char* a_Text) {
            text.SetText(a_Text);
            RunFrames();
            return text.TextSize().x;
        };
        // Subtracting the width without a space leaves that of the space alone. With 100 for none
        // and 125 for a word space, the narrow one must come out above 103 and below 120.
        const float none = width("a?"), space = width("a ?"), narrow = width("a\u202F?");
        EXPECT_GT(narrow, none + 3) << face;
        EXPECT_LT(narrow - none, 0.8f * (space - none)) << face;
    }
}

// A word alone on a paragraph's last line looks dropped: in as many lines, a narrower setting gives it company; where
// that would take another line, it stays alone.
TEST_F(CanvasTest, AParagraphDoesNotEndInAWordOnItsOwnWhereAsManyLinesCanAvoidIt)
{
    Text& text = AddRectangle<Text>(Root(), "Text", Placement::Sized({300, 200}));
    text.m_Font = "Quicksand";
    text.m_FontSize = 20;
    text.m_LineSpacing = 1;
    text.SetText("aaaa bbbb cccc");
    RunFrames();
    const float threeWords = text.TextSize().x;
    // Wide enough for three words and not for four: filling each line as far as it goes would
    // leave "dddd" alone.
    text.GetRectTransform().SetSizeDelta({threeWords + 2, 200});

    text.SetText("aaaa bbbb cccc dddd");
    RunFrames();
    EXPECT_EQ(text.TextSize().y, 40);
    // Two words take about two thirds of the width of three, well below 0.8; a line of three would
    // fail this.
    EXPECT_LT(text.TextSize().x, threeWords * 0.8f) << "two words on each line, not three and one";

    text.SetText("aaaa bbbb cccc\naaaa bbbb cccc dddd");
    RunFrames();
    EXPECT_EQ(text.TextSize().y, 60) << "each paragraph is set by itself";
    // The first paragraph still fits on one line and keeps its full width; only the second is set
    // narrower, as two and two.
    EXPECT_NEAR(text.TextSize().x, threeWords, 0.5f);

    text.SetText("aaaabbbbcccc dddd");
    RunFrames();
    EXPECT_EQ(text.TextSize().y, 40) << "a word that cannot come down with another stays alone";
}

TEST_F(CanvasTest, TermsFollowTheLanguage)
{
    // The translations of a term are given in this order. "sand" has none for the second language,
    // so the first one's word is used.
    Localization::SetLanguages({"English", "Français"});
    Localization::AddTerm("sea", {"sea", "mer"});
    Localization::AddTerm("sand", {"sand"});
    Text& text = AddRectangle<Text>(Root(), "Text");
    text.SetTerm("sea");

    Localization::SetCurrentLanguage("Français");
    // A language that was not set up changes nothing, so French stays.
    Localization::SetCurrentLanguage("Latin");
    EXPECT_EQ(text.GetText(), "mer");
    EXPECT_EQ(Localization::Translate("sand"), "sand");
    EXPECT_EQ(Localization::Translate("no.such"), "no.such");
    // The second request for the unknown term must not be logged again.
    Localization::Translate("no.such");
    EXPECT_EQ(CountLogged("no.such"), 1);
}

} // namespace
