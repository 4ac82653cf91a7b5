/*
 * Picks a quality level from the graphics interface, records it and passes it to the engine.
 * CurrentQualityLevel is the centre: until an adaptation reports that it has finished, it chooses
 * a level, hands it to SetCurrentQualityLevel for the store and the post effects, and on its first
 * such run calls ApplySettings for the engine's setting and the shader level of detail.
 * IncreaseLevel and DecreaseLevel move the level and the engine's setting together by one. All of
 * them work on the one QualityState, which also holds the scene components once found.
 */
#include "framework/quality/qnt_quality.h"

#include "engine/core/date_time.h"
#include "engine/core/per_run.h"
#include "engine/reflection/reflect_enum.h"
#include "engine/render/device_info.h"
#include "engine/render/quality_settings.h"
#include "engine/render/shader_values.h"
#include "engine/scene/scene_manager.h"
#include "framework/persistence/preferences/secure_player_prefs.h"
#include "framework/quality/post_quality_setting.h"
#include "framework/quality/quality_adaption.h"

namespace QNT {

using namespace engine;

ENGINE_REFLECT_ENUM(QNTQualityLevel, Low, Medium, High, Ultra, MaxQualityLevels)

namespace {

struct QualityState {
    QNTQualityLevel m_internalQualityLevel = QNTQualityLevel::Low;
    bool m_IsPrepped = false;
    bool m_AndroidAttributesPrepated = false;
    Ref<ShaderLODSettings> m_ShaderLODSetings;
    Ref<QualityAdaption> m_QualityAdaption;
    Ref<PostQualitySetting> m_PostQualitySetting;
};

QualityState& State() { return PerRun<QualityState>(); }

/// Searches the scenes while nothing is held, which is also the case once the held one's scene has been unloaded.
template <class T> Ref<T> Held(Ref<T>& a_Component)
{
    if (!a_Component)
        a_Component = SceneManager::FindComponent<T>();
    return a_Component;
}

void PrepareAttributes()
{
    // ApplySettings reads this reference without a search of its own, so it has to be found while
    // the level is being chosen.
    Held(State().m_ShaderLODSetings);
    State().m_AndroidAttributesPrepated = true;
}

bool TestInterface(std::initializer_list<GraphicsInterface> a_Interfaces, std::string_view a_MessageOnMatch)
{
    PrepareAttributes();
    const bool matches = std::ranges::count(a_Interfaces, DeviceInfo::Get().graphicsInterface) > 0;
    if (matches)
        Log::Message(a_MessageOnMatch);
    return matches;
}

// The tests run in order and the first match decides. OpenGLES2 gives Low at once; Vulkan fails
// the first two tests and gives High; an interface in none of the lists gives Ultra. The memory
// and processor figures are logged but play no part.
QNTQualityLevel ChooseLevelForDevice()
{
    PrepareAttributes();
    const DeviceInfo& device = DeviceInfo::Get();
    Log::Message("[QUALITY] graphics api = " + ToString(device.graphicsInterface));
    Log::Message(fmt::format("[QUALITY] deviceinfo SM({}) graphmem({}) sysmemsize({} procspeed({}) numprocs({})",
                             device.shaderLevel, device.graphicsMemoryMb, device.systemMemoryMb, device.processorMhz,
                             device.processorCount));
    if (QNTQuality::IsLowPerformanceDevice())
        return QNTQualityLevel::Low;
    if (QNTQuality::IsStandardPerformanceDevice())
        return QNTQualityLevel::Medium;
    return QNTQuality::IsHighPerformanceDevice() ? QNTQualityLevel::High : QNTQualityLevel::Ultra;
}

/// A sign-out empties the store, which must not drop a running game to the lowest level.
QNTQualityLevel StoredLevel()
{
    return QNTQualityLevel(
        SecurePlayerPrefs::GetInt(QNTQuality::QUALITY_SETTING_PPREF_KEY, int(State().m_internalQualityLevel)));
}

} // namespace

std::string ToString(QNTQualityLevel a_Level) { return EnumName(a_Level); }

QNTQualityLevel QNTQuality::CurrentQualityLevel()
{
    if (State().m_QualityAdaption && State().m_QualityAdaption->m_finishedTesting) {
        Log::Message(fmt::format("[QUALITY] currentQuality level requested, but we have determined it via fps tests. "
                                 "Returning the chosen result: {}",
                                 QualitySettings::Current().name));
    } else {
        SetCurrentQualityLevel(ChooseLevelForDevice());
        // The flag must be set before the call, because ApplySettings asks for the current level
        // and so comes back into this function. The nested call finds the flag set and just
        // returns the level; otherwise the two would call each other without end.
        if (!std::exchange(State().m_IsPrepped, true))
            ApplySettings();
    }
    return StoredLevel();
}

void QNTQuality::SetCurrentQualityLevel(QNTQualityLevel a_Level)
{
    Log::Message("[QUALITY] qntquality.currentqualitylevel setter, setting level = " + ToString(a_Level));
    State().m_internalQualityLevel = a_Level;
    SecurePlayerPrefs::SetInt(QUALITY_SETTING_PPREF_KEY, int(a_Level));
    if (const Ref<PostQualitySetting> postEffects = Held(State().m_PostQualitySetting))
        postEffects->SetPostEffectsState(a_Level);
}

void QNTQuality::ApplySettings()
{
    Log::Message("current Tier = " + DeviceInfo::Get().graphicsTier);
    const auto start = std::chrono::steady_clock::now();
    Log::Message("Start Quality Selector");

    const int wanted = int(CurrentQualityLevel());
    // Checked before the clamp, whose upper bound would be -1, below the lower bound of 0, which
    // std::clamp does not allow.
    if (QualitySettings::Count() == 0) {
        Log::Error("We need at least one enabled quality setting. Unable to set it");
        return;
    }
    // With three engine settings, a wanted Ultra (3) becomes index 2 and is logged as an error;
    // the stored level stays 3.
    const int index = std::clamp(wanted, 0, QualitySettings::Count() - 1);
    if (index != wanted)
        Log::Error(wanted < 0 ? "Current quality level set to < 0??"
                              : "Current quality level set to > number of quality levels?");
    QualitySettings::SetLevel(index);

    if (const Ref<ShaderLODSettings> lods = State().m_ShaderLODSetings;
        lods && index < std::ssize(lods->m_ShaderQualityLOD)) {
        const int lod = lods->m_ShaderQualityLOD[index];
        Log::Message(fmt::format("Setting shader global LOD to level ({}) = lod value ({})", index, lod));
        Shader::SetGlobalMaximumLod(lod);
    }
    const auto elapsed = std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now() - start);
    // The engine's ToString is qualified because the one in QNT hides it, and a chrono duration
    // does not bring the engine's namespace into the lookup.
    Log::Message(fmt::format("End Quality Selector - QL({}) name({}). Took {}.", QualitySettings::CurrentIndex(),
                             QualitySettings::Current().name, engine::ToString(elapsed, true)));
}

