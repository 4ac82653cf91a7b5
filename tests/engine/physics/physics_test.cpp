#include "engine/host/screen.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/contacts.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "tests/support/engine_test.h"

using namespace engine;
using test::IsNear;
using testing::ElementsAre;

namespace {

struct Witness : Component, ITriggerListener, ICollisionListener, IColliderPointerListener {
    std::vector<std::string> seen;
    int stays = 0;
    Vector3 normal, relativeVelocity;

    void OnTriggerEnter(Collider& a_Other) override { seen.push_back("enter " + a_Other.Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& a_Other) override { seen.push_back("exit " + a_Other.Name()); }
    void OnCollisionExit(const Collision& a_Contact) override { seen.push_back("left " + a_Contact.collider.Name()); }
    void OnPointerPressed() override { seen.push_back("pressed"); }
    void OnPointerReleased() override { seen.push_back("released"); }
    void OnCollisionEnter(const Collision& a_Contact) override
    {
        seen.push_back("hit " + a_Contact.collider.Name());
        normal = a_Contact.normal;
        relativeVelocity = a_Contact.relativeVelocity;
    }
};

struct PhysicsTest : test::EngineTest {
    void SetUp() override { Start(); }

    template <class T> static T& Add(std::string a_Name, Vector3 a_Position)
    {
        SceneObject& object = SceneObject::Create(std::move(a_Name));
        object.GetTransform().SetPosition(a_Position);
        return object.AddComponent<T>();
    }

    template <class T> static RigidBody& AddBody(Vector3 a_Position)
    {
        return Add<T>("Body", a_Position).GetObject().template AddComponent<RigidBody>();
    }

    static std::shared_ptr<Mesh> Sheet(float a_Height = 0)
    {
        auto mesh = std::make_shared<Mesh>();
        mesh->positions = {{-50, a_Height, -50}, {-50, a_Height, 50}, {50, a_Height, 50}, {50, a_Height, -50}};
        mesh->AddQuadIndices(0, 1, 2, 3);
        return mesh;
    }

