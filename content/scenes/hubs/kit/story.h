#pragma once

#include "content/scenes/hubs/kit/hub.h"

namespace engine {
class Text;
}

namespace Corvel {
class DismissableWorldSpaceText;
}

namespace content {

struct Passage {
    /// Dissolves the words in and brings the bars.
    engine::Delegate<void()> show;
    Corvel::DismissableWorldSpaceText& text;
    engine::Text& words;
};

/// Hidden words in the sky of a shot, in pale letters if that is dark. Dismissing dissolves them.
Passage AddPassage(engine::SceneObject& a_Shot, const std::string& a_Term, Corvel::CinematicBars& a_Bars,
                   bool a_IsDark);

/// When a passage on the trail comes up and when it is dismissed, so that the scene can act out its words.
struct StoryBeat {
    engine::Event<>& onShown;
    engine::Event<>& onDismissed;
    /// Inactive once the passage has been read, or the boy has come back to the hub beyond it.
    engine::SceneObject& zone;
};

/// Passages that stop the boy the first time that he comes to each x, and not again when he comes back from a pastime.
/// Their terms are `a_TermPrefix` and a number from 1. Keep them clear of hotspots, since the same key dismisses the
/// one and enters the other.
std::vector<StoryBeat> AddStory(const Hub& a_Hub, std::string_view a_TermPrefix, const std::vector<float>& a_Places);

} // namespace content
