#pragma once

namespace Corvel {
class AboutScreen;
class AudioVolumeMixer;
} // namespace Corvel

namespace content {

/// Fills an about screen with its tabs, the settings and the four pages of text.
void FillAboutScreen(Corvel::AboutScreen& a_Screen, Corvel::AudioVolumeMixer& a_Mixer);

} // namespace content
