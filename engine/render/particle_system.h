#pragma once

#include "engine/core/random.h"
#include "engine/math/curve.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// How a system makes, moves and shows its particles. They live in world space.
struct ParticleSettings {
    /// Each particle draws its own value from the range.
    struct Range {
        float min = 0, max = min;
    };

    enum class Facing {
        Viewer,
        Velocity, ///< A streak as long as `stretch` seconds of its way.
        Up        ///< Lies flat.
    };

    float duration = 1; ///< Of one round of emission.
    bool looping = false;
    bool playOnEnable = true;
    bool prewarm = false;           ///< Starts as if it had long been running.
    bool destroyWhenDone = false;   ///< Its object, once the last particle has gone.
    bool switchOffWhenDone = false; ///< The same, for an effect that is replayed by switching it on.

    int burst = 0; ///< At the start of each round.
    float rateOverTime = 0;
    float rateOverDistance = 0;
    int maxParticles = 500;
    bool followsObject = false; ///< The particles move along when the object does.

    // Where particles start and where they head, along the object's axes.
    Vector3 box;      ///< Anywhere in a box of this size,
    float radius = 0; ///< plus anywhere on a level disc.
    Vector3 direction = Vector3::UP;
    Range spread; ///< Degrees away from `direction`.

    Range lifetime{1};
    Range speed;
    Range size{0.1f};
    Color color = Color::WHITE;
    std::optional<Color> otherColor; ///< Each particle is then somewhere between the two.

    Vector3 acceleration;
    float drag = 0;          ///< The share of the velocity lost in a second, roughly.
    float wander = 0;        ///< How far particles sway from their path.
    float floor = -INFINITE; ///< World heights at which particles die.
    float ceiling = INFINITE;

    Curve sizeOverLife{{0, 1}, {1, 1}};
    Curve alphaOverLife{{0, 1}, {0.6f, 1}, {1, 0}};
    Facing facing = Facing::Viewer;
    float stretch = 0.03f;
};

/// Emits and draws particles. Switching its object off removes them, and switching it on starts afresh.
class ParticleSystem : public Renderer {
public:
    ParticleSettings m_Settings;

    /// While false, a playing system makes no new particles.
    bool m_EmissionEnabled = true;

    explicit ParticleSystem(ParticleSettings a_Settings = {}, std::shared_ptr<Material> a_Material = nullptr);

    /// Moves every enabled system on by this frame's game time.
    static void StepAll();

    /// Both also reach the systems on the object's children. `Play` does nothing to a system that plays.
    void Play();

    /// Ends the emission; the particles live out their time.
    void Stop();

    /// True from `Play` until `Stop` or the end of the last round.
    bool IsPlaying() const { return m_Playing; }

    void Emit(int a_Count);
    std::size_t ParticleCount() const { return m_Particles.size(); }

    void OnEnabled() override;
    void OnDisabled() override;
    Bounds WorldBounds() override;
    Geometry GetGeometry(const Transform& a_Viewer) override;
    Geometry GetPreparationGeometry(const Transform& a_Viewer) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        float phase = 0;
    };

    const Material& PlainMaterial() const override;
    bool IsDone() const { return m_HasPlayed && !m_Playing && m_Particles.empty(); }
    void Begin();
    void Step(float a_Delta);
    void EmitDue(Vector3 a_From, Vector3 a_To, float a_Delta);
    void Spawn(Vector3 a_Origin);
    float Draw(ParticleSettings::Range a_Range) { return m_Random.Range(a_Range.min, a_Range.max); }

    std::vector<Particle> m_Particles;
    Mesh m_Mesh;
    Random m_Random;
    std::optional<Vector3> m_LastPosition;
    float m_RoundTime = 0;
    float m_Owed = 0; ///< The fraction of a particle that is due but not yet made.
    bool m_Playing = false;
    bool m_BurstDue = false;
    bool m_HasPlayed = false;
};

} // namespace engine
