/*
 * Sets a boat on the stage beside a cheats panel whose rows read and change the boat's fields.
 * When it starts, the component gives the panel a getter and a setter for each setting; every
 * frame it writes the fields to its transform. The fields are the only link between the two, so a
 * setter need do no more than store a value.
 */
#include "content/scenery/props/boats.h"
#include "content/scenes/dev/tools/cheats_panel.h"
#include "content/scenes/dev/tools/dev_stage.h"
#include "content/scenes/dev/tools/dev_tools.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "framework/dev_tools/cheats/qnt_cheats_canvas.h"

using namespace engine;
using QNT::Cheats::qntCheatsCanvas;

namespace content {
namespace {

/// Turns its object, and offers its settings on the panel.
class TunableBoat : public Component {
public:
    explicit TunableBoat(qntCheatsCanvas& a_Panel) : m_Panel(a_Panel) {}

private:
    template <class T> static auto Get(const T& a_Value)
    {
        // Both helpers capture the field by reference, so a row shows and changes the live value.
        // The component has to outlive the calls to them.
        return [&a_Value] { return a_Value; };
    }
    template <class T> static auto Set(T& a_Value)
    {
        return [&a_Value](T a_New) { a_Value = a_New; };
    }

    void OnStart() override
    {
        m_Panel->AddLabel("The boat");
        m_Panel->AddStringField("Name", Get(m_Name), Set(m_Name));
        m_Panel->AddToggle("Turning", Get(m_Turning), Set(m_Turning));
        m_Panel->AddIntField("Degrees a second", Get(m_TurnSpeed), Set(m_TurnSpeed));
        m_Panel->AddFloatField("Lift", Get(m_Lift), Set(m_Lift));
        m_Panel->AddIntSlider("Heel", Get(m_Heel), Set(m_Heel), -30, 30);
        m_Panel->AddFloatSlider("Size", Get(m_Size), Set(m_Size), 0.25f, 1.5f);
        m_Panel->AddSpace();
        m_Panel->AddButton("Turn her about", [this] { m_Heading += 180; });

        // These two rows name a tab of their own. The game time has no setter, as it is only there
        // to be read.
        m_Panel->AddFloatSlider("Time scale", &Time::Scale, &Time::SetScale, 0, 4, "Time");
        m_Panel->AddFloatField("Game time", &Time::Now, nullptr, "Time");
        m_Panel->UpdateTab();
    }

    void OnFrame() override
    {
        if (m_Turning)
            m_Heading = Repeat(m_Heading + m_TurnSpeed * Time::Delta(), 360);
        // The position is local and overwritten each frame, so the boat is moved by placing its
        // parent, the mooring.
        GetTransform().SetLocalPosition(Vector3::UP * m_Lift);
        GetTransform().SetLocalEulerAngles({0, m_Heading, float(m_Heel)});
        GetTransform().SetLocalScale(Vector3::ONE * m_Size);
    }

    Ref<qntCheatsCanvas> m_Panel;
    std::string m_Name = "Dorrimund's boat";
    bool m_Turning = true;
    int m_TurnSpeed = 20;
    float m_Lift = 0.25f;
    int m_Heel = 0;
    float m_Size = 0.75f;
    float m_Heading = 60;
};

} // namespace

void BuildDevCheats(SceneBuilder& a_Scene)
{
    AddDevStage(a_Scene, {.position = {0, 2.6f, -7}});
    // The panel comes first because the boat's component takes it in its constructor.
    auto& panel = a_Scene.Add(CheatsPanelTemplate()).RequireComponent<qntCheatsCanvas>();
    SceneObject& boat = a_Scene.Add("Mooring", {2.6f, STAGE_HEIGHT, 1}).AddChild("Boat");
    boat.AddComponent<MeshRenderer>(SailingBoat().ToMesh());
    boat.AddComponent<TunableBoat>(panel);
}

} // namespace content
