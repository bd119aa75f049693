/*
 * Draws squares through the mesh renderer and compares colours at world or screen points, along
 * with draw, triangle and mesh-making counts. Tests change objects, materials or textures between
 * two calls of Draw, so the second shows whether the renderer noticed the change. Mesh makers
 * count their own calls, which tells when a mesh is built, shared by name or let go. SceneMeshes
 * does the same across scene loads.
 */
#include <atomic>

#include "engine/render/DrawingTest.h"
#include "engine/render/Lighting.h"

namespace vow {
namespace {

using MeshDrawing = DrawingTest;

Texture Plain(Color color) { return Texture(Bitmap({4, 4}, color)); }

TEST_F(MeshDrawing, NearHidesFarAndSheerBlendsFarToNearAtEveryQuality) {
  // Green is added before the red behind it, and the nearer sheer blue before the sheer green, so
  // adding order alone would give wrong colours. Far to near, green over red is (0.5, 0.5, 0), and
  // blue over that is (0.25, 0.25, 0.5).
  AddSquare({0, 0.6f, 0}, kGreen);
  AddSquare({0, 0, 1}, kRed).GetObject().SetLocalScale(3);
  AddSquare({0, -0.6f, -0.2f}, kBlue.WithAlpha(0.5f));
  AddSquare({0, -0.6f, 0}, kGreen.WithAlpha(0.5f));
  for (const bool best : {false, true}) {
    renderer.quality = {best, best};
    Draw();
    EXPECT_THAT(Seen({0, 0.6f, 0}), Shows(kGreen));
    EXPECT_THAT(Seen({0, -0.6f, 0}), Shows(Color(0.25f, 0.25f, 0.5f)));
    EXPECT_THAT(OnScreen({540, 1900}), Shows(kBlack));
  }
}

TEST_F(MeshDrawing, OnlyFrontsShowEvenWhenMirrored) {
  MeshRenderer& square = AddSquare({}, kRed);
  // A negative scale reverses the winding of the triangles, so culling has to allow for it or the
  // front would vanish here.
  square.GetObject().SetLocalScale({-1, 1, 1});
  Draw();
  EXPECT_THAT(Seen({}), Shows(kRed));
  square.GetObject().SetLocalEuler({0, 180, 0});
  Draw();
  EXPECT_THAT(Seen({}), Shows(kBlack));
  square.materials[0].twoSided = true;
  Draw();
  EXPECT_THAT(Seen({}), Shows(kRed));
}

TEST_F(MeshDrawing, MergedPropsStillMoveHideAndChangeColour) {
  std::vector<MeshRenderer*> props;
  for (int index = 0; index < 50; ++index) {
    // Rows are 0.06 apart and 0.06 high, so the props touch without overlapping. Prop 30 sits at
    // (30 - 25) * 0.06 = 0.3, the place checked for emptiness after it moves.
    props.push_back(&AddSquare({0, float(index - 25) * 0.06f, 0}, kRed));
    props.back()->GetObject().SetLocalScale({0.3f, 0.06f, 1});
  }
  AddSquare({30, 0, 0}, kRed);
  Draw();
  EXPECT_LE(renderer.Stats().draws, 3);
  // 50 props of two triangles each; the square at x = 30 is out of view and adds none.
  EXPECT_EQ(renderer.Stats().triangles, 100);

  props[10]->GetObject().Hide();
  props[20]->materials[0].color = kBlue;
  props[30]->GetObject().SetPosition({0.6f, 0, 0});
  props[40]->GetObject().layer = 3;
  // The layers are a bit mask: 1 keeps layer 0, where the other props are, and drops prop 40 on
  // layer 3.
  camera->layers = 1;
  Draw();
  EXPECT_THAT(Seen(props[10]->GetObject().Position()), Shows(kBlack));
  EXPECT_THAT(Seen(props[20]->GetObject().Position()), Shows(kBlue));
  EXPECT_THAT(Seen({0.6f, 0, 0}), Shows(kRed));
  EXPECT_THAT(Seen({0, 0.3f, 0}), Shows(kBlack));
  EXPECT_THAT(Seen(props[40]->GetObject().Position()), Shows(kBlack));
}

TEST_F(MeshDrawing, PartsOfAFigureFollowTheirJointsInOneDraw) {
  Object& figure = Add("figure", {50, 0, 0});
  Object& hips = figure.AddChild("hips");
  Object& head = hips.AddChild("head", {0, 1, 0});
  auto& skeleton = figure.Add<Skeleton>();
  // The joints' poses at this moment are the rest pose, so binding has to come before they are
  // moved below.
  skeleton.Bind({&hips, &head});
  figure.Add<MeshRenderer>(Mesh(SquareData()), kRed).skeleton = skeleton;
  // A jointBlend of 1 gives the hair wholly to joint 1, the head, and slot 1 picks the second
  // material. At rest it lies on the head at y = 1, so it follows the head down to -1.1.
  const Mesh hair(SquareData({.position = {0, 1, 0}, .slot = 1, .joints = {0, 1}, .jointBlend = 1}));
  figure.AddChild("hair").Add<MeshRenderer>(hair, std::vector<Material>{{}, {.color = kBlue}}).skeleton = skeleton;

  hips.SetPosition({0, 0, 0});  // Into view, while the figure's own object stays far outside it.
  head.SetLocalPosition({0, -1.1f, 0});
  Draw();
  EXPECT_THAT(Seen({0, 0, 0}), Shows(kRed));
  EXPECT_THAT(Seen({0, -1.1f, 0}), Shows(kBlue));
  EXPECT_THAT(Seen({0, 1, 0}), Shows(kBlack));
  EXPECT_EQ(renderer.Stats().draws, 2);  // The other lays the world over its background.
}

TEST_F(MeshDrawing, OverlaysLieInTheirAreasLastOnTop) {
  Material face{.color = kRed};
  // Areas are in texture coordinates: the left half here, and its upper half for the later
  // overlay, which therefore wins at (-0.25, 0.25). The unset entry between them must not end the
  // list.
  face.overlays[0] = {Plain(kGreen), {{0, 0}, {0.5f, 1}}};
  face.overlays[2] = {Plain(kBlue), {{0, 0.5f}, {0.5f, 1}}};
  Add().Add<MeshRenderer>(Mesh(SquareData({.overlay = 1})), std::vector{face});
  Draw();
  EXPECT_THAT(Seen({0.25f, 0, 0}), Shows(kRed));
  EXPECT_THAT(Seen({-0.25f, -0.25f, 0}), Shows(kGreen));
  EXPECT_THAT(Seen({-0.25f, 0.25f, 0}), Shows(kBlue));
}

TEST_F(MeshDrawing, OnlyTheEditedPartOfATextureIsSentAgain) {
  for (const bool mipmaps : {false, true}) {
    const Texture sheet(Bitmap({501, 333}, kRed), {.mipmaps = mipmaps});
    AddSquare({}, kWhite).materials[0].texture = sheet;
    Draw();
    // The whole bitmap turns blue, but only the rectangle given to Edit is sent, so the rest still
    // shows red. Whoever edits must name all that changes; the rectangle may reach past the
    // picture's edge.
    sheet.Edit({{251, 170}, {999, 999}}) = Bitmap({501, 333}, kBlue);
    Draw();
    EXPECT_THAT(Seen({0.25f, 0.25f, 0}), Shows(kBlue));
    EXPECT_THAT(Seen({-0.25f, 0.25f, 0}), Shows(kRed));
    EXPECT_THAT(Seen({0.25f, -0.25f, 0}), Shows(kRed));
  }
}

TEST_F(MeshDrawing, AMeshIsMadeOnlyWhenDrawnAndCoarseWhenFar) {
  std::array<std::atomic<int>, 2> made{};
  const auto shape = [&] {
    return Mesh("counted", [&](Detail detail) {
      ++made[std::size_t(detail)];
      // The colour tells on screen which detail was drawn: red for fine, blue for coarse.
      return SquareData({.color = detail == Detail::Fine ? kRed : kBlue});
    });
  };
  // Without haze the far square keeps its plain blue, so its colour can be compared exactly.
  Add("lighting").Add<Lighting>().haze = kClear;
  Object& near = Add("near", {0, -1, 20});
  near.Add<MeshRenderer>(shape());
  Add("far", {0, 5, 20}).Add<MeshRenderer>(shape());
  Frames(3);
  // Frames alone make nothing; the maker waits for a draw that needs the mesh.
  EXPECT_EQ(made[0] + made[1], 0);
  Draw();
  EXPECT_EQ(made[0], 0);

  near.SetPosition({0, -1, 0});
  Draw();
  EXPECT_THAT(Seen({0, -1, 0}), Shows(kRed));
  EXPECT_THAT(Seen({0, 5, 20}), Shows(kBlue));
  EXPECT_EQ(made[0], 1);
  // Two objects use the coarse shape but it is made once, since both meshes carry the name
  // "counted".
  EXPECT_EQ(made[1], 1);
}

TEST_F(MeshDrawing, ADeformedMeshChangesEachFrame) {
  float lift = 0;
  // It reads lift by reference, so the second draw shows the new height only if the function runs
  // again. The variable has to outlive every draw that calls it.
  AddSquare({}, kRed).deform = [&](MeshData& data) {
    for (Vertex& vertex : data.vertices) vertex.position.y += lift;
  };
  Draw();
  lift = 1;
  Draw();
  EXPECT_THAT(Seen({0, 0, 0}), Shows(kBlack));
  EXPECT_THAT(Seen({0, 1, 0}), Shows(kRed));
}

TEST_F(MeshDrawing, ShadowsFallAwayFromTheSun) {
  MeshData wall = SquareData();
  for (Vertex& vertex : wall.vertices) vertex.glow = 0;
  // Light travels along (0, -1, 1), so the caster at (0, 1, 0) shades the wall around (0, 0, 1),
  // while (0, -1, 1) stays lit for comparison.
  Add("lighting").Add<Lighting>().toSun = {0, 1, -1};
  Add("wall", {0, 0, 1}).Add<MeshRenderer>(Mesh(wall)).GetObject().SetLocalScale(4);
  MeshRenderer& caster = AddSquare({0, 1, 0}, kRed);
  renderer.quality.shadows = true;
  Draw();
  EXPECT_LT(Seen({0, 0, 1}).g, Seen({0, -1, 1}).g - 0.1f);
  caster.castsShadow = false;
  Draw();
  EXPECT_THAT(Seen({0, 0, 1}), Shows(Seen({0, -1, 1})));
}

class SceneMeshes : public DrawingTest {
 protected:
  SceneMeshes() : DrawingTest({.scenes = {Holding({"shared", "first"}), Holding({"shared", "second"})}}) {}

