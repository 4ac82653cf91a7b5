/*
 * Turns a profile's optional effects on or off to suit a quality level. SetPostEffectsState looks
 * up the volume on its own object and edits that volume's profile in place; one helper per
 * direction then passes five effects through Switch, which writes the flag and logs. Colour
 * grading is handled apart because its threshold is one level lower. A level below Medium leaves
 * all six off, Medium turns on colour grading alone, and High or above turns on all six, as far as
 * the profile has them.
 */
#include "framework/quality/post_quality_setting.h"

#include "engine/render/post_process.h"

namespace QNT {

using namespace engine;

namespace {

/// What the log says when an effect is missing from the profile, and when it is switched.
struct SwitchTexts {
    std::string_view missing;
    std::string_view switched;
};

// The exchange writes the flag on each call and hands back the old value, so a repeated call with
// the same level logs no switching. An effect that the profile lacks is reported and not created.
template <class TEffect> void Switch(std::optional<TEffect>& a_Effect, bool a_On, SwitchTexts a_Texts)
{
    if (!a_Effect)
        Log::Message(a_Texts.missing);
    else if (std::exchange(a_Effect->active, a_On) != a_On && !a_Texts.switched.empty())
        Log::Message(a_Texts.switched);
}

void SwitchCostlyEffectsOff(PostProcessProfile& a_Profile)
{
    Log::Message("[QUALITY] quality level is < high, trying to disable bloom & ao, & lens distort, & vignette, & "
                 "chormaticaberration");
    Switch(a_Profile.bloom, false, {"[QUALITY] bloom = null, so no deactivating", "[QUALITY] deactivating  bloom"});
    Switch(a_Profile.ambientOcclusion, false, {"[QUALITY] ao = null, so no deactivating", "[QUALITY] deactivating AO"});
    Switch(a_Profile.lensDistortion, false,
           {"[QUALITY] lensdistortion = null, so no deactivating", "[QUALITY] deactivating LensDistortion"});
    Switch(a_Profile.vignette, false,
           {"[QUALITY] vignette = null, so no deactivating", "[QUALITY] deactivating  vignette"});
    Switch(a_Profile.chromaticAberration, false,
           {"[QUALITY] chromaticAberration = null, so no deactivating", "[QUALITY] deactivating  chromaticaberration"});
}

void SwitchCostlyEffectsOn(PostProcessProfile& a_Profile)
{
    Log::Message("[QUALITY] quality level is >= high, ensuring bloom & ao, & lensDistortion, & Vignette, & "
                 "ChormaticAberration are activated");
    Switch(a_Profile.bloom, true, {"[QUALITY] bloom = null, so no activating", "[QUALITY] activating  bloom"});
    Switch(a_Profile.ambientOcclusion, true, {"[QUALITY] ao = null, so no activating", "[QUALITY] activating AO"});
    Switch(a_Profile.lensDistortion, true,
           {"[QUALITY] lensDistortion = null, so no activating", "[QUALITY] activating  LensDistortion"});
    // The second text is left out and so is empty, which makes Switch turn the vignette on without
    // a log line.
    Switch(a_Profile.vignette, true, {"[QUALITY] vignette = null, so no activating"});
    Switch(a_Profile.chromaticAberration, true,
           {"[QUALITY] chromaticAberration = null, so no activating", "[QUALITY] activating  chromaticAberration"});
}

} // namespace

void PostQualitySetting::SetPostEffectsState(QNTQualityLevel a_qualityLevel)
{
    Log::Message("running PostQualitySettings script.");
    auto* volume = GetComponent<PostProcessVolume>();
    if (!volume) {
        Log::Error("post effects quality settings cant find a postprocessvolume to set", this);
        return;
    }
    Log::Message("[QUALITY] continuing qual = " + ToString(a_qualityLevel));

    PostProcessProfile& profile = volume->m_Profile;
    // The comparison relies on the enum running upwards: Ultra is 3 and High is 2, so Ultra counts
    // as high.
    const bool high = a_qualityLevel >= QNTQualityLevel::High;
    if (high)
        SwitchCostlyEffectsOn(profile);
    else
        SwitchCostlyEffectsOff(profile);

    if (a_qualityLevel >= QNTQualityLevel::Medium)
        Switch(profile.colorGrading, true,
               {"[QUALITY] colorgrading = null, so no activating",
                high ? "[QUALITY] activating colorgrading" : "[QUALITY] activating color grading"});
    else
        Switch(profile.colorGrading, false,
               {"[QUALITY] colorgrading = null, so no deactivating", "[QUALITY] deactivating color grading"});
}

} // namespace QNT
