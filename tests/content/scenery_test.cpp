/*
 * Checks the coast by its geometry, by its shader globals and by the pictures it gives. The
 * terrain test needs no engine and walks the triangles. The others start a small scene, let it run
 * for a while and then compare pictures, or compare a global with the movement it stands for.
 * ExpectShown takes the globals that the scene's components have left behind and clears them one
 * at a time, so it must come after the frames that set them. Its comparisons rest on Redraw giving
 * the same picture twice.
 */
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/plants.h"
#include "content/scenery/shore.h"
#include "content/scenes/dev/dev_coast.h"
#include "content/scenes/hubs/kit/story.h"
#include "content/shaders/embedded_shaders.h"
#include "content/text/text_table.h"
#include "content/ui/letterbox.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/quality_settings.h"
#include "game/hub/environment/vegetation.h"
#include "game/hub/world/dismissable_world_space_text.h"
#include "tests/support/pictures.h"

#include <set>

using namespace content;
using namespace engine;
using namespace test;

namespace {

TEST(Terrain, IsWatertightFacesUpAndAnswersTheHeightOfItsTriangles)
{
    const Rect area{-13, -20, 41, 17};
    const Terrain terrain(Beach{}, area, 1.3f);
    const auto at = [&](std::uint32_t a_Point) { return terrain.Points()[a_Point].position; };

    // Edges are kept with their direction. Two neighbouring triangles that face the same way walk
    // their common edge in opposite directions, so every inner edge is found both ways round.
    std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
    for (const auto [a, b, c] : terrain.Triangles()) {
        // The cross product points to the side the triangle faces; a positive y means that it
        // faces up and has an area.
        ASSERT_GT(Cross(at(b) - at(a), at(c) - at(a)).y, 0);
        edges.insert({{a, b}, {b, c}, {c, a}});
        // The weights add up to 1 and none is zero, so the point lies inside the triangle, and off
        // its centre. HeightAt must give the height of that very triangle there.
        const Vector3 inside = at(a) * 0.5f + at(b) * 0.3f + at(c) * 0.2f;
        if (DistanceOutside(area, inside.XZ()) < 50) {
            ASSERT_NEAR(terrain.HeightAt(inside.XZ()), inside.y, 0.001f);
        }
    }
    // An edge without its opposite is a crack, except more than 2000 from the origin, where the
    // ground may end.
    for (const auto& [from, to] : edges)
        ASSERT_TRUE(edges.contains({to, from}) || at(from).Length() > 2000) << "a crack at x = " << at(from).x;

    // The rectangle runs from 0 to 5 in x and from -10 to -5 in z. The mesh must cover it whole;
    // it may stick out, but must stay under 10 wide, so the whole terrain would not do.
    const Bounds ground = terrain.MeshWithin({0, -10, 5, 5})->GetBounds();
    EXPECT_TRUE(ground.min.x <= 0 && ground.min.z <= -10 && ground.max.x >= 5 && ground.max.z >= -5);
    EXPECT_LT(ground.Size().x, 10);
}

class Coast : public EngineTest {
public:
    Coast()
    {
        m_Options.width = 192;
        m_Options.height = 108;
        m_Game.shaders = EmbeddedShaders();
    }

    /// Draws without running a frame, so that nothing moves and no component writes a global.
    static std::shared_ptr<Texture> Redraw(std::span<const DrawList> a_Lists = {})
    {
        Rendering::DrawFrame(a_Lists);
        return ScreenCapture::ReadScreen();
    }