void QNTQuality::IncreaseLevel()
{
    // The bound is checked on the held level, not on the engine's index. With four settings, level
    // 2 goes to 3, while level 3 stays, and then the engine's setting is not touched either.
    const int level = int(State().m_internalQualityLevel);
    Log::Message(fmt::format("[QUALITY] qntquality.increaseLevel called. current level = {}", level));
    if (level >= QualitySettings::Count() - 1) {
        Log::Message("[QUALITY] increaseLevel. But already at max, so doing nothing");
        return;
    }
    Log::Message("[QUALITY] increaselevel setting quality to " + ToString(QNTQualityLevel(level + 1)));
    SetCurrentQualityLevel(QNTQualityLevel(level + 1));
    QualitySettings::IncreaseLevel();
}

void QNTQuality::DecreaseLevel()
{
    const int level = int(State().m_internalQualityLevel);
    Log::Message(fmt::format("[QUALITY] qntquality.decreaseLevel called. current level = {}", level));
    if (level <= 0) {
        Log::Message("[QUALITY] decreaseLevel. But already at minimum, so doing nothing");
        return;
    }
    Log::Message("[QUALITY] decreaselevel setting quality to " + ToString(QNTQualityLevel(level - 1)));
    SetCurrentQualityLevel(QNTQualityLevel(level - 1));
    QualitySettings::DecreaseLevel();
}

bool QNTQuality::IsLowPerformanceDevice()
{
    return TestInterface({GraphicsInterface::OpenGLES2},
                         "[QUALITY] android device using gles2, so setting quality to low");
}

bool QNTQuality::IsStandardPerformanceDevice()
{
    return TestInterface({GraphicsInterface::OpenGLES2},
                         "[QUALITY] android device using gles2, so setting quality to standard");
}

bool QNTQuality::IsHighPerformanceDevice()
{
    return TestInterface({GraphicsInterface::OpenGLES3, GraphicsInterface::Vulkan},
                         "[QUALITY] android device using gles3 or vulkan, so setting quality to high");
}

bool QNTQuality::IsUltraHighPerformanceDevice()
{
    PrepareAttributes();
    return true;
}

void QNTQuality::OnStart()
{
    QualityState& state = State();
    state.m_internalQualityLevel = StoredLevel();
    Log::Message("[QUALITY] starting QNTQuality script, prefs internal quality level = " +
                 ToString(state.m_internalQualityLevel));
    // Only a component found just now is enabled. One already held may have finished and disabled
    // itself, and another start must not set it going again.
    if (!state.m_QualityAdaption && Held(state.m_QualityAdaption))
        state.m_QualityAdaption->SetEnabled(true);
    // Called for its effect, not its answer. The adaptation has to be held first, since its
    // m_finishedTesting decides whether the level loaded above is kept or replaced by the
    // device's.
    CurrentQualityLevel();
}

} // namespace QNT
