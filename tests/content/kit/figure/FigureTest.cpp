/*
 * Builds figures from descriptions of people and checks their meshes, triangle counts, faces and
 * poses. `Posed` skins an outfit's vertices with the skeleton's present matrices, and `Layers`
 * submits a face to a draw list and reads its overlays back. The tests that turn joints or change
 * hands call `Follow` on the body before `Posed`, so that the change is in what they measure.
 */
#include "content/kit/figure/Figure.h"

#include <atomic>

#include "content/cast/Cast.h"
#include "content/cast/Roster.h"
#include "content/kit/figure/Catalogue.h"
#include "engine/base/Parallel.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

class FigureTest : public EngineTest {
 protected:
  Figure Make(const Person& person) { return BuildFigure(engine.ActiveScene().Root(), person); }

  static const Mesh& MeshOf(const Object& part) { return part.Get<MeshRenderer>().mesh; }

  static int Triangles(const Figure& figure, Detail detail) {
    // Hidden parts are counted as well, so a part that is switched off still uses up budget.
    const auto parts = figure.root->FindAllInChildren<MeshRenderer>(Search::IncludeHidden);
    // Atomic because parts are counted on several threads at once.
    std::atomic<int> count = 0;
    ParallelFor(int(parts.size()), [&](int part) {
      if (parts[part]->mesh) count += int(parts[part]->mesh.Data(detail).indices.size() / 3);
    });
    return count;
  }

  /// Where the vertices of the outfit's `slot` are in the present pose.
  static std::vector<Vec3> Posed(const Figure& figure, int slot) {
    const auto& outfit = figure.outfit->Get<MeshRenderer>();
    std::vector<Vec3> points;
    for (const Vertex& vertex : outfit.mesh.Data().vertices) {
      // Each vertex hangs on two joints. It is placed by each in turn and the two places are
      // blended, so a `jointBlend` of 0 gives the first joint's place and 1 the second's.
      const auto by = [&](int joint) { return Vec3(outfit.skeleton->SkinMatrix(joint) * Vec4(vertex.position, 1)); };
      if (vertex.slot == slot) points.push_back(Lerp(by(vertex.joints[0]), by(vertex.joints[1]), vertex.jointBlend));
    }
    return points;
  }

  // The expression stays on the figure afterwards. The list is new on each call, so its first mesh
  // comes from this face.
  static std::array<Overlay, 3> Layers(const Figure& figure, const Expression& expression) {
    DrawList list;
    figure.face->SetExpression(expression);
    figure.face->Submit(list);
    return list.meshes.at(0).materials[0].overlays;
  }
};

TEST_F(FigureTest, EverythingWornMeshesSoundlyAtBothLevels) {
  const Figure figure = Make({.build = Build::Curvy});
  // Parts are all added on this thread; the parallel loop afterwards only looks at them and their
  // meshes.
  std::vector<Object*> parts;
  for (int style = 1; style < int(HairStyleNames().size()); ++style)
    parts.push_back(&AddHair(figure, {HairStyle(style)}));
  for (int garment = 0; garment < int(Garments().size()); ++garment)
    parts.push_back(&AddOutfit(figure, {Garment(garment)}));
  for (int item = 0; item < int(Items().size()); ++item) parts.push_back(&AddAccessory(figure, {Item(item)}));
  // Two jobs for each part, one per level of detail: job 7 is part 3 at level 1.
  ParallelFor(int(parts.size()) * 2, [&](int job) {
    const auto& renderer = parts[job / 2]->Get<MeshRenderer>();
    const auto& vertices = renderer.mesh.Data(Detail(job % 2)).vertices;
    // The slot must have a material and the joints must exist, as both are used as indices. A
    // position or normal that is not a number fails as well, since comparing it gives false.
    const auto sound = [&](const Vertex& vertex) {
      return glm::length(vertex.position) < 4 && std::abs(glm::length(vertex.normal) - 1) < 0.01f &&
             vertex.slot < renderer.materials.size() && std::max(vertex.joints[0], vertex.joints[1]) < bone::kCount;
    };
    EXPECT_TRUE(!vertices.empty() && std::all_of(vertices.begin(), vertices.end(), sound)) << parts[job / 2]->name;
  });
}

TEST_F(FigureTest, TheCastKeepsToItsTriangleBudgets) {
  std::vector<Person> people = cast::Everyone();
  for (const CoupleProfile& couple : cast::Roster())
    people.insert(people.end(), {couple.man.person, couple.woman.person});
  for (const Person& person : people) {
    // Any one of these raises the limit from 13000 to 16000; having two raises it no further.
    const bool adorned =
        person.held == Held::Bouquet || person.accessories.size() > 1 || person.outfit.garment == Garment::TieredGown;
    EXPECT_LE(Triangles(Make(person), Detail::Fine), adorned ? 16000 : 13000) << person.name;
  }
  for (int number = 0; number < 14; ++number)
    EXPECT_LE(Triangles(Make(cast::Guest(number)), Detail::Coarse), 2600) << number;
}