    /// Each must change the picture when it alone is cleared.
    static void ExpectShown(std::initializer_list<const char*> a_KeywordsAndValues)
    {
        ShaderValues& globals = Shader::Globals();
        // A copy, put back after each name, so that each is cleared alone and the globals are left
        // as they were found.
        const ShaderValues original = globals;
        const auto before = Redraw();
        // Two pictures of the same state must be equal first, or any later difference could be
        // mere noise.
        ASSERT_EQ(Difference(*before, *Redraw()), 0);
        for (const char* name : a_KeywordsAndValues) {
            // A misspelt name, or a value that no component set, is reported as such and not as
            // one that fails to show.
            ASSERT_TRUE(globals.IsKeywordOn(name) || globals.Find(name)) << name << " was never set";
            // The list mixes keywords with values, so both ways of clearing are applied without
            // asking which a name is.
            globals.SetKeyword(name, false);
            globals.SetTexture(name, nullptr);
            EXPECT_GT(Difference(*before, *Redraw()), 0) << name;
            globals = original;
        }
    }
};

TEST_F(Coast, TheWeatherTheSeaAndTheCharactersAllShowInThePicture)
{
    // Declared out here because the scene is built inside the callback, while the wake is needed
    // after it.
    Ref<ParticleSystem> wake;
    Start([&](SceneBuilder& a_Scene) {
        const Shore shore = AddShore(a_Scene, DAWN, {.strewn = false});
        SceneryBatch batch;
        batch.Add(*GrassTuft(1), {shore.OnGround(0, -2)}, Stuff::Grass);
        batch.AddTo(*shore.root);
        // The boy stands 0.3 from the tuft, near enough for the bending to show in the picture.
        shore.BendGrassAround(a_Scene.Add("Boy", shore.OnGround(0.3f, -2)).GetTransform());
        wake = AddWake(*shore.root, a_Scene.Add("Boat", {0, 0, 9}).GetTransform());
        AddMainCamera(a_Scene, {.position = {0, 2.2f, -6}, .fieldOfView = 60});
    });
    RunSeconds(2);
    // One particle is emitted by hand, and has 0.8 seconds to develop before the picture is taken.
    wake->Emit(1);
    RunSeconds(0.8f);
    ExpectShown({"COOKIE_ON",     "_CookieMatrix",  "_CookieTex",       "_CookieScale",     "_CookieSpeed",
                 "CV_SUN_ON",     "_SunProjMatrix", "_SunTex",          "_SunScale",        "_WindDirection",
                 "_WindStrength", "_WindPhase",     "_WindDrift",       "_TransformVector", "_TransformCount",
                 "_OceanSpeed",   "_OceanScale",    "_NormalIntensity", "_WorldNormal",     "_WakeScale"});
}

// The grass and the clouds move by how far the wind has blown, which goes on from where it was when the wind freshens
// or turns, and stands while the game stands.
TEST_F(Coast, TheWindsClockRunsAtTheWindsSpeedAndWayFromWhereItWas)
{
    Start([](SceneBuilder& a_Scene) {
        AddShore(a_Scene, DAWN, {.strewn = false});
        AddMainCamera(a_Scene, {.position = {0, 2.2f, -6}});
    });
    const ShaderValues& globals = Shader::Globals();
    const auto phase = [&] { return globals.GetFloat("_WindPhase"); };
    const auto drift = [&] { return globals.GetVector("_WindDrift").XYZ().XY(); };
    Corvel::WindController& wind = *SceneManager::FindComponents<Corvel::WindController>().front();
    wind.windSpeed = 1;
    RunSeconds(1);
    const float before = phase();
    const Vector2 driftBefore = drift();
    wind.windSpeed = 3;
    // A quarter turn about y points the wind's forward from +z to +x. What had drifted before the
    // turn must stay as it was, so only the gain is measured.
    wind.GetTransform().SetEulerAngles({0, 90, 0});
    RunSeconds(2);
    // Two seconds at speed 3 add 6. A phase worked out as time multiplied by the present speed
    // would have leapt from 1 to 9, a gain of 8.
    EXPECT_NEAR(phase() - before, 6, 0.1f);
    EXPECT_NEAR(drift().x - driftBefore.x, 6, 0.1f) << "blown towards +x";
    EXPECT_NEAR(drift().y - driftBefore.y, 0, 0.1f);

    const float standing = phase();
    // Frames go on running at scale 0, but no game time passes in them, so the phase must be
    // exactly equal and not just near.
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    EXPECT_EQ(phase(), standing);
}

TEST_F(Coast, EveryUnderwaterValueShowsInThePicture)
{
    Start(BuildDevCoastUnderwater);
    RunSeconds(1);
    // This value lasts through ExpectShown, since no frame runs there in which a component could
    // write another.
    Shader::Globals().SetVector("_WaterPosition", {0, 0.5f, 0});
    ExpectShown({"CV_UNDERWATER", "_CausticTex", "_CausticMatrix", "_NormalMap", "_WaterPosition",
                 "_UnderwaterCausticIntensity", "_UnderwaterCausticScale", "_UnderwaterCausticSpeed", "_UnderwaterTint",
                 "_UnderwaterFogColor", "_UnderwaterFogDistance"});
}

TEST_F(Coast, InAGaleTheSkyFlashesAndTheBoatRidesTheWavesThatAreDrawn)
{
    Start(BuildDevCoastGale);
    DrawFrame();
    DrawFrame();
    ExpectShown({"CV_LIGHTNING_ON", "_OceanTex"});

    // The camera and the boat hang under one root, so the boat is found by way of the camera.
    const Transform& boat = *Camera::AllEnabled().front()->GetTransform().Root().Find("Float");
    Bounds ridden;
    for (int step = 0; step < 8; ++step) {
        RunSeconds(0.7f);
        DrawFrame();
        RunFrames();
        const Vector3 tile = Shader::Globals().GetVector("_OceanScale").XYZ();
        // A tile of the sea is tile.x by tile.z units and 128 texels each way: on a tile 64 wide,
        // x = 16 falls on texel 32. The alpha is the wave's height as a share of tile.y.
        const Color wave = Shader::Globals()
                               .GetTexture("_OceanTex")
                               ->GetPixel(int(boat.Position().x / tile.x * 128), int(boat.Position().z / tile.z * 128));
        RunSeconds(0.6f);
        // The wave was read 0.6 seconds earlier, so the boat is held to the sea as it stood then.
        EXPECT_NEAR(boat.Position().y, wave.a * tile.y, 0.01f);
        ridden.Include(boat.Position());
    }
    // On a flat sea every comparison above could pass; the boat must also have risen and sunk.
    EXPECT_GT(ridden.Size().y, 0.3f);
}

TEST_F(Coast, EveryQualityAndLevelOfDetailDrawsMuchTheSamePicture)
{
    Start(BuildDevCoast);
    RunFrames();
    const auto usual = Redraw();
    for (const int level : {0, 1, 3}) {
        QualitySettings::SetLevel(level);
        // The three levels cap the shaders' detail at 100, 200 and 400.
        Shader::SetGlobalMaximumLod((level + 1) * 100);
        const float difference = Difference(*usual, *Redraw());
        // Some difference proves that the setting took effect, and a small one that the picture is
        // still much the same.
        EXPECT_TRUE(difference > 0 && difference < 0.05f) << level << ": " << difference;
    }
}

// Pale words on a dark sky have a dark halo. As they gather, the halo's copies must not come in ahead of the letters
// they lie behind, or the words are first seen as dark letters and only then turn pale.
TEST_F(Coast, PaleWordsOnADarkSkyNeverGatherAsDarkLetters)
{
    m_Options.width = 640;
    m_Options.height = 360;
    LoadTextTable();
    std::optional<Passage> passage;
    Start([&](SceneBuilder& a_Scene) {
        AddMainCamera(a_Scene, {.position = {0, 1.2f, 0}, .pitch = 0}).m_BackgroundColor = Color::Hex(0x435882);
        Corvel::CinematicBars& bars = AddCinematicBars(a_Scene);
        passage.emplace(AddPassage(a_Scene.Add("Shot"), "story.gale.2", bars, true));
        passage->text.m_ControlsCinematicBars = false;
        passage->text.m_DisableMovementOnEnter = false;
    });
    RunFrames();
    // The sky before the words appear is the measure for every brightness below.
    const auto sky = DrawPicture(*this);
    passage->show();
    passage->text.SetEnabled(false); // what dismisses it is the game's to read
    std::vector<std::shared_ptr<Texture>> gathering;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        gathering.push_back(DrawPicture(*this));
    }
    // The last of the 90 frames stands for the finished words. Pixels that are clearly paler than
    // the sky there make up the letters, and the same pixels are then followed through all the
    // earlier frames.
    const auto& whole = *gathering.back();
    std::vector<std::pair<int, int>> letters;
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x)
            if (Brightness(whole.GetPixel(x, y)) > Brightness(sky->GetPixel(x, y)) + 0.3f)
                letters.emplace_back(x, y);
    ASSERT_GT(letters.size(), 500u) << "the words are shown whole and pale";
    // Whole, a dark halo lifts them off the picture behind.
    int haloed = 0;
    // Each comparison counts as 0 or 1. The halo has to cover more pixels than the letters do.
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x)
            haloed += Brightness(whole.GetPixel(x, y)) < Brightness(sky->GetPixel(x, y)) - 0.08f;
    EXPECT_GT(haloed, int(letters.size())) << "the halo is there once they are whole";
    // On the way, hardly a pixel of a letter is ever darker than the sky behind it.
    for (std::size_t frame = 0; frame < gathering.size(); ++frame) {
        const auto darker = std::ranges::count_if(letters, [&](const std::pair<int, int>& a_Pixel) {
            const auto [x, y] = a_Pixel;
            return Brightness(gathering[frame]->GetPixel(x, y)) < Brightness(sky->GetPixel(x, y)) - 0.02f;
        });
        // Of 1000 letter pixels, at most 9 may be darker than the sky in any one frame.
        EXPECT_LT(float(darker) / float(letters.size()), 0.01f) << "frame " << frame;
    }
}

