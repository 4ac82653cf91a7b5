#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/math/shapes.h"

namespace engine {

class SceneObject;
class Texture;

/// The bone matrices of one character in every frame of its clips, as a texture.
class BakedAnimation {
public:
    static constexpr float FRAMES_PER_SECOND = 30;

    /// Plays the clips on a character, which is good for nothing afterwards. Throws std::invalid_argument
    /// unless there is a clip, and the character has an animator and a skinned renderer with bones.
    BakedAnimation(SceneObject& a_Character, const std::vector<ClipPtr>& a_Clips);

    /// A line for each frame, with the top three rows of each bone's matrix in the character's space.
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }

    /// Around every pose, in the character's space.
    const Bounds& GetBounds() const { return m_Bounds; }

    /// The line that shows a clip at a fraction of its length.
    int LineOf(std::size_t a_Clip, float a_Phase) const;

private:
    std::shared_ptr<Texture> m_Texture;
    std::vector<int> m_FirstLines{0}; ///< Of each clip, and then the number of lines.
    Bounds m_Bounds;
};

} // namespace engine
