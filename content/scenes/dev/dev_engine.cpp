/*
 * Sets several of the engine's parts to work in one levelled yard. A walker paces between two ends
 * and has to find its way round a row of barrels, while a chute drops crates that raise dust where
 * they land hard. The button calls the chute's own drop, and the slider sets the walker's speed,
 * so both have to exist before the controls are made.
 */
#include "content/scenes/dev/dev_engine.h"

#include "content/characters/characters.h"
#include "content/characters/corvel_clips.h"
#include "content/kit/late_step.h"
#include "content/kit/primitives.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/buildings.h"
#include "content/scenes/minigames/throwing.h"
#include "content/ui/widgets.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"

using namespace engine;

namespace content {
namespace {

constexpr Rect YARD{-5, -4, 10, 7};
constexpr float GROUND = 0.5f;
constexpr float CRATE_SIZE = 0.4f;

/// A row of barrels across the walker's way.
void AddObstacle(const Shore& a_Shore)
{
    auto& navMesh = a_Shore.root->AddComponent<NavMesh>();
    navMesh.m_Settings.cellSize = 0.15f;
    navMesh.AddGround(a_Shore.terrain->MeshWithin(YARD));
    // The boxes are 0.58 wide and their middles 0.7 apart, which leaves gaps of 0.12 in a barrier
    // from z = -0.99 to 1.69. The walker's straight way, at z = 0, runs into it.
    for (const float z : {-0.7f, 0.0f, 0.7f, 1.4f}) {
        const auto mesh = Barrel().ToMesh();
        SceneObject& barrel = a_Shore.Place("Barrel", mesh, {{0, GROUND, z}});
        auto& collider = barrel.AddComponent<BoxCollider>();
        collider.m_Centre = {0, 0.4f, 0};
        collider.m_Size = {0.58f, 0.8f, 0.58f};
        // The barrel's mesh is in its own space and needs the transform; the terrain's is in world
        // space already.
        navMesh.AddGround(mesh, barrel.GetTransform().LocalToWorld());
    }
}

/// Walks to and fro between the two ends of the yard.
NavMeshAgent& AddWalker(SceneBuilder& a_Scene)
{
    constexpr Vector3 END{3, GROUND, 0};
    SceneObject& object = a_Scene.Add("Walker", END.WithX(-END.x), Quaternion::Euler(0, 90, 0));
    Animator& animator = *AddCorvel(object, CorvelHubAnimator()).animator;
    auto& agent = object.AddComponent<NavMeshAgent>();
    agent.m_AngularSpeed = 400;
    object.AddComponent<LateStep>([&agent, &animator, END] {
        const Vector3 position = agent.GetTransform().Position();
        // The next goal follows from where the walker stands, so no direction is kept: near x = -3
        // the sign is -1 and the goal becomes x = 3, and the other way about.
        if (Distance(position, agent.Destination()) < 0.2f)
            agent.SetDestination(END.WithX(-Sign(position.x) * END.x));
        // As a share of the full run, so the animation keeps to the pace that the slider sets.
        animator.SetFloat("Speed", agent.Velocity().Length() / CORVEL_RUN_SPEED);
    });
    return agent;
}

/// Raises dust wherever it lands hard.
class Crate : public Component, public ICollisionListener {
    void OnCollisionEnter(const Collision& a_Collision) override
    {
        // Gentler touches, as when a crate settles, raise nothing.
        if (a_Collision.relativeVelocity.Length() < 2)
            return;
        const Template dust("Dust",
                            [](SceneObject& a_Root) { AddSandPuff(a_Root, 1.6f).m_Settings.destroyWhenDone = true; });
        // The dust is an object apart from the crate, so it does not tumble with it, and it
        // removes itself when done.
        Instantiate(dust, a_Collision.point, {});
    }
};

Template CrateTemplate()
{
    constexpr float SLAT = CRATE_SIZE / 6;
    Shape shape = Box(Vector3::ONE * (CRATE_SIZE - 0.04f)).Paint(Color::Hex(0xB98A55));
    // One upright post at a corner, its mirror image, and both again turned half round make four.
    // Laid along the other two axes as well, they make the twelve edges, which stand 0.02 proud of
    // the box and end level with the collider.
    Shape edges = Box({SLAT, CRATE_SIZE, SLAT}).Move(Vector3{1, 0, 1} * (CRATE_SIZE - SLAT) / 2).AddMirrorImage();
    edges.Add(Shape(edges).Turn(0, 180, 0)).Paint(Color::Hex(0x7D5A3A));
    shape.Add(edges).Add(edges, {}, Quaternion::Euler(90, 0, 0)).Add(edges, {}, Quaternion::Euler(0, 0, 90));

    // The mesh is made once and captured, so the crates share it.
    return Template("Crate", [mesh = shape.ToMesh()](SceneObject& a_Root) {
        a_Root.AddComponent<MeshRenderer>(mesh);
        a_Root.AddComponent<BoxCollider>().m_Size = Vector3::ONE * CRATE_SIZE;
        a_Root.AddComponent<RigidBody>();
        a_Root.AddComponent<Crate>();
        AddThrowSounds(a_Root);
    });
}

/// Drops a crate now and then, and whenever it is asked to. Each is cleared away after a while.
class CrateChute : public Component {
public:
    void Drop()
    {
        Random& random = Random::Shared();
        const Vector3 from = GetTransform().Position() + random.InsideUnitSphere() * 0.7f;
        // With a crate every 1.5 seconds and 12 seconds for each, the routine alone keeps about
        // eight in the yard; those from the button come on top.
        Destroy(Instantiate(m_Crate, from, random.Rotation()), 12);
    }

private:
    void OnStart() override { StartRoutine(KeepDropping()); }