TEST_F(Coast, StoryTextIsWholeOnlyInTheMiddleOfItsDissolveAndNeverTornOnTheWay)
{
    Start();
    std::vector<DrawList> lists(1);
    // The white quad covers the whole picture, so the difference from an empty one tells how much
    // of the text is there: 0 for none, 1 for all.
    lists[0].AddQuad({.material = MakeDissolvingTextMaterial()}, {0, 0, 192, 108}, {}, Color32::From(Color::WHITE));
    const auto nothing = Redraw();
    for (const auto& [range, shown] :
         {std::pair(-1.0f, 0.0f), {-0.5f, 0.5f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 0.0f}}) {
        Shader::Globals().SetFloat("_DissolveRange", range);
        const auto picture = Redraw(lists);
        // The ends and the middle must be exact to 0.001. Half way, anything from 0.1 to 0.9 will
        // do, as long as the text is neither gone nor whole.
        EXPECT_NEAR(Difference(*nothing, *picture), shown, shown == 0.5f ? 0.4f : 0.001f) << range;

        // A pixel of a caption is about a unit of its canvas: a stroke a few pixels wide must fade as one, with no
        // holes in it where its neighbours are already there.
        constexpr int STROKE = 6;
        float torn = 0;
        for (int y = 0; y + STROKE < picture->Height(); ++y)
            for (int x = 0; x + STROKE < picture->Width(); ++x) {
                const float here = Brightness(picture->GetPixel(x, y));
                // Each pixel is compared with those one stroke along and one stroke up or down;
                // the loops stop a stroke short so that both lie inside the picture.
                torn = std::max({torn, std::abs(here - Brightness(picture->GetPixel(x + STROKE, y))),
                                 std::abs(here - Brightness(picture->GetPixel(x, y + STROKE)))});
            }
        EXPECT_LT(torn, 0.06f) << range;
    }
}

} // namespace