    /// A sheet with no thickness, as the scenes' ground is.
    static MeshCollider& AddGround()
    {
        auto& ground = Add<MeshCollider>("Ground", {});
        ground.SetMesh(Sheet());
        return ground;
    }
};

TEST_F(PhysicsTest, ABoxRestsOnASlopeThatABallRollsDown)
{
    const Quaternion tilt = Quaternion::Euler(0, 0, 15);
    AddGround().GetTransform().SetRotation(tilt);
    RigidBody& box = AddBody<BoxCollider>(tilt * Vector3{0, 0.52f, 0});
    box.GetTransform().SetRotation(tilt);
    RigidBody& ball = AddBody<SphereCollider>(tilt * Vector3{0, 0.52f, 5});
    RunSeconds(3);

    EXPECT_TRUE(IsNear(box.GetTransform().Position(), tilt * Vector3{0, 0.5f, 0}, 0.05f));
    EXPECT_LT(box.Velocity().Length(), 0.02f);
    EXPECT_LT(ball.GetTransform().Position().x, -4);
    EXPECT_GT(ball.AngularVelocity().z, 1) << "It rolls, and the right way round.";
}

TEST_F(PhysicsTest, AFastBallDoesNotPassThroughTheGround)
{
    AddGround();
    for (const Vector3 velocity : {Vector3{0, -15, 0}, Vector3{0, -200, 0}, Vector3{20, -40, 10}}) {
        RigidBody& ball = AddBody<SphereCollider>({0, 3, 0});
        ball.RequireComponent<SphereCollider>().m_Radius = 0.06f;
        const auto& witness = ball.GetObject().AddComponent<Witness>();
        ball.SetVelocity(velocity);
        RunSeconds(1);
        EXPECT_GT(ball.GetTransform().Position().y, 0.03f) << velocity.y;
        EXPECT_THAT(witness.seen, testing::Contains("hit Ground")) << velocity.y;
        DestroyImmediately(ball.GetObject());
    }
}

TEST_F(PhysicsTest, BothSidesHearOfABounce)
{
    const auto& ground = AddGround().GetObject().AddComponent<Witness>();
    RigidBody& ball = AddBody<SphereCollider>({0, 2.5f, 0});
    ball.RequireComponent<SphereCollider>().m_Bounciness = 0.7f;
    const auto& witness = ball.GetObject().AddComponent<Witness>();
    RunSeconds(1.1f);

    EXPECT_THAT(witness.seen, ElementsAre("hit Ground", "left Ground"));
    EXPECT_THAT(ground.seen, ElementsAre("hit Body", "left Body"));
    EXPECT_TRUE(IsNear(witness.normal, Vector3::UP, 0.01f));
    EXPECT_NEAR(witness.relativeVelocity.y, 6.2f, 0.4f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f + 2 * 0.49f, 0.2f);
}

TEST_F(PhysicsTest, AForceActsForOneStepAndAKinematicBodyTakesNone)
{
    RigidBody& body = AddBody<SphereCollider>({});
    body.m_UseGravity = false;
    body.m_Mass = 2;
    body.GetTransform().SetEulerAngles({0, 90, 0});
    body.AddRelativeForce({0, 0, 120});
    RunFrames(10);
    EXPECT_TRUE(IsNear(body.Velocity(), {1, 0, 0}));

    body.m_Drag = 1;
    RunSeconds(1);
    EXPECT_NEAR(body.Velocity().x, std::exp(-1.0f), 0.02f);

    body.m_UseGravity = true;
    body.SetKinematic(true);
    body.MovePosition({0, 5, 0});
    body.AddForce({500, 0, 0});
    RunSeconds(1);
    EXPECT_TRUE(IsNear(body.GetTransform().Position(), {0, 5, 0}));

    body.SetKinematic(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(body.GetTransform().Position(), {0, 3.95f, 0}, 0.15f));
}

TEST_F(PhysicsTest, ATriggerNoticesWhateverMovesThroughIt)
{
    auto& zone = Add<BoxCollider>("Zone", {});
    zone.m_IsTrigger = true;
    auto& zoneWitness = zone.GetObject().AddComponent<Witness>();

    enum Mover { Dynamic, Kinematic, Bare };
    for (const Mover mover : {Dynamic, Kinematic, Bare}) {
        SCOPED_TRACE(mover);
        SceneObject& visitor = Add<SphereCollider>("Visitor", {-2, 0, 0}).GetObject();
        const auto& witness = visitor.AddComponent<Witness>();
        if (mover != Bare) {
            auto& body = visitor.AddComponent<RigidBody>();
            body.m_UseGravity = false;
            body.SetKinematic(mover == Kinematic);
        }
        for (int step = 0; step < 40; ++step) {
            visitor.GetTransform().Translate({0.1f, 0, 0});
            RunFrames();
        }
        EXPECT_TRUE(IsNear(visitor.GetTransform().Position(), {2, 0, 0}));
        EXPECT_THAT(witness.seen, ElementsAre("enter Zone", "exit Zone"));
        EXPECT_NEAR(witness.stays, 19, 3);
        EXPECT_THAT(std::exchange(zoneWitness.seen, {}), ElementsAre("enter Visitor", "exit Visitor"));
        DestroyImmediately(visitor);
    }
}

TEST_F(PhysicsTest, RaysObeyLayersAndMeetAReplacedMesh)
{
    MeshCollider& ground = AddGround();
    Add<BoxCollider>("Lid", {0, 2, 0}).GetObject().SetLayer(FIRST_FREE_LAYER);
    Add<BoxCollider>("Ghost", {0, 4, 0}).GetObject().SetLayer(IGNORE_RAYCAST_LAYER);
    const Ray down{{0.1f, 10, 0.2f}, Vector3::DOWN};

    EXPECT_EQ(Physics::Raycast(down).value().collider->Name(), "Lid");
    EXPECT_FALSE(Physics::Raycast(down, 7));
    const RaycastHit hit = Physics::Raycast(down, INFINITE, MaskOf(DEFAULT_LAYER)).value();
    EXPECT_NEAR(hit.distance, 10, 0.01f);
    EXPECT_TRUE(IsNear(hit.normal, Vector3::UP));

    ground.SetMesh(Sheet(-3));
    EXPECT_NEAR(Physics::Raycast(down, INFINITE, MaskOf(DEFAULT_LAYER)).value().point.y, -3, 0.01f);
}

TEST_F(PhysicsTest, APressReachesTheColliderUnderThePointerAndSoDoesItsRelease)
{
    Add<Camera>("Camera", {0, 0, -5}).GetObject().SetTag(MAIN_CAMERA_TAG);
    auto& witness = Add<SphereCollider>("Ball", {}).GetObject().AddComponent<Witness>();
    const Vector2 middle = Camera::Main()->WorldToScreenPoint({}).XY(), corner{5, 5};

    Click(corner);
    EXPECT_THAT(witness.seen, ElementsAre());

    test::SetMouseButton(middle, true);
    RunFrames();
    test::SetMouseButton(corner, false);
    RunFrames();
    Tap(middle);
    EXPECT_THAT(witness.seen, ElementsAre("pressed", "released", "pressed", "released"));
}

TEST_F(PhysicsTest, ACharacterSlidesAlongAWallAndOverTheGround)
{
    AddGround();
    Add<BoxCollider>("Wall", {3, 0, 0}).m_Size = {1, 10, 40};
    Add<BoxCollider>("Zone", {1, 1, 1}).m_IsTrigger = true;
    auto& character = Add<CharacterController>("Character", {0, 1.5f, 0});

    EXPECT_FALSE(character.Move({0, 0.1f, 0}));
    for (int step = 0; step < 60; ++step)
        character.Move({0.1f, -0.05f, 0.1f});
    EXPECT_TRUE(IsNear(character.GetTransform().Position(), {1.98f, 1.02f, 6}, 0.08f));
    EXPECT_TRUE(character.Move({100, 0, 0}));
    EXPECT_LT(character.GetTransform().Position().x, 2.01f);
}

TEST_F(PhysicsTest, BadNumbersAndAStoppedClockPoisonNothing)
{
    AddGround();
    RigidBody& ball = AddBody<SphereCollider>({0, 2, 0});
    const Vector3 bad{std::nanf(""), 0, INFINITE};
    ball.SetVelocity(bad);
    ball.AddForce(bad);
    ball.AddTorque(bad);
    ball.MovePosition(bad);
    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_FALSE(Physics::Raycast({bad, Vector3::DOWN}));
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {}}));
    AddBody<BoxCollider>({9, 2, 0}).GetTransform().SetLocalScale({});

    m_FrameTime = 0;
    RunFrames(3);
    m_FrameTime = Time::FIXED_DELTA;
    RunSeconds(2);
    EXPECT_TRUE(IsNear(ball.GetTransform().Position(), {0, 0.5f, 0}, 0.03f));
}

} // namespace
