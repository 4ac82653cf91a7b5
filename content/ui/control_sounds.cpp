/*
 * Plays the short sounds of the interface through one shared audio source. PlayInterfaceSound
 * makes the source the first time it is needed and uses it again afterwards, and ControlSounds
 * calls it when a control is selected.
 */
#include "content/ui/control_sounds.h"

#include "engine/core/per_run.h"
#include "game/hub/audio/audio_volume_mixer.h"

using namespace engine;

namespace content {
namespace {

// Holds the shared source between calls. It is reached through PerRun and starts out empty.
struct InterfaceSpeaker {
    Ref<AudioSource> source;
};

} // namespace

void PlayInterfaceSound(Effect a_Effect)
{
    // This has to be a reference: with a copy, the new source would be lost on return and every
    // sound would create another scene object.
    Ref<AudioSource>& source = PerRun<InterfaceSpeaker>().source;
    // True on the first sound, and again if the reference has since become empty, so callers need
    // no set-up step.
    if (!source) {
        source = SceneObject::Create("Interface sounds").AddComponent<AudioSource>();
        source->GetObject().SetHideFlags(HideFlags::HideAndDontSave);
    }
    // Read for each sound, not just when the source is made, so a change to the effects volume is
    // heard from the next sound on.
    source->m_Volume = Corvel::AudioVolumeMixer::SFXVolume();
    source->PlayOneShot(EffectClip(a_Effect));
}

void ControlSounds::OnSelect()
{
    // A control that does not accept input stays silent when the selection lands on it.
    if (RequireComponent<Selectable>().AcceptsInput())
        PlayInterfaceSound(Effect::UiMove);
}

} // namespace content
