/*
 * Lays out a panel of picture cards in two sections, hubs above and pastimes below, and returns
 * the buttons for the caller to wire up. A running height is handed from section to section, so
 * the order of the calls is the order on the panel. The sizes are fitted to one another by hand:
 * cards, rows and panel have to change together.
 */
#include "content/ui/gallery.h"

#include "content/ui/postcards.h"

using namespace engine;

namespace content {
namespace {

constexpr float MARGIN = 30;
constexpr float CARD_PADDING = 6;
constexpr float CAPTION_HEIGHT = 30;
// Five cards of 202 and four gaps of 12 take 1058 of the 1060 units between the margins.
constexpr std::size_t CARDS_IN_A_ROW = 5;

Button& AddCard(SceneObject& a_Row, const char* a_Name, const std::string& a_Term, std::shared_ptr<Sprite> a_Picture,
                float a_PictureWidth)
{
    // Pictures are twice as wide as tall, like the postcards. A width of 244 gives a card of 256
    // by 158, and 190 gives 202 by 131, which is what the row heights allow for.
    const Vector2 picture{a_PictureWidth, a_PictureWidth / 2};
    const Vector2 size = picture + Vector2{2 * CARD_PADDING, CARD_PADDING + CAPTION_HEIGHT};
    Button& card = AddRectangle<Button>(a_Row, a_Name, Placement::Sized(size));
    StyleControl(card, AddShape(card.GetObject(), "Face", Placement::Fill(), theme::SHADED_PAPER, 18), Focus::Default);

    Image& image =
        AddPicture(card.GetObject(), std::move(a_Picture), Placement::At(Anchor::TOP, {0, -CARD_PADDING}, picture));
    image.m_CornerRadius = 13;
    // The picture, not the face, so that a caller who holds only the button can reach it.
    card.m_TargetGraphic = image;

    // A little larger than elsewhere: the gallery shrinks as a whole in a narrow window, and its words must stay
    // readable there.
    theme::TextStyle style = theme::CAPTION;
    style.size = 19;
    Text& caption = AddText(card.GetObject(), a_Term, Placement::Strip(0, 1, CAPTION_HEIGHT, CARD_PADDING), style);
    caption.SetColor(theme::INK);
    StyleContent(card, caption);
    return card;
}

} // namespace

Gallery AddGallery(SceneObject& a_Parent, const std::string& a_HeadingTerm)
{
    SceneObject& panel = AddPanel(a_Parent, "Gallery", Placement::Sized({1120, 658}));
    ShrinkToFit(panel);
    AddText(panel, a_HeadingTerm, Placement::Strip(1, -16, theme::TOUCH_SIZE, 110), theme::HEADING);
    // Under the heading, as the screen's own line: what a card does.
    theme::TextStyle hint = theme::ASIDE;
    hint.size = 22;
    AddText(panel, "remember.again", Placement::Strip(1, -74, 30, 110), hint);

    // The distance from the panel's top to the next free line. Both lambdas hold it by reference
    // and move it on; with two rows of pastimes the last card row ends at 626 of 658.
    float top = 108;
    const auto addSection = [&](const char* a_Term) {
        AddText(panel, a_Term, Placement::Strip(1, -top, 36, MARGIN), theme::ASIDE);
        top += 38;
    };
    const auto addRow = [&](float a_Height) {
        const Placement strip = Placement::Strip(1, -top, a_Height, MARGIN);
        top += a_Height + 10;
        return &AddStack(panel, "Row", strip, LayoutDirection::Horizontal, 12).GetObject();
    };

    std::vector<Button*> hubs, minigames;
    addSection("remember.places");
    SceneObject* row = addRow(158);
    for (const auto& hub : HUBS)
        hubs.push_back(&AddCard(*row, hub.scene, hub.term, Postcard(hub.flag), 244));

    addSection("remember.pastimes");
    for (const auto& pastime : PASTIMES) {
        // Starts a row before cards 0 and 5. The first time, this also leaves the row of the hubs.
        // An eleventh pastime would start a third row, below the panel's edge.
        if (minigames.size() % CARDS_IN_A_ROW == 0)
            row = addRow(132);
        const std::string term = std::string(pastime.term) + ".name";
        // Compared by scene, as the tumble has the same flag as the dunes; the view makes it a
        // comparison of text instead of pointers.
        const bool isTumble = std::string_view(pastime.scene) == "DunesRoll";
        minigames.push_back(
            &AddCard(*row, pastime.scene, term, isTumble ? TumblePostcard() : Postcard(pastime.flag), 190));
    }

    // Last, so that it is selected only when no card can be.
    return {AddBackButton(panel), hubs, minigames};
}

} // namespace content
