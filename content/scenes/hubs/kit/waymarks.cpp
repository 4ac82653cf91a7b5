#include "content/scenes/hubs/kit/waymarks.h"

#include "content/scenes/hubs/kit/hub.h"
#include "content/ui/widgets.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/shell/ui/frame_edge.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace engine;

namespace content {
namespace {

constexpr Vector2 TAG_SIZE{132, 78};
constexpr float FADE_RATE = 5;

/// At the left (0) or the right (1) edge, over the sea and below where the markers hang, so that a marker coming
/// into view at an edge does not meet the tag there.
Placement PlacementAt(float a_Side)
{
    constexpr float HEIGHT = 0.47f;
    const float inward = a_Side > 0 ? -theme::SCREEN_MARGIN : theme::SCREEN_MARGIN;
    return {{a_Side, HEIGHT}, {a_Side, HEIGHT}, {a_Side, 0.5f}, {inward, 0}, TAG_SIZE + Vector2{30, 0}};
}

/// The marker's bounds on the screen, in pixels.
Rect MarkerOnScreen(const Camera& a_Camera, const Vector3& a_Place)
{
    Bounds bounds;
    for (const Vector2 corner : {Vector2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        bounds.Include(a_Camera.WorldToScreenPoint(a_Place + ToVector3(Scale(corner, MARKER_SIZE / 2))));
    return Rect::FromCorners(bounds.min.XY(), bounds.max.XY());
}

struct Waymark {
    Vector3 place;
    std::shared_ptr<Sprite> picture;
    bool isDone = false;
    bool isKnown = true;
};

/// One side's tag: it fades out before it changes to another pastime.
struct Tag {
    CanvasGroup* group = nullptr;
    Image* picture = nullptr;
    SceneObject* seal = nullptr;
    std::optional<size_t> shown;
};

class Waymarks : public Component {
public:
    void Add(Waymark a_Mark) { m_Marks.push_back(std::move(a_Mark)); }

    void Build()
    {
        for (const float side : {0.0f, 1.0f})
            m_Tags.push_back(AddTag(side));
    }

private:
    Tag AddTag(float a_Side)
    {
        const bool isRight = a_Side > 0;
        SceneObject& tag = AddRectangle(GetObject(), isRight ? "Ahead" : "Behind", PlacementAt(a_Side));
        auto& group = tag.AddComponent<CanvasGroup>();
        group.SetAlpha(0);
        group.SetBlocksRaycasts(false);

        const Vector2 outer{isRight ? 1.0f : 0.0f, 0.5f}, inner{isRight ? 0.0f : 1.0f, 0.5f};
        SceneObject& face = AddShape(tag, "Face", Placement::At(inner, {}, TAG_SIZE), theme::PAPER, 16).GetObject();
        Image& picture = AddPicture(face, nullptr, Placement::Fill(6));
        picture.m_CornerRadius = 11;
        SceneObject& seal =
            AddShape(face, "Played", Placement::At(Anchor::TOP_LEFT, {-10, 10}, {34, 34}), theme::CORAL, 17)
                .GetObject();
        AddIcon(seal, Icon::Tick, Placement::Fill(6), theme::PAPER);

        SceneObject& arrow = AddShape(tag, "Arrow", Placement::At(outer, {}, {40, 40}), theme::CORAL, 20).GetObject();
        AddIcon(arrow, isRight ? Icon::Next : Icon::Previous, Placement::Fill(7), theme::PAPER);
        return {&group, &picture, &seal, std::nullopt};
    }

    void OnLateFrame() override
    {
        const Camera* camera = Camera::Main();
        if (camera == nullptr)
            return;

        // The nearest pastime at or beyond each edge, where its own marker is cut off: ahead of the boy any, behind him
        // only one still to play.
        std::optional<size_t> nearest[2];
        float distance[2] = {};
        for (size_t i = 0; i < m_Marks.size(); ++i) {
            // Read as every pointer to something out of view reads it, so that one behind the camera has a side too.
            const Vector2 way = Corvel::WayFromMiddleOfView(*camera, m_Marks[i].place);
            // Out once the edge cuts its marker, which has faded away by then, so that the marker and its tag are
            // never seen side by side.
            const bool isOut = MarkerInsideTheView(*camera, m_Marks[i].place) < 0;
            const bool isAhead = isOut && way.x > 0, isBehind = isOut && way.x < 0;
            if (!isAhead && !(isBehind && m_Marks[i].isKnown && !m_Marks[i].isDone))
                continue;
            const int side = isAhead ? 1 : 0;
            const float beyond = std::abs(way.x) - 0.5f;
            if (!nearest[side] || beyond < distance[side]) {
                nearest[side] = i;
                distance[side] = beyond;
            }
        }

        // A marker in view that hangs where a tag would stand is the nearer pastime: the tag waits until it has gone.
        for (int side = 0; side < 2; ++side) {
            const Rect stand = RectTransform::Of(m_Tags[size_t(side)].group->GetObject()).ScreenRect();
            for (const Waymark& mark : m_Marks) {
                if (nearest[side] && MarkerInsideTheView(*camera, mark.place) >= 0 &&
                    MarkerOnScreen(*camera, mark.place).Overlaps(stand))
                    nearest[side].reset();
            }
        }

        for (int side = 0; side < 2; ++side) {
            Tag& tag = m_Tags[size_t(side)];
            const bool isWanted = tag.shown == nearest[side] && tag.shown.has_value();
            const float step = FADE_RATE * Time::UnscaledDelta();
            tag.group->SetAlpha(tag.group->Alpha() + (isWanted ? step : -step));
            if (!isWanted && tag.group->Alpha() <= 0 && (tag.shown = nearest[side])) {
                tag.picture->SetSprite(m_Marks[*tag.shown].picture);
                tag.seal->SetActive(m_Marks[*tag.shown].isDone);
            }
        }
    }

    std::vector<Waymark> m_Marks;
    std::vector<Tag> m_Tags;
};

} // namespace

float MarkerInsideTheView(const Camera& a_Camera, const Vector3& a_Place)
{
    const Vector3 left = a_Camera.WorldToViewportPoint(a_Place - Vector3::RIGHT * (MARKER_SIZE.x / 2));
    const Vector3 right = a_Camera.WorldToViewportPoint(a_Place + Vector3::RIGHT * (MARKER_SIZE.x / 2));
    if (left.z <= 0 || right.z <= 0 || !std::isfinite(left.x) || !std::isfinite(right.x))
        return -1;
    return std::min(std::min(left.x, right.x), 1 - std::max(left.x, right.x));
}

void AddWaymark(const Hub& a_Hub, const Vector3& a_Place, std::shared_ptr<Sprite> a_Picture, bool a_IsDone,
                bool a_IsKnown)
{
    Waymarks* waymarks = a_Hub.controls->GetComponent<Waymarks>();
    if (waymarks == nullptr) {
        waymarks = &a_Hub.controls->AddComponent<Waymarks>();
        waymarks->Build();
    }
    waymarks->Add({a_Place, std::move(a_Picture), a_IsDone, a_IsKnown});
}

} // namespace content
