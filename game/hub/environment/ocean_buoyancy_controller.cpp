/*
 * Tilts and lifts objects to follow a picture of the ocean. `OnFrame` moves them towards their
 * targets and raises a flag when new targets are due, and `OnAfterRender` reads the picture back
 * and, if the flag is up, picks the targets from it. The same picture goes to the shaders through
 * `ApplyBuoyancyProperties`.
 */
#include "game/hub/environment/ocean_buoyancy_controller.h"

#include "engine/core/time.h"
#include "engine/render/shader_values.h"
#include "engine/render/texture.h"
#include "game/hub/environment/ocean_controller.h"

using namespace engine;

namespace Corvel {
namespace {

constexpr std::string_view KEYWORD = "CV_BUOYANCE_ON";
constexpr int TEXTURE_SIZE = 128;

/// The ocean repeats, so a position beyond the first tile wraps, a negative one too.
int PixelOf(float a_Position, float a_TileSize, int a_Pixels)
{
    // With a tile of 10 and 128 pixels, position 12.5 gives 160 and wraps to 32, and -2.5 gives
    // -32 and wraps to 96.
    return int(Repeat(std::floor(a_Position / a_TileSize * a_Pixels), float(a_Pixels)));
}

} // namespace

// The targets start as the current pose, so `Move` has nothing to do until the first `Retarget`.
OceanBuoyancyController::BuoyantObject::BuoyantObject(Transform& a_Transform)
    : m_Transform(a_Transform), m_StartingPosition(a_Transform.LocalPosition()), m_TargetPosition(m_StartingPosition),
      m_StartingRotation(a_Transform.LocalRotation()), m_TargetRotation(m_StartingRotation)
{
}

void OceanBuoyancyController::BuoyantObject::Retarget(const Texture& a_Ocean, float a_AngleStrength)
{
    // x and z are the tile's size, which `PixelOf` divides by, so neither may be zero. y scales
    // the tilt and the height.
    const Vector3 scale = OceanController::oceanSpeedStatic();
    if (!m_Transform || scale.x == 0 || scale.z == 0)
        return;

    const Vector3 position = m_Transform->Position();
    const Color wave =
        a_Ocean.GetPixel(PixelOf(position.x, scale.x, a_Ocean.Width()), PixelOf(position.z, scale.z, a_Ocean.Height()));
    // Red 0.5 with an angle strength of 5 and a height scale of 2 tilts by 5 degrees about x.
    m_TargetRotation = Quaternion::Euler(Vector3{wave.r, 0, wave.b} * a_AngleStrength * scale.y);
    m_StartingPosition = m_Transform->LocalPosition();
    // Alpha 0.25 at a height scale of 2 gives a local height of 0.5, measured from the parent
    // although the pixel was chosen by world position. x and z stay as they are now, so `Move`
    // also draws the object back to them if something shifts it sideways.
    m_TargetPosition = m_StartingPosition.WithY(wave.a * scale.y);
    m_StartingRotation = m_Transform->LocalRotation();
}

void OceanBuoyancyController::BuoyantObject::Move(float a_MaxDistance, float a_MaxDegrees)
{
    if (!m_Transform)
        return;
    m_Transform->SetLocalPosition(MoveTowards(m_Transform->LocalPosition(), m_TargetPosition, a_MaxDistance));
    m_Transform->SetLocalRotation(RotateTowards(m_Transform->LocalRotation(), m_TargetRotation, a_MaxDegrees));
}

void OceanBuoyancyController::OnComponentCreated()
{
    oceanRenderTextureCamera = GetComponent<Camera>();
    if (oceanRenderTextureCamera) {
        // Made only when there is a camera. Without it `OnAfterRender` returns early and the
        // objects keep their starting targets.
        oceanRenderTexture =
            std::make_shared<RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE, TextureFormat::RgbaHalf, false);
        oceanRenderTexture->SetWrap(TextureWrap::Repeat);
        oceanRenderTextureCamera->m_TargetTexture = oceanRenderTexture;
        // Until the first picture is read back, a white one of the same kind stands in, which the shaders take for
        // a calm sea. A software renderer builds code for each kind of texture, and would build it again in front
        // of the player if the first were of another kind.
        if (!oceanTexture) {
            oceanTexture = std::make_shared<Texture>(static_cast<const Texture&>(*oceanRenderTexture));
            for (int y = 0; y < oceanTexture->Height(); ++y) {
                for (int x = 0; x < oceanTexture->Width(); ++x)
                    oceanTexture->SetPixel(x, y, Color::WHITE);
            }
        }
    }
    ApplyBuoyancyProperties();
    // The list is copied once, so transforms added to `buoyantObjects` later don't float.
    for (const Ref<Transform>& transform : buoyantObjects) {
        if (transform)
            updateableBuoyantObjects.emplace_back(*transform);
    }
}

void OceanBuoyancyController::ApplyBuoyancyProperties()
{
    Shader::Globals().SetKeyword(KEYWORD, UseBuoyance);
    if (UseBuoyance)
        Shader::Globals().SetTexture("_OceanTex", oceanTexture);
    if (oceanRenderTextureCamera)
        oceanRenderTextureCamera->SetEnabled(UseBuoyance);
}

void OceanBuoyancyController::OnFrame()
{
    // Repeated each frame so that a change of `UseBuoyance` takes effect, and because each
    // read-back puts a new texture in `oceanTexture` that the shaders must be given.
    ApplyBuoyancyProperties();
    for (BuoyantObject& object : updateableBuoyantObjects)
        object.Move(maxYMovementPerSecond * Time::Delta(), maxRotationChangePerSecond * Time::Delta());

    if ((Time::Now() - prevTime) / updateInterval > 1) {
        // Advances by one interval instead of jumping to the present, so late frames don't shift
        // the rhythm. A long gap is caught up one step a frame: 5.5 seconds behind at an interval
        // of 1 raises the flag on about five frames in a row.
        prevTime += updateInterval;
        updateObjects = true;
    }
}

void OceanBuoyancyController::OnAfterRender(Camera&)
{
    if (!oceanRenderTexture)
        return;
    // The picture is replaced after each render, whether or not new targets are due.
    oceanTexture = oceanRenderTexture->ReadBack();
    // Clears the flag as it reads it, so several raises before one render lead to a single
    // retarget.
    if (std::exchange(updateObjects, false)) {
        for (BuoyantObject& object : updateableBuoyantObjects)
            object.Retarget(*oceanTexture, buoyanceAngleStrength);
    }
}

// The keyword is global and would otherwise stay on for the shaders after this component stops.
void OceanBuoyancyController::OnDisabled() { Shader::Globals().SetKeyword(KEYWORD, false); }

} // namespace Corvel
