#include "content/scenes/hubs/kit/landmarks.h"

#include "content/characters/characters.h"
#include "content/characters/ombry_clips.h"
#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "content/scenery/props/buildings.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace content {

namespace {

/// Lower than this, the pelican steps over it.
constexpr float ANKLE_HEIGHT = 0.12f;

/// Its blocks stand so high over what they cover that no point on their tops is nearer to a goal than the ground.
constexpr float BLOCK_HEIGHT = 3;

} // namespace

void Landmarks::Put(const Shape& a_Shape, float a_X, float a_Seaward, float a_Yaw, float a_Scale)
{
    const auto mesh = a_Shape.ToMesh();
    const Vector3 place = m_Hub.OnTrail(a_X, a_Seaward);
    m_Batch.Add(*mesh, {place, a_Yaw, a_Scale});
    Block(*mesh, Matrix4::TRS(place, Quaternion::Euler(0, a_Yaw, 0), Vector3::ONE * a_Scale));
}

SceneObject& Landmarks::Stand(std::string a_Name, const Shape& a_Shape, float a_X, float a_Seaward, float a_Yaw)
{
    const auto mesh = a_Shape.ToMesh();
    const Vector3 place = m_Hub.OnTrail(a_X, a_Seaward);
    SceneObject& object = m_Hub.shore.Place(std::move(a_Name), mesh, {place, a_Yaw});
    Block(*mesh, Matrix4::TRS(place, Quaternion::Euler(0, a_Yaw, 0), Vector3::ONE));
    return object;
}

void Landmarks::Rest(Shape a_Shape, float a_X, float a_Seaward, float a_Yaw, float a_Scale)
{
    constexpr float SPAN = 0.35f, SUNK = 0.03f;
    const Vector3 place = m_Hub.OnTrail(a_X, a_Seaward);
    const auto height = [&](float a_Dx, float a_Dz) { return m_Hub.shore.HeightAt(place.x + a_Dx, place.z + a_Dz); };
    const Vector3 normal{height(-SPAN, 0) - height(SPAN, 0), 2 * SPAN, height(0, -SPAN) - height(0, SPAN)};

    // The batch turns things only about the vertical, so the slope is given to the shape in the frame of its yaw.
    const Quaternion yaw = Quaternion::Euler(0, a_Yaw, 0);
    a_Shape.Turn(yaw.Inverse() * Quaternion::FromTo(Vector3::UP, normal.Normalised()) * yaw);
    a_Shape.Move(Vector3::DOWN * SUNK);
    Put(a_Shape, a_X, a_Seaward, a_Yaw, a_Scale);
}

void Landmarks::Block(const Mesh& a_Mesh, const Matrix4& a_LocalToWorld)
{
    const Bounds local = a_Mesh.GetBounds();
    const Bounds world = TransformBounds(local, a_LocalToWorld);
    const Vector2 middle = world.Centre().XZ();
    // Measured from the highest sand beneath it: a flat thing that lies along a slope rises with the sand, and is
    // no higher over it at its upper edge than at its middle.
    float ground = m_Hub.shore.HeightAt(middle.x, middle.y);
    for (const Vector2 corner :
         {world.min.XZ(), world.max.XZ(), Vector2{world.min.x, world.max.z}, Vector2{world.max.x, world.min.z}})
        ground = std::max(ground, m_Hub.shore.HeightAt(corner.x, corner.y));
    if (!m_Hub.pelicansGround || world.max.y - ground < ANKLE_HEIGHT ||
        !Grown(m_Hub.AroundTrail(2), std::max(world.Size().x, world.Size().z)).Contains(middle))
        return;
    const Bounds block{local.min - Vector3::UP * 0.3f, local.max + Vector3::UP * BLOCK_HEIGHT};
    m_Hub.pelicansGround->AddGround(Box(block.Size()).Move(block.Centre()).ToMesh(), a_LocalToWorld);
}

void Landmarks::PutFence(float a_X, float a_Seaward, float a_Length)
{
    const Vector3 start = m_Hub.OnTrail(a_X, a_Seaward).WithY(0);
    const auto ground = [&](float a_Along) { return m_Hub.shore.HeightAt(start.x + a_Along, start.z); };
    m_Batch.Add(*SandFence(a_Length, ground, int(a_X)).ToMesh(), {start});
}

void Landmarks::PutJetty(float a_X, float a_Seaward, float a_Length, float a_Yaw)
{
    m_Batch.Add(*Jetty(a_Length).ToMesh(), {m_Hub.OnTrail(a_X, a_Seaward + 2.5f).WithY(0), a_Yaw});
}

SceneObject& Landmarks::Moor(const Shape& a_Shape, float a_X, float a_Seaward, float a_Yaw)
{
    SceneObject& moored =
        m_Hub.shore.AddFloat(m_Hub.OnTrail(a_X, a_Seaward).XZ()).AddChild("Moored", {}, Quaternion::Euler(0, a_Yaw, 0));
    moored.AddComponent<MeshRenderer>(a_Shape.ToMesh());
    return moored;
}

void Landmarks::PutPelicans(std::initializer_list<Vector3> a_Places)
{
    constexpr Plumage DUN{.body = Color::Hex(0xD9CFC0), .wingEdge = Color::Hex(0x6A5A4C), .bill = Color::Hex(0xE8C07A)};
    const ControllerPtr idle = ControllerOf(OmbryIdle());
    for (const Vector3 place : a_Places) {
        SceneObject& pelican =
            m_Hub.scene.Add("Pelican", m_Hub.OnTrail(place.x, place.y), Quaternion::Euler(0, place.z, 0));
        pelican.GetTransform().SetLocalScale(Vector3::ONE * (0.88f + Speckle(place) * 0.07f));
        AddOmbry(pelican, idle, DUN).animator->SetSpeed(1 + Speckle(place, 1) * 0.3f);
    }
}

} // namespace content
