/*
 * Checks the hall as plain geometry and objects, without playing the game. One test runs straight
 * lines along the couples' ways and looks for any visible triangle that cuts them, and the other
 * changes the wall style and the wall material in turn and expects each to follow the other.
 */
#include "content/sets/hall/HallSet.h"

#include "support/EngineTest.h"

namespace vow {
namespace {

class HallSetTest : public EngineTest {
 protected:
  /// Calls `visit(object, a, b, c)` for every triangle on show, in the world.
  template <class Visitor>
  void EachTriangle(Visitor visit) {
    for (const MeshRenderer* renderer : set.root->FindAllInChildren<MeshRenderer>()) {
      const MeshData& mesh = renderer->mesh.Data();
      const Object& object = renderer->GetObject();
      // Follows an index to its vertex and moves that into the world, so objects placed and turned
      // differently can be compared with one line. Indices come in threes, one triangle each.
      const auto corner = [&](size_t i) { return object.ToWorld(mesh.vertices[mesh.indices[i]].position); };
      for (size_t i = 0; i < mesh.indices.size(); i += 3) visit(object, corner(i), corner(i + 1), corner(i + 2));
    }
  }

  HallSet set = BuildHallSet(Add());
};

// The segment crosses when its ends lie on different sides of the triangle's plane and its line
// passes all three edges with the same turn. For a(-1,-1,0), b(1,-1,0), c(0,1,0) and a segment
// from (0,0,-1) to (0,0,1), the ends give false and true and the three turns are all true, so it
// crosses.
bool Crosses(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
  const auto side = [](Vec3 p, Vec3 q, Vec3 r, Vec3 s) { return glm::dot(glm::cross(q - p, r - p), s - p) > 0; };
  const bool turn = side(from, to, a, b);
  return side(a, b, c, from) != side(a, b, c, to) && side(from, to, b, c) == turn && side(from, to, c, a) == turn;
}

TEST_F(HallSetTest, NothingStandsInACouplesWayWhateverIsBought) {
  // The leaves are slid aside first, since closed doors would stand across the ways to the exits.
  for (const HallDoor& door : {set.leftDoor, set.rightDoor}) door.leaf->PlaceAt(*door.slidOpen);
  std::vector<std::pair<Vec3, Vec3>> walks;
  // Four heights by five offsets, each with one line to the entrance and two to the exits, give 60
  // lines that together fill the space a couple takes up.
  for (const float height : {0.2f, 0.7f, 1.2f, 1.7f}) {
    for (const float side : {-0.6f, -0.3f, 0.05f, 0.3f, 0.6f}) {
      walks.emplace_back(Vec3(side, height, 0), set.spots.entrance->ToWorld({-side, height, 0}));
      for (const Ref<Object>& exit : {set.spots.leftExit, set.spots.rightExit}) {
        walks.emplace_back(Vec3(0, height, side), exit->Position() + Vec3(0, height, side));
      }
    }
  }

  for (int style = 0; style < kHallStyleCount; ++style) {
    // The remainder keeps the trim index in range when there are more styles than trims.
    for (const HallLooks& looks : {set.lecterns, set.chairs, set.walls}) looks.Show(style, style % kHallTrimCount);
    std::string obstacle;
    EachTriangle([&](const Object& object, Vec3 a, Vec3 b, Vec3 c) {
      for (const auto& [from, to] : walks) {
        if (Crosses(from, to, a, b, c)) obstacle = object.name;
      }
    });
    EXPECT_EQ(obstacle, "");
  }
}

TEST_F(HallSetTest, TheWallStyleAndItsMaterialFollowEachOther) {
  const auto shown = [&] {
    std::vector<int> styles;
    for (int i = 0; i < kHallStyleCount; ++i) {
      if (set.walls.styles[i]->IsShown()) styles.push_back(i);
    }
    return styles;
  };
  Frames(1);  // For the saved style to be put on.
  // A reference into the surface's own list: writing to it repaints the wall, and reading it later
  // shows what the wall wears by then.
  Material& worn = set.wallSurfaces[0]->materials[0];

  worn = set.wallMaterials[3];
  Frames(2);
  EXPECT_THAT(shown(), testing::ElementsAre(3));

  set.walls.Show(5, 0);
  Frames(2);
  EXPECT_THAT(shown(), testing::ElementsAre(5));
  EXPECT_EQ(worn.color, set.wallMaterials[5].color);
}

}  // namespace
}  // namespace vow