TEST_F(FigureTest, ShapesAreSharedAcrossColoursButNotAcrossBuildsOrHats) {
  const Figure plain = Make({}),
               dyed = Make({.skin = skin::kDeep, .hair = {.color = hair::kPink}, .outfit = {.fabric = 0x112233}});
  EXPECT_EQ(MeshOf(*plain.outfit), MeshOf(*dyed.outfit));
  EXPECT_EQ(MeshOf(*plain.hair), MeshOf(*dyed.hair));
  // The colour sits in the material and not in the mesh, which is why figures in different colours
  // can share a mesh.
  EXPECT_EQ(dyed.outfit->Get<MeshRenderer>().materials[1].color, Color(0x112233));

  const Figure other = Make({.build = Build::Stout, .accessories = {{Item::TopHat}}});
  EXPECT_NE(MeshOf(*plain.outfit), MeshOf(*other.outfit));
  EXPECT_NE(MeshOf(*plain.hair), MeshOf(*other.hair));
}

TEST_F(FigureTest, AnExpressionSwapsOnlyTheLayersThatShowIt) {
  const Figure figure = Make({});
  const auto calm = Layers(figure, {});
  const auto changed = [&](const Expression& expression) {
    const auto layers = Layers(figure, expression);
    std::string names;
    for (int layer = 0; layer < 3; ++layer) {
      // Letters follow layers 0, 1 and 2, so "CM" means that the first and last differ from the
      // calm face and the middle one does not.
      if (layers[layer].texture.Texels() != calm[layer].texture.Texels()) names += "CEM"[layer];
    }
    return names;
  };
  EXPECT_EQ(changed({.lid = 1}), "E");
  EXPECT_EQ(changed({.gaze = {-1, 0}}), "E");
  EXPECT_EQ(changed({.browTilt = -0.09f}), "C");
  EXPECT_EQ(changed({.blush = 1, .mouth = Mouth::Ah}), "CM");
  // Changes this slight give the very layers of the calm face.
  EXPECT_EQ(Layers(figure, {.lid = 0.02f, .gaze = {0.1f, 0}}), calm);
  // The layer that answers to lid and gaze also depends on the colour of the iris.
  EXPECT_NE(Layers(Make({.face = {.iris = 0x00FF00}}), {})[1], calm[1]);
}

TEST_F(FigureTest, AGownLiesOverTheKneesWhenSeated) {
  const Figure bride = Make(cast::Bride());
  // The two turns cancel out, so the thighs swing out while the shins keep the direction they have
  // when standing.
  for (Side side : {Side::Left, Side::Right}) {
    bride.At(OnSide(Joint::LegL, side)).SetLocalEuler({-90, 0, 0});
    bride.At(OnSide(Joint::KneeL, side)).SetLocalEuler({90, 0, 0});
  }
  bride.body->Follow();
  const Vec3 knee = bride.At(Joint::KneeR).Position();
  float lowest = 1, furthest = 0;
  for (const Vec3& point : Posed(bride, kFabric)) {
    lowest = std::min(lowest, point.y);
    furthest = std::max(furthest, point.z);
  }
  // The cloth must reach past the knee, and its lowest point must come down to the floor, which
  // lies one ankle height below the foot joint.
  EXPECT_GT(furthest, knee.z + 0.05f);
  EXPECT_NEAR(lowest, bride.At(Joint::FootR).Position().y - Rig::kAnkleHeight, 0.06f);
}

TEST_F(FigureTest, FingersCloseTowardThePalm) {
  const Figure figure = Make({});
  figure.root->Hide();
  const auto reach = [&](HandShape shape) {
    for (Side side : {Side::Left, Side::Right}) figure.body->SetHand(side, shape);
    figure.body->Follow();
    Vec2 most(1);  // How low, and how near the thigh.
    for (const Vec3& point : Posed(figure, kSkin)) {
      // The minimum is taken per component, so the lowest height and the least distance from the
      // middle may come from different points.
      if (point.y < 0.8f) most = glm::min(most, Vec2(point.y, std::abs(point.x)));
    }
    return most;
  };
  const Vec2 open = reach(HandShape::Open), fist = reach(HandShape::Fist);
  // A fist draws the fingertips up and inward. Pointing keeps a finger straight, so its lowest
  // point stays near that of the open hand.
  EXPECT_GT(fist.x, open.x + 0.025f);
  EXPECT_LT(fist.y, open.y);
  EXPECT_NEAR(reach(HandShape::Point).x, open.x, 0.015f);
}

}  // namespace
}  // namespace vow
