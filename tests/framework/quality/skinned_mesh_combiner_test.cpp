/*
 * Merges skinned figures into one mesh and checks the result, both for whole characters that keep
 * their own bones and for parts that hang on one main skeleton. The fixture builds two-bone
 * figures; the tests combine them into m_Output and look at pictures, bone lists, returned vertex
 * starts and logged errors. TakeErrors hands over the messages since its last call, so its place
 * between the steps matters.
 */
#include "framework/quality/skinned_mesh_combiner.h"

#include "tests/support/stage.h"

using namespace engine;
using QNT::SkinnedMeshCombiner;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace test {
namespace {

class CombinerTest : public Stage {
public:
    /// A card whose lower corners follow the bone "Low", and whose upper ones follow "High".
    SkinnedMeshRenderer& AddFigure(Vector3 a_Position = {}, float a_Roll = 0)
    {
        // Whether a corner lies above 0 doubles as its bone index: false is 0, the lower bone, and
        // true is 1.
        const auto mesh = MakeQuadMesh();
        for (const Vector3 corner : mesh->positions)
            mesh->boneWeights.push_back({.bones = {corner.y > 0}});
        // One entry per bone, in the order of SetBones below. The second takes away the offset of
        // "High", so that an unmoved figure keeps the shape of its mesh.
        mesh->bindPoses = {Matrix4{}, Matrix4::TRS(-Vector3::UP, {})};
        auto& figure = Spawn<SkinnedMeshRenderer>(mesh, m_Material);
        SceneObject& root = figure.GetObject();
        figure.SetBones({root.AddChild("Low").GetTransform(), root.AddChild("High", Vector3::UP).GetTransform()});
        root.GetTransform().SetPositionAndRotation(a_Position, Quaternion::Euler(0, 0, a_Roll));
        root.GetTransform().SetLocalScale(Vector3::ONE * 2);
        return figure;
    }

    std::shared_ptr<Material> m_Material = Material::Create("unlit");
    SkinnedMeshCombiner& m_Combiner = Spawn<SkinnedMeshCombiner>();
    SkinnedMeshRenderer& m_Output = Spawn<SkinnedMeshRenderer>();
};

TEST_F(CombinerTest, MergedCharactersTakeTheSamePosesInOneDraw)
{
    const std::vector figures{&AddFigure({-5, 0, 5}), &AddFigure({0, 1, 5}, 30), &AddFigure({5, -1, 5}, -70)};
    // Each quad has four vertices, so the figures start at 0, 4 and 8. No bones are shared, hence
    // 3 * 2 of them.
    EXPECT_THAT(m_Combiner.CombineMultipleCharacterMeshes(m_Output, figures, m_Material), ElementsAre(0, 4, 8));
    EXPECT_EQ(m_Output.Bones().size(), 6u);
    const auto atRest = DrawPicture(*this);

    // One figure is bent by a single bone and another moved as a whole, after the merge, so the
    // output must follow the live bones.
    figures[1]->Bones()[1]->Translate({1, 2, 0});
    figures[2]->GetTransform().Translate({2, 2, 0});
    m_Output.SetEnabled(false);
    const auto separate = DrawPicture(*this);
    const int separateDraws = Rendering::LastFrameStats().drawCalls;
    m_Output.SetEnabled(true);
    for (SkinnedMeshRenderer* figure : figures)
        figure->SetEnabled(false);

    EXPECT_LT(Difference(*DrawPicture(*this), *separate), 0.0005f);
    // Without this check, the comparison above would also pass if the moves had changed nothing.
    EXPECT_GT(Difference(*atRest, *separate), 0.01f);
    // Three draws have become one.
    EXPECT_EQ(Rendering::LastFrameStats().drawCalls, separateDraws - 2);
}

TEST_F(CombinerTest, ACharacterWithMoreBonesThanBindPosesIsRefused)
{
    auto &first = AddFigure(), &second = AddFigure();
    // Three bones stand against two bind poses. The whole merge is refused, although the first
    // figure is sound.
    second.SetBones({3, second.GetTransform()});
    EXPECT_TRUE(m_Combiner.CombineMultipleCharacterMeshes(m_Output, {&first, &second}, m_Material).empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[3] bones")));
    EXPECT_EQ(m_Output.GetMesh(), nullptr);
}

TEST_F(CombinerTest, PartsShareTheMainSkeleton)
{
    auto &main = AddFigure(), &part = AddFigure({9, 0, 0});
    EXPECT_FALSE(m_Combiner.CombineMeshes(m_Output, main, {&part}, true));
    EXPECT_TRUE(m_Combiner.MeshCombining());
    EXPECT_TRUE(m_Output.Bones().empty() && m_Output.GetMesh()->boneWeights.empty());
    // The part stands at x = 9, and its half width of 0.5 is doubled by the figure's scale: 9 + 1
    // = 10.
    EXPECT_EQ(m_Output.GetMesh()->GetBounds().max.x, 10);

    // Vertex 1 of the part is vertex 4 + 1 = 5 of the merged mesh. The main skeleton has bones 0
    // and 1, so -1 and 2 are reported, but the merge still goes through.
    part.GetMesh()->boneWeights[1].bones = {0, -1, 1, 2};
    EXPECT_EQ(m_Combiner.CombineMeshes(m_Output, main, {&part}, false), (std::vector{0, 4}));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Bad boneweight at vertex 5 value of -1", "Bad boneweight at vertex 5 value of 2"));
    EXPECT_EQ(m_Output.Bones(), main.Bones());
    EXPECT_FALSE(m_Combiner.MeshCombining() || m_Output.m_CastsShadows || m_Output.m_ReceivesShadows);

    part.GetMesh()->boneWeights.clear();
    EXPECT_FALSE(m_Combiner.CombineMeshes(m_Output, main, {&part}, false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boneweight array was a different length")));
}

TEST_F(CombinerTest, ColourIsBakedOnlyIntoAMeshThatHasColours)
{
    Mesh& mesh = *AddFigure().GetMesh();
    mesh.colors.clear();
    SkinnedMeshCombiner::BakeColourIntoVertices(nullptr, Color::WHITE);
    SkinnedMeshCombiner::BakeColourIntoVertices(&mesh, Color::WHITE);
    EXPECT_TRUE(mesh.colors.empty());

    // One colour for four vertices: the list is filled up to the vertex count, and black is
    // replaced, not multiplied.
    mesh.colors = {Color::BLACK};
    SkinnedMeshCombiner::BakeColourIntoVertices(&mesh, Color::WHITE);
    EXPECT_EQ(mesh.colors, std::vector(mesh.VertexCount(), Color::WHITE));
}

TEST_F(CombinerTest, BonesAreMappedByName)
{
    auto& figure = AddFigure();
    m_Combiner.AnalyseSkinMeshes(figure.GetObject());
    EXPECT_EQ(m_Combiner.RemapBone("High"), 1);
    EXPECT_EQ(m_Combiner.RemapBone("Tail"), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not remap bone: Tail"));

    // Two bones of one name would make the lookup ambiguous, so the analysis throws.
    figure.Bones()[1]->GetObject().SetName("Low");
    EXPECT_THROW(m_Combiner.AnalyseSkinMeshes(figure.GetObject()), std::invalid_argument);
}

} // namespace
} // namespace test
