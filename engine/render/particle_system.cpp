/*
 * Simulates particles on the CPU and builds one quad for each of them whenever a viewer asks for
 * geometry. Enabled systems list themselves in a shared ParticleWorld, which StepAll walks with
 * the frame's time. Step ages and moves the living particles, removes the dead and then lets
 * EmitDue spawn new ones. Particles are kept in world space, so bounds and mesh need no object
 * matrix.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/quality_settings.h"

namespace engine {
namespace {

constexpr float PREWARM_STEP = 1.0f / 30;

struct ParticleWorld {
    std::vector<ParticleSystem*> systems;
    Material plain{"particle", TRANSPARENT_STATE};

    /// Apart from the run's shared source, so that effects and quality levels never change how a game plays.
    Random seeds{1};
};

} // namespace

// Each system draws one seed from the shared source, so the order in which systems are constructed
// decides their random sequences.
ParticleSystem::ParticleSystem(ParticleSettings a_Settings, std::shared_ptr<Material> a_Material)
    : m_Settings(std::move(a_Settings)), m_Random(Service<ParticleWorld>().seeds.Bits())
{
    m_CastsShadows = false;
    m_ReceivesShadows = false;
    SetMaterial(std::move(a_Material));
}

void ParticleSystem::StepAll()
{
    if (const ParticleWorld* world = FindService<ParticleWorld>()) {
        std::vector<Ref<SceneObject>> finished;
        for (ParticleSystem* system : world->systems) {
            system->Step(Time::Delta());
            if (system->m_Settings.switchOffWhenDone && system->IsDone())
                finished.push_back(system->GetObject());
        }

        // Afterwards, since this takes systems off the list.
        for (const Ref<SceneObject>& object : finished)
            object->SetActive(false);
    }
}

void ParticleSystem::OnEnabled()
{
    Renderer::OnEnabled();
    Service<ParticleWorld>().systems.push_back(this);
    if (m_Settings.playOnEnable)
        Begin();
}

// Clearing m_HasPlayed keeps IsDone false until the system has begun again; otherwise a replayed
// effect could count as done before it emits.
void ParticleSystem::OnDisabled()
{
    Renderer::OnDisabled();
    std::erase(Service<ParticleWorld>().systems, this);
    m_Particles.clear();
    m_Playing = false;
    m_HasPlayed = false;
}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop()
{
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>())
        system->m_Playing = false;
}

void ParticleSystem::Emit(int a_Count)
{
    for (int i = 0; i < a_Count; ++i)
        Spawn(GetTransform().Position());
}

// Nothing is emitted here: callers often switch an effect on first and move it into place afterwards.
void ParticleSystem::Begin()
{
    if (m_Playing)
        return;
    m_Playing = m_BurstDue = m_HasPlayed = true;
    m_RoundTime = m_Owed = 0;
    // Without a last position, the next Step starts from where the object is by then, so a move
    // made in between leaves no trail.
    m_LastPosition.reset();
}

void ParticleSystem::Step(float a_Delta)
{
    // Setting m_LastPosition before the loop keeps the nested steps out of this branch. The loop
    // covers the longest lifetime: with a maximum of 2 seconds it takes about 60 steps of 1/30.
    if (m_Playing && m_Settings.prewarm && !m_LastPosition) {
        m_LastPosition = GetTransform().Position();
        for (float time = 0; time < m_Settings.lifetime.max; time += PREWARM_STEP)
            Step(PREWARM_STEP);
    }

    const Vector3 position = GetTransform().Position();
    const Vector3 previous = std::exchange(m_LastPosition, position).value_or(position);
    const Vector3 carried = m_Settings.followsObject ? position - previous : Vector3::ZERO;
    // The exponential makes drag independent of the frame rate: two half steps keep the same share
    // as one whole step. A drag of 1 keeps about 37% of the velocity after a second.
    const float kept = std::exp(-m_Settings.drag * a_Delta);
    for (Particle& particle : m_Particles) {
        particle.age += a_Delta;
        particle.velocity = (particle.velocity + m_Settings.acceleration * a_Delta) * kept;
        particle.position += particle.velocity * a_Delta + carried;
    }
    // Removal comes before emission, so that the dead free their places under maxParticles for
    // this step's new particles.
    std::erase_if(m_Particles, [&](const Particle& a_Particle) {
        return a_Particle.age >= a_Particle.lifetime || a_Particle.position.y < m_Settings.floor ||
               a_Particle.position.y > m_Settings.ceiling;
    });

    if (m_Playing)
        EmitDue(previous, position, a_Delta);
    else if (m_Settings.destroyWhenDone && IsDone())
        Destroy(GetObject());
}

void ParticleSystem::EmitDue(Vector3 a_From, Vector3 a_To, float a_Delta)
{
    // The burst is used up even while emission is disabled, so it is not made up for when emission
    // returns.
    const bool burst = std::exchange(m_BurstDue, false);
    if (m_EmissionEnabled) {
        Emit(burst ? m_Settings.burst : 0);
        // Only the rate over time is scaled by the quality level; bursts and the rate over
        // distance are not. At a rate of 20, a share of 0.75 and a step of 0.1 seconds, 1.5
        // particles are owed: one is made now and 0.5 is carried over.
        m_Owed += m_Settings.rateOverTime * QualitySettings::Current().particleShare * a_Delta +
                  m_Settings.rateOverDistance * Distance(a_From, a_To);
        // The cap is applied before the conversion, which keeps the value within an int. The next
        // line drops all whole particles, even those above the cap, so no backlog builds up.
        const int due = int(std::min(m_Owed, float(m_Settings.maxParticles)));
        m_Owed -= std::floor(m_Owed);
        // Spreads the particles along the way the object moved. Four of them sit at 1/4, 1/2, 3/4
        // and the end; the start is left out because it was the end of the previous step.
        for (int i = 1; i <= due; ++i)
            Spawn(Lerp(a_From, a_To, float(i) / due));
    }

    m_RoundTime += a_Delta;
    if (m_RoundTime >= m_Settings.duration) {
        // Keeps the surplus, so rounds do not drift: with a duration of 1, a round time of 1.02
        // goes on at 0.02. A looping system gets its next burst in the following step.
        m_RoundTime -= m_Settings.duration;
        m_Playing = m_BurstDue = m_Settings.looping;
    }
}

void ParticleSystem::Spawn(Vector3 a_Origin)
{
    // Every way of emitting ends here, so Emit and bursts also lose whatever exceeds the limit.
    if (m_Particles.size() >= std::size_t(m_Settings.maxParticles))
        return;
    const Vector2 onDisc = m_Random.InsideUnitCircle() * m_Settings.radius;
    const Vector3 inBox{m_Random.Range(-0.5f, 0.5f), m_Random.Range(-0.5f, 0.5f), m_Random.Range(-0.5f, 0.5f)};
    const Vector3 axis = m_Settings.direction.Normalised();
    // Tilts the axis by the drawn spread, then turns the result by any angle around the axis,
    // which gives a cone around the direction.
    const Vector3 tilted = Quaternion::AngleAxis(Draw(m_Settings.spread), Perpendicular(axis)) * axis;
    const Vector3 heading = Quaternion::AngleAxis(m_Random.Range(0, 360), axis) * tilted;

    const Quaternion rotation = GetTransform().Rotation();
    // Braced initialisers run in order, so the order of these fields is also the order of the
    // random draws. The lower limit on the lifetime keeps GetGeometry from dividing by zero.
    m_Particles.push_back({
        .position = a_Origin + rotation * (Scale(inBox, m_Settings.box) + Vector3{onDisc.x, 0, onDisc.y}),
        .velocity = rotation * heading * Draw(m_Settings.speed),
        .color = Lerp(m_Settings.color, m_Settings.otherColor.value_or(m_Settings.color), m_Random.Value()),
        .size = Draw(m_Settings.size),
        .lifetime = std::max(Draw(m_Settings.lifetime), 0.001f),
        .phase = m_Random.Range(0, 2 * PI),
    });
}

Bounds ParticleSystem::WorldBounds()
{
    Bounds bounds;
    for (const Particle& particle : m_Particles)
        bounds.Include(particle.position);
    if (bounds.IsEmpty())
        return bounds;

    float growth = 0;
    for (const Curve::Key key : m_Settings.sizeOverLife.Keys())
        growth = std::max(growth, key.value);
    // The margin is added to the full size, so half of it falls on each side; that is why wander
    // counts twice. With size 0.1, growth 1, wander 0.5, speed 2 and stretch 0.03 it is 1.16, or
    // 0.58 a side.
    const float margin =
        m_Settings.size.max * growth + m_Settings.wander * 2 + m_Settings.speed.max * m_Settings.stretch;
    return Bounds::FromCentre(bounds.Centre(), bounds.Size() + Vector3::ONE * margin);
}

Renderer::Geometry ParticleSystem::GetGeometry(const Transform& a_Viewer)
{
    const bool flat = m_Settings.facing == ParticleSettings::Facing::Up;
    const Vector3 eye = a_Viewer.Position();
    const Vector3 planeRight = flat ? Vector3::RIGHT : a_Viewer.Right();
    const Vector3 planeUp = flat ? Vector3::FORWARD : a_Viewer.Up();

    m_Mesh.Clear();
    for (const Particle& particle : m_Particles) {
        // Runs from 0 at birth towards 1, as Step removes a particle once its age reaches its
        // lifetime.
        const float life = particle.age / particle.lifetime;
        const float radius = particle.size * m_Settings.sizeOverLife.Evaluate(life) / 2;
        Vector3 centre = particle.position;
        if (m_Settings.wander > 0) {
            const float sway = particle.phase + particle.age * 3;
            centre += Vector3{std::sin(sway), 0, std::cos(sway * 0.7f)} * m_Settings.wander;
        }

        Vector3 right = planeRight * radius, up = planeUp * radius;
        if (m_Settings.facing == ParticleSettings::Facing::Velocity && particle.velocity != Vector3::ZERO) {
            const Vector3 along = particle.velocity.Normalised();
            // Half the streak's length. At speed 10, stretch 0.03 and a radius of 0.05, the whole
            // streak is 0.1 + 0.3 = 0.4 long. A particle at rest has no direction and keeps the
            // viewer's plane.
            up = along * radius + particle.velocity * (m_Settings.stretch / 2);
            // At right angles to both the path and the line of sight, so the streak turns its
            // broad side to the viewer.
            right = Cross(along, (centre - eye).Normalised()).Normalised() * radius;
        }

        const auto first = std::uint32_t(m_Mesh.VertexCount());
        const Color color = particle.color.WithAlpha(particle.color.a * m_Settings.alphaOverLife.Evaluate(life));
        for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            // Maps corner values 0 and 1 to -1 and 1, so the quad extends by one radius either way
            // from its centre.
            m_Mesh.positions.push_back(centre + right * (corner.x * 2 - 1) + up * (corner.y * 2 - 1));
            m_Mesh.uvs.push_back(corner);
            m_Mesh.colors.push_back(color);
        }
        m_Mesh.AddQuadIndices(first, first + 1, first + 2, first + 3);
    }
    return {&m_Mesh};
}

Renderer::Geometry ParticleSystem::GetPreparationGeometry(const Transform& a_Viewer)
{
    // The result points at m_Mesh, so a quad added below still shows up in it.
    const Geometry geometry = GetGeometry(a_Viewer);
    if (m_Mesh.VertexCount() == 0) {
        // Nothing alive yet: one clear quad, laid out as the particles are, stands in for the first of them.
        const Vector3 centre = GetTransform().Position();
        for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            m_Mesh.positions.push_back(centre + Vector3{corner.x - 0.5f, corner.y - 0.5f, 0} * 0.01f);
            m_Mesh.uvs.push_back(corner);
            m_Mesh.colors.push_back(Color::CLEAR);
        }
        m_Mesh.AddQuadIndices(0, 1, 2, 3);
    }
    return geometry;
}

const Material& ParticleSystem::PlainMaterial() const { return Service<ParticleWorld>().plain; }

} // namespace engine
