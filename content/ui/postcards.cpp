/*
 * Paints the pictures for the cards of hubs and minigames. Small helpers each add one motif to a
 * card, such as a sky, a shore or a boat, and the two `Draw` overloads put them together for a
 * given flag, from the back to the front. The public functions create the sprite, have it painted
 * and return it; nothing is kept, so every call paints anew. Colours and shapes are fixed, and the
 * same flag gives the same picture each time.
 */
#include "content/ui/postcards.h"

#include "content/ui/figures.h"
#include "content/ui/theme.h"
#include "engine/ui/graphics/sprite.h"

using namespace engine;
using Corvel::HubFlags;
using Corvel::MinigameFlags;

namespace content {
namespace {

// All coordinates below are in this space, with y growing downwards. The paths spell out 200 and
// 100 themselves, so this size can't be changed alone.
constexpr Vector2 CARD{200, 100};
constexpr Color SAND = Color::Hex(0xEBD9B0), HOLLOW = Color::Hex(0xC9A97C), WET_SAND = Color::Hex(0xA68F6E);
constexpr Color SHALLOWS = Color::Hex(0x7FD1C7), DEEP = Color::Hex(0x23688C), FOAM = Color::Hex(0xFFFFFF, 0.85f);
constexpr Color GRASS = Color::Hex(0x8FA35C), WOOD = Color::Hex(0x8A6A4C), LAMP = Color::Hex(0xFFE29A);

/// The whole width of the card, from a height down.
VectorPath Below(float a_Y) { return VectorPath("M0 0 H200 V100 H0 Z").Placed({0, a_Y}, {1, 1 - a_Y / CARD.y}); }

void Sky(Sprite& a_Card, std::uint32_t a_Top = 0x86C1DF, std::uint32_t a_Horizon = 0xF3F1DC)
{
    a_Card.Fill(Below(0), Color::Hex(a_Top), Color::Hex(a_Horizon));
}

void Sun(Sprite& a_Card, Vector2 a_At, float a_Radius, Color a_Color = Color::Hex(0xFFF6D6))
{
    // The halo goes first, under the disc: a radius of 12 gets a faint ring out to 19.2.
    a_Card.Fill(VectorPath::Circle(a_At, a_Radius * 1.6f), a_Color.WithAlpha(0.3f));
    a_Card.Fill(VectorPath::Circle(a_At, a_Radius), a_Color);
}

void Cloud(Sprite& a_Card, Vector2 a_At, float a_Size, Color a_Color = FOAM)
{
    // The point given is the middle of the flat base. At size 1 the cloud is about 41 wide, all of
    // it above that point.
    const VectorPath cloud("M-20 0 C-22 -7 -13 -9 -10 -6 C-8 -15 6 -15 8 -7 C14 -11 23 -6 21 0 Z");
    a_Card.Fill(cloud.Placed(a_At, {a_Size, a_Size}), a_Color);
}

void Shore(Sprite& a_Card)
{
    // The sides and the bottom run 5 units beyond the card, so that the foam along them stays out
    // of the picture.
    const VectorPath beach("M-5 76 Q50 64 105 70 Q160 76 205 66 V105 H-5 Z");
    // The sand is filled after the foam and covers the inner half of its line, which leaves a rim
    // of 2.5 on the side of the water.
    a_Card.Fill(Below(50), DEEP, SHALLOWS.Shaded(1.15f)).Stroke(beach, 5, FOAM).Fill(beach, SAND, SAND.Shaded(0.94f));
}

void Dunes(Sprite& a_Card)
{
    a_Card.Fill("M0 62 Q40 34 84 56 Q140 36 200 58 V100 H0 Z", SAND, HOLLOW);
    a_Card.Fill("M0 84 Q70 56 130 78 Q170 88 200 76 V100 H0 Z", SAND.Shaded(1.04f), SAND.Shaded(0.95f));
}

void Tuft(Sprite& a_Card, Vector2 a_At, float a_Size, Color a_Color = GRASS)
{
    const VectorPath blades("M0 0 Q-1 -8 -7 -12 M0 0 Q0 -10 -1 -16 M0 0 Q2 -9 6 -14 M0 0 Q4 -5 10 -7");
    // Only the path is scaled; the blades keep their width of 1.5 at every size.
    a_Card.Stroke(blades.Placed(a_At, {a_Size, a_Size}), 1.5f, a_Color);
}

void Reeds(Sprite& a_Card, std::initializer_list<Vector2> a_Tips, Color a_Color)
{
    for (const Vector2 tip : a_Tips) {
        // A stalk hangs 80 units down from its tip, so a tip has to be at 20 or lower for the
        // stalk to reach the card's bottom edge. The highest one in use, at 30, ends at 110.
        a_Card.Stroke(VectorPath("M0 0 Q-3 30 -2 80 M-2 40 Q2 26 8 20").Placed(tip, {1, 1}), 1.3f, a_Color);
        a_Card.Stroke(VectorPath("M-0.3 3 L-1 12").Placed(tip, {1, 1}), 3.8f, a_Color);
    }
}

void FarBirds(Sprite& a_Card, std::initializer_list<Vector2> a_Places)
{
    for (const Vector2 at : a_Places)
        a_Card.Stroke(VectorPath("M-6 -1 Q-3 -4 0 0 Q3 -4 6 -1").Placed(at, {1, 1}), 1.3f, theme::INK.WithAlpha(0.6f));
}

void Fish(Sprite& a_Card, Vector2 a_At, float a_Size, Color a_Color)
{
    a_Card.Fill(VectorPath("M10 0 Q2 -7 -6 -1 L-11 -5 V5 L-6 1 Q2 7 10 0 Z").Placed(a_At, {a_Size, a_Size}), a_Color);
    // The eye moves with the size of the fish, but its radius stays the same. The fish looks to
    // the right.
    a_Card.Fill(VectorPath::Circle(a_At + Vector2{5.5f, -0.7f} * a_Size, 0.9f), theme::INK);
}

void Boat(Sprite& a_Card, Vector2 a_At, float a_Size, Color a_Hull, Color a_Sail)
{
    a_Card.Fill(VectorPath("M1 -5 V-30 Q14 -18 15 -5 Z M-2 -5 V-24 L-13 -5 Z").Placed(a_At, {a_Size, a_Size}), a_Sail);
    a_Card.Fill(VectorPath("M-18 -3 H19 Q15 5 10 5 H-11 Q-16 4 -18 -3 Z").Placed(a_At, {a_Size, a_Size}), a_Hull);
}

void Cockle(Sprite& a_Card, Vector2 a_At, float a_Size, Color a_Color)
{
    const Vector2 scale{a_Size, a_Size};
    // The hollow in the sand comes first and lies 5 units lower at size 1, so that the shell seems
    // to rest in it.
    a_Card.Fill(VectorPath::Ellipse(a_At + Vector2{0, 5 * a_Size}, Vector2{15, 7} * a_Size), HOLLOW);
    a_Card.Fill(VectorPath("M-3 6 L-11 -2 C-11 -14 11 -14 11 -2 L3 6 L4 9 H-4 Z").Placed(a_At, scale), a_Color);
    a_Card.Stroke(VectorPath("M0 5 V-9 M-1.5 5 L-6.5 -6.5 M1.5 5 L6.5 -6.5").Placed(a_At, scale), 0.9f,
                  a_Color.Shaded(0.8f));
}

// The storm that the sailors' hub and minigame share. Only the boat's place differs, which leaves
// each of them room for a motif of its own.
void Gale(Sprite& a_Card, Vector2 a_Boat)
{
    Sky(a_Card, 0x1E2A3E, 0x5A7088);
    Cloud(a_Card, {40, 24}, 1.6f, Color::Hex(0x46556B));
    Cloud(a_Card, {150, 17}, 1.3f, Color::Hex(0x3B4A60));
    Boat(a_Card, a_Boat, 0.9f, Color::Hex(0x1B2430), Color::Hex(0xAEB9C4));
    // A lamp on the boat, made with the sun's disc and halo. It is placed relative to the boat and
    // moves with it.
    Sun(a_Card, a_Boat + Vector2{-14, -8}, 3, LAMP);
    // Filled after the boat, so that the waves hide the part of the hull that lies below their
    // crests.
    a_Card.Fill("M0 68 Q20 56 40 68 Q62 54 86 68 Q110 56 132 68 Q160 58 176 68 Q190 60 200 64 V100 H0 Z",
                Color::Hex(0x2C5670), Color::Hex(0x17324A));
    a_Card.Stroke("M14 84 Q28 76 42 84 M84 90 Q98 82 112 90 M146 84 Q160 76 174 84", 1.4f, FOAM.WithAlpha(0.45f));
    // Nine streaks of rain, 23 apart. The wrapped product scatters their heights between 10 and 54
    // without chance: x 14 gives 23.8 and starts at 33.8, while x 37 gives 62.9, wraps to 18.9 and
    // starts at 28.9.
    for (float x = 14; x < CARD.x; x += 23)
        a_Card.Stroke(VectorPath("M0 0 L-5 13").Placed({x, 10 + Repeat(x * 1.7f, 44)}, {1, 1}), 0.8f,
                      FOAM.WithAlpha(0.35f));
}

void Draw(Sprite& a_Card, HubFlags a_Hub)
{
    switch (a_Hub) {
    case HubFlags::ActOne:
        Sky(a_Card, 0xB4B6DA, 0xFFE3B8);
        Sun(a_Card, {150, 47}, 12);
        Cloud(a_Card, {104, 24}, 0.9f, Color::Hex(0xFFE6DA));
        Shore(a_Card);
        // The hut as it stands on the shore: blue boards, a tin roof and a yellow door.
        a_Card.Fill("M24 54 H66 V84 H24 Z", Color::Hex(0x86B0B4)).Fill("M17 56 L45 33 L73 56 Z", Color::Hex(0xB8604A));
        // The door is 2 units smaller than the pale shape under it at both sides and at the top,
        // which leaves a frame. Both end at 84, with the wall.
        a_Card.Fill("M31 63 H44 V84 H31 Z", Color::Hex(0xF6EFE0)).Fill("M33 65 H42 V84 H33 Z", Color::Hex(0xE0B25C));
        a_Card.Fill("M50 63 H60 V72 H50 Z", LAMP);
        Tuft(a_Card, {80, 90}, 0.9f);
        Tuft(a_Card, {178, 94}, 1.1f);
        break;
    case HubFlags::ActTwo:
        Sky(a_Card, 0x62B1E0);
        Sun(a_Card, {100, 20}, 9);
        Cloud(a_Card, {38, 28}, 0.9f);
        Cloud(a_Card, {164, 24}, 0.7f);
        // The beach under a high sun, with the grass of the dunes at its top.
        Shore(a_Card);
        // Tufts further down are nearer and therefore larger: 90 / 85 gives 1.06, and 97 / 85
        // gives 1.14.
        for (const Vector2 at : {Vector2{30, 92}, {66, 97}, {150, 94}, {184, 90}})
            Tuft(a_Card, at, at.y / 85);
        break;
    case HubFlags::Sailors:
        Gale(a_Card, {120, 62});
        // The lightning strikes on the left, clear of the boat at 120.
        a_Card.Fill("M46 22 L36 42 H43 L37 60 L54 36 H46 L53 22 Z", LAMP);
        break;
    case HubFlags::Hunters:
        Sky(a_Card, 0xD9825F, 0xFFE6A0);
        Sun(a_Card, {104, 56}, 16);
        // Covers the sun from 64 down. The disc reaches from 40 to 72, so its lowest 8 units are
        // gone and it seems to be setting.
        a_Card.Fill(Below(64), Color::Hex(0xF2B979), Color::Hex(0xA9745A));
        // The glints are centred under the sun at 104 and narrow towards the viewer: 32, 20 and 10
        // wide.
        a_Card.Stroke("M88 70 H120 M94 77 H114 M99 84 H109", 2, LAMP);
        FarBirds(a_Card, {{60, 26}, {76, 18}, {140, 24}});
        Reeds(a_Card, {{12, 40}, {24, 30}, {36, 48}, {50, 60}, {158, 56}, {172, 36}, {186, 44}}, Color::Hex(0x5A3F36));
        break;
    }
}

void Draw(Sprite& a_Card, MinigameFlags a_Minigame)
{
    // The usual sky for every minigame. Cases that need another background, such as the storm or
    // the bare sand, paint over the whole card.
    Sky(a_Card);
    switch (a_Minigame) {
    case MinigameFlags::Cockles:
        a_Card.Fill(Below(0), SAND.Shaded(0.93f), SAND);
        // The foam follows the open curve alone, so that none runs along the card's edges. The
        // water then covers its upper half and leaves 3 units on the sand.
        a_Card.Stroke("M0 22 Q40 32 80 18 Q140 4 200 22", 6, FOAM)
            .Fill("M0 22 Q40 32 80 18 Q140 4 200 22 V0 H0 Z", SHALLOWS);
        Cockle(a_Card, {100, 60}, 2, theme::PAPER);
        Cockle(a_Card, {42, 68}, 1.2f, Color::Hex(0xF2B79B));
        Cockle(a_Card, {160, 52}, 1.1f, theme::CORAL);
        break;
    case MinigameFlags::Drawing:
        a_Card.Fill(Below(0), SAND, SAND.Shaded(0.95f));
        a_Card.Stroke(VectorPath::Circle({48, 44}, 13), 3.2f, WET_SAND);
        a_Card.Stroke(
            "M48 23 V16 M48 65 V72 M27 44 H20 M69 44 H76 M33 29 L28 24 M63 29 L68 24 M33 59 L28 64 M63 59 L68 64 "
            "M70 84 Q82 72 94 82 Q106 92 118 80 Q128 70 138 76",
            3.2f, WET_SAND);
        // The stick starts at (138, 76), exactly where the wavy line ends, as if it were still
        // drawing. Move the two together.
        a_Card.Stroke("M138 76 L160 40 L186 8 M160 40 L158 24", 5, WOOD.Shaded(0.8f));
        break;
    case MinigameFlags::Feeding:
        Shore(a_Card);
        // Three, as on the beach: one further back between the two.
        DrawPelican(a_Card, {{122, 74}, 38, true});
        // The nearer birds are drawn after the one at the back, stand lower on the card and are
        // taller.
        DrawPelican(a_Card, {{36, 92}, 56});
        DrawPelican(a_Card, {{164, 94}, 66, true});
        Fish(a_Card, {98, 24}, 1.3f, theme::CORAL);
        a_Card.Fill("M88 76 H112 L109 96 H91 Z", theme::CORAL)
            .Fill("M87 74 H113 V78 H87 Z", theme::PAPER)
            .Stroke("M89 76 Q100 60 111 76", 1.5f, theme::INK);
        break;
    case MinigameFlags::Fetch:
        Shore(a_Card);
        DrawBoy(a_Card, {{30, 95}, 66});
        DrawPelican(a_Card, {{116, 92}, 50});
        // The arc of the throw stops short of the ball, which is drawn 8 in radius around (164,
        // 26).
        a_Card.Stroke("M48 42 Q100 -2 152 20", 1.4f, FOAM).Fill(VectorPath::Circle({164, 26}, 8), theme::CORAL);
        a_Card.Stroke("M158 22 Q165 24 167 32", 1.8f, theme::PAPER);
        break;
    case MinigameFlags::Swimming:
        // Before the water, so that the waves cover whatever part of the hull dips below them.
        Boat(a_Card, {52, 33}, 0.95f, theme::DEEP_CORAL, Color::WHITE);
        a_Card.Fill(
            "M0 36 Q16 30 33 36 Q50 41 66 36 Q83 30 100 36 Q116 41 133 36 Q150 30 166 36 Q183 41 200 36 V100 H0 Z",
            SHALLOWS, DEEP);
        a_Card.Stroke("M20 102 Q14 88 21 80 Q27 72 22 62 M32 102 Q38 92 32 80 M182 102 Q176 90 183 76", 3, GRASS);
        Fish(a_Card, {132, 58}, 1.4f, LAMP);
        Fish(a_Card, {96, 70}, 1, theme::PAPER);
        Fish(a_Card, {126, 84}, 1, theme::CORAL);
        break;
    case MinigameFlags::Dunes:
        Cloud(a_Card, {156, 26}, 1);
        Dunes(a_Card);
        // The slope he rides down, in front of the other dunes; its line runs from (0, 18) to
        // (200, 96).
        a_Card.Fill("M0 18 C60 20 100 84 200 96 V100 H0 Z", SAND.Shaded(1.05f), HOLLOW);
        // The boy is drawn by hand here, because `DrawBoy` knows only the standing pose. Skin,
        // hair and trousers repeat the colour values in figures.cpp, which are private to that
        // file, so a change has to be made in both.
        a_Card.Stroke("M92 36 L96 52", 11, theme::DEEP_CORAL).Stroke("M97 55 L112 60", 7, Color::Hex(0x46607A));
        a_Card.Fill(VectorPath::Circle({91, 24}, 7), Color::Hex(0xE3AE86));
        a_Card.Fill("M85 28 L78 20 L83 20 L80 14 L87 16 Q96 14 98 22 Q90 20 85 28 Z", Color::Hex(0x5B3E2B));
        a_Card.Stroke("M94 36 L110 30", 3.5f, Color::Hex(0xE3AE86)).Stroke("M80 54 L116 70 Q125 72 124 62", 3.5f, WOOD);
        a_Card.Stroke("M52 28 L70 37 M50 38 L66 46", 1.6f, FOAM);
        break;
    case MinigameFlags::Sanctuary:
        // The grass closes with a straight edge at 66, the line where the water begins.
        a_Card.Fill("M0 66 Q30 54 70 64 Q130 52 200 66 Z", GRASS)
            .Fill(Below(66), SHALLOWS.Shaded(1.1f), SHALLOWS.Shaded(0.85f));
        FarBirds(a_Card, {{30, 22}, {48, 14}, {62, 28}, {160, 16}, {176, 28}});
        DrawFlyingPelican(a_Card, {{108, 32}, 32});
        DrawPelican(a_Card, {{70, 92}, 30});
        DrawPelican(a_Card, {{128, 88}, 24, true});
        Reeds(a_Card, {{10, 52}, {22, 60}, {176, 62}, {190, 50}}, GRASS.Shaded(0.7f));
        break;
    case MinigameFlags::Sailors:
        Gale(a_Card, {162, 64});
        // At a height of 50 the bird reaches from 29 to 111 across, which is why the boat waits at
        // 162.
        DrawFlyingPelican(a_Card, {{66, 42}, 50});
        break;
    case MinigameFlags::Eternal:
        Sky(a_Card, 0xE9A987, 0xFFF0C0);
        Sun(a_Card, {164, 62}, 14);
        // The bases of both clouds lie below the card's edge at 100, so only their tops rise into
        // the picture, and the bird flies above them.
        Cloud(a_Card, {36, 104}, 2.4f);
        Cloud(a_Card, {150, 106}, 2);
        DrawFlyingPelican(a_Card, {{84, 48}, 64});
        break;
    // Not a single minigame, so it has no motif; a card for it would show just the sky.
    case MinigameFlags::All: break;
    }
}

template <class Flag> std::shared_ptr<Sprite> MakeCard(Flag a_Flag)
{
    auto card = std::make_shared<Sprite>(CARD);
    // The type of the flag picks the overload, for a hub or for a minigame.
    Draw(*card, a_Flag);
    return card;
}

} // namespace

std::shared_ptr<Sprite> Postcard(HubFlags a_Hub) { return MakeCard(a_Hub); }

std::shared_ptr<Sprite> Postcard(MinigameFlags a_Minigame) { return MakeCard(a_Minigame); }

// A function of its own, since the tumble has no flag to choose it by.
std::shared_ptr<Sprite> TumblePostcard()
{
    constexpr Color SKIN = Color::Hex(0xE3AE86), JEANS = Color::Hex(0x46607A);
    auto card = std::make_shared<Sprite>(CARD);
    Sky(*card);
    Cloud(*card, {40, 24}, 0.9f);
    Dunes(*card);
    card->Fill("M0 30 C70 34 110 80 200 92 V100 H0 Z", SAND.Shaded(1.05f), HOLLOW);
    // Curled up, head over heels, with the sand flying behind him.
    card->Stroke("M104 44 Q118 50 122 38", 11, theme::DEEP_CORAL).Stroke("M122 38 Q124 24 112 22", 7, JEANS);
    card->Fill(VectorPath::Circle({100, 34}, 7), SKIN);
    card->Fill("M94 30 L90 22 L95 24 L94 17 L100 21 Q107 20 106 28 Q100 26 94 30 Z", Color::Hex(0x5B3E2B));
    card->Stroke("M108 44 L114 30 M116 46 L108 28", 3, SKIN);
    card->Stroke("M62 30 Q74 12 94 12 M132 58 Q140 46 134 30", 1.6f, FOAM);
    for (const Vector2 grain : {Vector2{72, 44}, {64, 50}, {78, 52}, {58, 40}})
        card->Fill(VectorPath::Circle(grain, 2), HOLLOW);
    return card;
}

std::shared_ptr<Sprite> LockedPostcard()
{
    // Paper with 30 percent of ink, so that the lock stays quiet beside the painted cards.
    const Color metal = Lerp(theme::SHADED_PAPER, theme::INK, 0.3f);
    const VectorPath body("M88 49 H112 V66 H88 Z");
    auto card = std::make_shared<Sprite>(CARD);
    card->Fill(Below(0), theme::SHADED_PAPER.Shaded(0.96f));
    // The stroke of 5 widens the body by 2.5 all round, to 85.5 and 114.5 across. Its top rises to
    // 46.5 and so covers the ends of the shackle at 47.
    card->Stroke("M92 47 V40 C92 28 108 28 108 40 V47", 4, metal).Fill(body, metal).Stroke(body, 5, metal);
    return card;
}

} // namespace content
