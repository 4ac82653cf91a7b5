#include "content/scenery/shore/sky.h"

#include "content/kit/primitives.h"
#include "content/scenery/shore/draw_order.h"
#include "content/scenery/shore/patterns.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "game/hub/environment/light_projectors.h"
#include "game/hub/environment/lightning_controller.h"
#include "game/hub/environment/vegetation.h"

using namespace engine;

namespace content {
namespace {

constexpr int DOME_SIDES = 48;
constexpr float CLOUD_DISTANCE = 820;

/// How far the wind has blown since the scene woke: the grass sways by its phase, the clouds wheel by it, and the
/// gusts over the grass and the high streaks travel by its drift. Both run at the wind's own speed and way, so a wind
/// that freshens or turns goes on from where it was. Reckoned from the game's clock, as the speed times the time, a
/// change of speed would throw the grass and the clouds to where they would be had it always blown so, which after some
/// minutes of play is a whole turn. Summed in double, so that a long stay does not lose the steps of a fast frame.
class WindClock : public Component {
public:
    explicit WindClock(const Corvel::WindController& a_Wind) : m_Wind(a_Wind) {}

private:
    void OnEnabled() override { Publish(); }
    void OnLateFrame() override
    {
        const double blown = double(m_Wind.windSpeed) * Time::Delta();
        const Vector3 way = m_Wind.GetTransform().Forward();
        m_Phase += blown;
        m_DriftX += way.x * blown;
        m_DriftZ += way.z * blown;
        Publish();
    }
    void Publish() const
    {
        Shader::Globals().SetFloat("_WindPhase", float(m_Phase));
        Shader::Globals().SetVector("_WindDrift", {float(m_DriftX), float(m_DriftZ), 0, 0});
    }

    const Corvel::WindController& m_Wind;
    double m_Phase = 0, m_DriftX = 0, m_DriftZ = 0;
};

/// Hands every shader the sky's colours when its scene wakes.
class SkyColors : public Component {
public:
    explicit SkyColors(const Mood& a_Mood) : m_Mood(a_Mood) {}

private:
    void OnEnabled() override
    {
        Shader::Globals().SetColor("_SkyZenith", m_Mood.zenith);
        Shader::Globals().SetColor("_SkyLow", m_Mood.lowSky);
        Shader::Globals().SetColor("_SunGlow", m_Mood.sunGlow);
    }