  SceneEntry Holding(const std::vector<std::string>& keys) {
    return {"scene", [this, keys](Scene& scene) {
              scene.Add("camera", {0, 0, -4}).Add<Camera>();
              for (const std::string& key : keys) {
                // The key is also the mesh's name, which makes "shared" one and the same mesh in
                // both scenes.
                scene.Add(key).Add<MeshRenderer>(Mesh(key, [this](Detail) { return ++made, SquareData(); }));
              }
            }};
  }

  // Counts only the meshes made for this load. The draw is needed because a mesh is not made until
  // something draws or prepares it.
  int MadeByLoading(int index) {
    made = 0;
    engine.LoadScene(index);
    Draw();
    return made;
  }

  std::atomic<int> made = 0;
};

TEST_F(SceneMeshes, WhatTheNextSceneSharesIsKeptAndTheRestLetGo) {
  EXPECT_EQ(MadeByLoading(0), 2);
  // Only "second" is new here. "first" is let go meanwhile, so going back makes it once more while
  // "shared" is still kept.
  EXPECT_EQ(MadeByLoading(1), 1);
  EXPECT_EQ(MadeByLoading(0), 1);
}

TEST_F(SceneMeshes, ABackgroundLoadMakesThemBeforeTheSceneChanges) {
  engine.prepareScene = [this](Scene& scene) { return renderer.Prepare(scene); };
  const auto load = engine.LoadSceneInBackground(0);
  while (!load->done) engine.Step();
  // Nothing has been drawn, so both meshes come from Prepare, called through the hook while the
  // load was under way.
  EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace vow
