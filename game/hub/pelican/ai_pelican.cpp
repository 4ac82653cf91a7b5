#include "game/hub/pelican/ai_pelican.h"

#include "game/hub/pelican/pelican_tasks.h"

using namespace engine;

namespace Corvel {

void AI_Pelican::OnStart() { m_startingTask->DoTask(*this, nullptr); }

void PelicanAnimationAdjuster::Shift(Vector3 a_Offset)
{
    // As a scene is unloaded the target may go first.
    if (m_TargetTransform)
        m_TargetTransform->SetLocalPosition(m_TargetTransform->LocalPosition() + a_Offset);
}

} // namespace Corvel