    Mood m_Mood;
};

/// The rings crowd at the horizon, where the colours change fastest. Only a diver sees far below it.
std::shared_ptr<Mesh> MakeDome(bool a_Whole)
{
    std::vector<float> heights = {-3, -0.02f, 0.02f, 1, 2.2f, 3.6f, 5.5f, 8, 11, 15, 20, 26, 34, 44, 58, 74, 90};
    if (a_Whole)
        heights.insert(heights.begin(), {-90, -60, -35, -15});

    auto dome = std::make_shared<Mesh>();
    for (const float height : heights) {
        for (int side = 0; side <= DOME_SIDES; ++side) {
            const auto here = std::uint32_t(dome->VertexCount());
            dome->positions.push_back(Quaternion::Euler(-height, 360.0f * side / DOME_SIDES, 0) * Vector3::FORWARD);
            if (side > 0 && here > DOME_SIDES)
                dome->AddQuadIndices(here - DOME_SIDES - 2, here - 1, here, here - DOME_SIDES - 1);
        }
    }
    return dome;
}

/// A row of heaps on a level base, about 1 long and lying along x.
Shape MakeCloud(Random& a_Random)
{
    Shape cloud;
    const int heaps = a_Random.Integer(4, 7);
    const float tallest = a_Random.Range(0.13f, 0.21f), peak = a_Random.Range(-0.15f, 0.15f);
    for (int i = 0; i < heaps; ++i) {
        const float along = (i + 0.5f) / heaps - 0.5f;
        const float height = tallest * Lerp(1, 0.3f, std::abs(along - peak) * 2.1f) * a_Random.Range(0.8f, 1.1f);
        const float radius = height * 0.6f + 0.09f;
        Shape heap = Lathe({{0, -0.12f}, {0.8f, -0.08f}, {1, 0.16f}, {0.84f, 0.58f}, {0.46f, 0.9f}, {0, 1}}, 8);
        heap.Turn(0, a_Random.Range(0, 45), 0).Roughen(0.07f, i).Scale({radius, height, radius * 0.7f});
        cloud.Add(heap, {along * 0.85f, 0, a_Random.Range(-0.05f, 0.05f)});
    }
    return cloud.MapUvs([&](Vector3 a_Point) { return Vector2{Clamp01(a_Point.y / tallest), 0}; });
}

std::shared_ptr<Mesh> MakeClouds(const Mood& a_Mood, int a_Seed)
{
    Random random(std::uint64_t(a_Seed) + 11);
    Shape all;
    for (int i = 0; i < a_Mood.clouds; ++i) {
        // Low clouds stand for far ones, so they are smaller.
        const float nearness = Repeat(i * 0.618f, 1);
        const float heading = 360 * (i + random.Range(0.2f, 0.8f)) / a_Mood.clouds;
        const Quaternion toward = Quaternion::Euler(-Lerp(1.5f, 12, std::pow(nearness, 1.5f)), heading, 0);
        all.Add(MakeCloud(random), toward * Vector3::FORWARD * (CLOUD_DISTANCE - nearness * 90), toward,
                Lerp(140, 230, nearness) * a_Mood.cloudSize);
    }
    return all.ToMesh();
}

void AddBackdrop(SceneObject& a_Object, std::shared_ptr<Mesh> a_Mesh, std::shared_ptr<Material> a_Material)
{
    auto& renderer = a_Object.AddComponent<MeshRenderer>(std::move(a_Mesh), std::move(a_Material));
    renderer.m_BoundsPadding = INFINITE;
    renderer.m_CastsShadows = renderer.m_ReceivesShadows = false;
}

void AddDomeAndClouds(SceneObject& a_Sky, const Mood& a_Mood, int a_Seed)
{
    const auto dome = Material::Create("sky", {.queue = SKY_QUEUE, .depthWrite = false});
    dome->SetTexture("_Wisps", Patterns::Get().wisps);
    dome->SetColor("_WispColor", a_Mood.cloudLit.WithAlpha(a_Mood.wisps));
    dome->SetColor("_SunColor", a_Mood.overcast ? Lerp(a_Mood.cloudLit, a_Mood.sunDisc, 0.2f) : a_Mood.sunDisc);
    dome->SetKeyword("STARS", a_Mood.night && !a_Mood.overcast);
    AddBackdrop(a_Sky.AddChild("Dome"), MakeDome(a_Mood.underwater), dome);

    const auto clouds = Material::Create("cloud");
    clouds->SetFloat("_Wheel", 0.0016f);
    clouds->SetMainColor(a_Mood.cloudLit);
    clouds->SetColor("_ShadeColor", a_Mood.cloudShade);
    AddBackdrop(a_Sky.AddChild("Clouds"), MakeClouds(a_Mood, a_Seed), clouds);
}

Light& AddSun(SceneObject& a_Sky, const Mood& a_Mood)
{
    SceneObject& sun = a_Sky.AddChild("Key Light", {}, a_Mood.light.Shining());
    auto& light = sun.AddComponent<Light>();
    light.m_Color = a_Mood.keyLight;
    light.m_CastsShadows = !a_Mood.underwater; // Water scatters them, and the caustics cost as much.
    light.m_ShadowDistance = 34;
    auto& cookie = sun.AddComponent<Corvel::AdvancedLightCookie>();
    cookie.cookieTexture = Patterns::Get().cloudShadows;
    cookie.cookieScale = Vector2{1, 1} / 90;
    cookie.cookieSpeed = Vector2{0.009f, 0.002f} * a_Mood.windStrength;

    // A projector needs a light to sit on; this one only says where the sun is drawn.
    SceneObject& disc = a_Sky.AddChild("Sun", {}, a_Mood.sun.Shining());
    disc.AddComponent<Light>().m_Intensity = 0;
    auto& projector = disc.AddComponent<Corvel::SunProjector>();
    projector.sunTexture = a_Mood.night ? Patterns::Get().moon : Patterns::Get().sun;
    projector.sunScale = 8 / a_Mood.sunSize;
    return light;
}

void AddLightning(SceneObject& a_Sky)
{
    SceneObject& object = a_Sky.AddChild("Lightning");
    object.AddComponent<Light>().m_Color = Color::Hex(0xC4D4FF).Shaded(0.36f);
    auto& lightning = object.AddComponent<Corvel::LightningController>();
    lightning.LightningFlashMinMax = {1.1f, 2};
    lightning.LightningDelayMinMax = {5, 11};

    // No more than two peaks a flash: faster flicker is hard on the eyes.
    lightning.lightningCurves = {{{0, 0}, {0.06f, 0.75f}, {0.25f, 0.15f}, {0.42f, 0.55f}, {1, 0}},
                                 {{0, 0}, {0.08f, 0.6f}, {0.45f, 0.15f}, {1, 0}}};
}

} // namespace

Light& AddSky(SceneObject& a_Parent, const Mood& a_Mood, int a_Seed)
{
    SceneObject& sky = a_Parent.AddChild("Sky");
    sky.AddComponent<SkyColors>(a_Mood);
    sky.AddComponent<Atmosphere>().m_Settings = {a_Mood.skyLight, a_Mood.groundLight, a_Mood.horizon, 12,
                                                 a_Mood.hazeDistance};
    AddDomeAndClouds(sky, a_Mood, a_Seed);

    auto& wind =
        sky.AddChild("Wind", {}, Quaternion::Euler(0, a_Mood.windHeading, 0)).AddComponent<Corvel::WindController>();
    wind.windStrength = a_Mood.windStrength;
    wind.windSpeed = 0.4f + a_Mood.windStrength * 0.7f;
    wind.GetObject().AddComponent<WindClock>(wind);

    if (a_Mood.lightning)
        AddLightning(sky);
    return AddSun(sky, a_Mood);
}

StormSky::StormSky(const Mood& a_Fair) : m_Fair(a_Fair) {}

void StormSky::OnLateFrame()
{
    // The sky is the one of the scene that is being played: a storm in a scene held beneath it must not spill into it.
    if (&GetObject().GetScene() != &SceneManager::ActiveScene())
        return;
    // Slate above, greyer towards the bank, and the sun's glow dimmed: a sky that the bank belongs to, not a clear
    // one that it hangs in.
    const float share = Clamp01(m_Share);
    m_Zenith = Lerp(m_Fair.zenith, Color::Hex(0x66707F), 0.75f * share);
    Shader::Globals().SetColor("_SkyZenith", *m_Zenith);
    Shader::Globals().SetColor("_SkyLow", Lerp(m_Fair.lowSky, Color::Hex(0x9AA2AD), 0.7f * share));
    Shader::Globals().SetColor("_SunGlow", m_Fair.sunGlow.WithAlpha(m_Fair.sunGlow.a * (1 - 0.6f * share)));
}

void StormSky::OnDisabled()
{
    // Only over its own storm: another scene's sky may have been set since.
    if (!m_Zenith || Shader::Globals().GetColor("_SkyZenith") != *m_Zenith)
        return;
    m_Zenith.reset();
    Shader::Globals().SetColor("_SkyZenith", m_Fair.zenith);
    Shader::Globals().SetColor("_SkyLow", m_Fair.lowSky);
    Shader::Globals().SetColor("_SunGlow", m_Fair.sunGlow);
}

StormSky& AddStormFront(SceneObject& a_Parent, const Mood& a_Fair, Vector2 a_Headings)
{
    // Heaped clouds in two ranks, whose flat bases float clear of the sea at different heights: set down on the
    // horizon, tall and peaked, they were taken for a range of hills; in one even row, for a wall of rock. The far
    // rank stands higher, and larger, behind the near one.
    constexpr int NEAR = 9, FAR = 7;
    Random random(29);
    Shape bank;
    for (int i = 0; i < NEAR + FAR; ++i) {
        const bool isFar = i >= NEAR;
        const int place = isFar ? i - NEAR : i, count = isFar ? FAR : NEAR;
        const float heading = Lerp(a_Headings.x, a_Headings.y, (place + random.Range(0.2f, 0.8f)) / count);
        const float pitch = isFar ? random.Range(4.5f, 7.5f) : random.Range(1.8f, 4.2f);
        const Quaternion toward = Quaternion::Euler(-pitch, heading, 0);
        const float distance = CLOUD_DISTANCE * (isFar ? 1.1f : random.Range(0.86f, 0.96f));
        bank.Add(MakeCloud(random).Scale({1.5f, random.Range(1.4f, isFar ? 3 : 2.4f), 1}),
                 toward * Vector3::FORWARD * distance, toward, random.Range(170, 260) * (isFar ? 1.15f : 1));
    }
    // It stands where it comes up: it does not wheel with the fair clouds.
    const auto clouds = Material::Create("cloud");
    clouds->SetFloat("_Wheel", 0);
    clouds->SetMainColor(Color::Hex(0x9AA1B2));
    clouds->SetColor("_ShadeColor", Color::Hex(0x3F465A));
    SceneObject& front = a_Parent.AddChild("Storm Front");
    AddBackdrop(front, bank.ToMesh(), clouds);
    return front.AddComponent<StormSky>(a_Fair);
}

} // namespace content
