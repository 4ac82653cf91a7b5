/*
 * Walks all enabled volumes without stopping early, so the last one whose object's layer is in the
 * mask wins.
 */
#include "engine/render/post_process.h"

namespace engine {

const PostProcessProfile* PostProcessLayer::FindProfile() const
{
    const PostProcessProfile* profile = nullptr;
    for (const PostProcessVolume* volume : PostProcessVolume::AllEnabled()) {
        if (m_VolumeLayer & MaskOf(volume->GetObject().Layer()))
            profile = &volume->m_Profile;
    }
    return profile;
}

} // namespace engine