    Routine KeepDropping()
    {
        while (true) {
            Drop();
            co_await WaitForSeconds{1.5f};
        }
    }

    Template m_Crate = CrateTemplate();
};

void AddControls(SceneBuilder& a_Scene, NavMeshAgent& a_Walker, CrateChute& a_Chute)
{
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Controls", theme::HUD);
    SceneObject& panel = AddPanel(canvas, "Panel", Placement::At(Anchor::BOTTOM, {0, 24}, {720, 100}));

    Button& drop = AddButton(panel, {.name = "Drop",
                                     .term = "Drop",
                                     .placement = Placement::At(Anchor::CENTRE, {-210, 0}, {260, theme::TOUCH_SIZE}),
                                     .focus = Focus::Default,
                                     .onPaper = true});
    drop.GetObject().GetComponentInChildren<Text>()->SetText("Drop a crate");
    drop.m_OnClick.Subscribe(a_Chute, &CrateChute::Drop);

    AddText(panel, "", Placement::Sized({120, 50})).SetText("Pace");
    Slider& pace = AddSlider(panel, "Pace", Placement::At(Anchor::CENTRE, {195, 0}, {250, 50}));
    const auto setPace = [&a_Walker](float a_Share) { a_Walker.m_Speed = Lerp(0.4f, CORVEL_RUN_SPEED, a_Share); };
    pace.SetValue(0.4f);
    // Called by hand, since the slider is given its value before the walker listens to it. Even a
    // share of 0 walks on, at 0.4.
    setPace(pace.Value());
    pace.m_OnValueChanged.Subscribe(a_Walker, setPace);
}

} // namespace

void BuildDevEngine(SceneBuilder& a_Scene)
{
    const Shore shore =
        AddShore(a_Scene, CLEAR_MORNING, {.land = Levelled(Beach{}, YARD, GROUND), .clearings = {YARD}});
    AddMainCamera(a_Scene, {.position = {0.6f, GROUND + 2.3f, -7}, .pitch = 13, .yaw = -4});
    // Reaches 6 beyond the yard, so that crates that tumble out of it still land on something.
    AddSolidGround(shore, Grown(YARD, 6));
    AddObstacle(shore);

    auto& chute = a_Scene.Add("Chute", {0, GROUND + 4.5f, 1.6f}).AddComponent<CrateChute>();
    AddControls(a_Scene, AddWalker(a_Scene), chute);
}

} // namespace content
