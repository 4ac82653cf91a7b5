/*
 * Walks each leg of the path in strides and adds right and left prints by turns to the batch, on
 * the ground and half the gauge to their side.
 */
#include "content/scenery/tracks.h"

using namespace engine;

namespace content {

void AddTrack(const Shore& a_Shore, SceneryBatch& a_Batch, const Track& a_Track,
              const std::function<Shape(bool a_IsLeft)>& a_Print)
{
    const std::array prints{a_Print(false).ToMesh(), a_Print(true).ToMesh()};
    bool isLeft = false;
    for (std::size_t leg = 1; leg < a_Track.path.size(); ++leg) {
        const Vector2 from = a_Track.path[leg - 1], way = a_Track.path[leg] - from;
        const Vector2 along = way.Normalised(), right{along.y, -along.x};
        const float heading = std::atan2(along.x, along.y) * RAD_TO_DEG;
        // The foot carries over from leg to leg, but the distance starts afresh: a leg of 1 at a
        // stride of 0.3 gets prints at 0, 0.3, 0.6 and 0.9. The stride must be above 0, or the
        // loop would not end.
        for (float walked = 0; walked < way.Length(); walked += a_Track.stride, isLeft = !isLeft) {
            const float side = isLeft ? -1.0f : 1.0f;
            const Vector2 place = from + along * walked + right * (side * a_Track.gauge / 2);
            a_Batch.Add(*prints[isLeft], {a_Shore.OnGround(place.x, place.y), heading + side * a_Track.splay},
                        Stuff::Litter);
        }
    }
}

} // namespace content
