/*
 * Builds a small scene in code, plays it by touch and compares the outcomes. A tap on the start
 * button uncovers the token, a tap on the token makes it hop and fall, and the basket's trigger
 * writes a random score. Two runs with one seed must agree in score, resting place and picture,
 * and a run with another seed must differ. The same scene also shows which taps the player
 * refuses, and with what message.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "player/Player.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A sixth of the 1080 by 1920 screen on which the player's places are measured, hence the division
// by 6 when a pixel is looked up: a token at (540, 960) is at pixel (90, 160).
constexpr glm::ivec2 kPixels{180, 320};

/// Touch it and it hops, then falls into the basket, which scores at random.
struct Token : Behaviour {
  Ref<Text> score;

  void OnPress() override { StartRoutine(Hop()); }
  void OnTriggerEnter(Collider&) override { score->text = fmt::format("Scored {}", Rng().Range(100, 1000)); }

  Routine Hop() {
    // Drifts at most 0.5 sideways, and the basket reaches 1.5 to either side, so the token comes
    // down over it whatever the seed.
    tween::Move(GetObject(), Vec3(Rng().Range(-0.5f, 0.5f), 1.5f, 0), 0.5f);
    // Outlasts the half-second move, so the tween is done with the token before physics takes it
    // over.
    co_await Seconds(0.6f);
    GetObject().Get<Rigidbody>().isKinematic = false;
  }
};

Mesh Diamond() {
  MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
  // Left, top, right, bottom: the two triangles share the edge from left to right. The normals
  // point back at the camera, which stands at z -6.
  for (const Vec3& corner : {-kRight, kUp, kRight, -kUp})
    data.vertices.push_back({.position = corner * 0.4f, .normal = -kForward});
  return Mesh(std::move(data));
}

void BuildFixture(Scene& scene) {
  scene.Add("camera", {0, 0, -6}).Add<Camera>();
  Object& canvas = AddScreenCanvas(scene.Root(), "screen");

  Object& token = scene.Add("token");
  token.Add<MeshRenderer>(Diamond(), Color(0xFF0000));
  AddSphereCollider(token, 0.3f);
  // Kinematic, so the token hangs in place until its hop hands it to gravity.
  AddKinematicBody(token);
  token.Add<Token>().score =
      AddText(canvas, "score", "Nothing yet", 90, {.anchor = anchor::kTop, .at = {0, -100}, .size = {900, 150}});
  // A trigger reports the token but does not stop it. It falls on to the floor, whose top is at
  // -1.7, and with its radius of 0.3 comes to rest near -1.4.
  AddBoxCollider(scene.Add("basket", {0, -1.2f, 0}), {3, 0.4f, 1}).AsTrigger();
  AddBoxCollider(scene.Add("floor", {0, -2.2f, 0}), {9, 1, 9});
  scene.Add("far away", {50, 0, 0});

  Image& cover = AddImage(canvas, "cover", RoundedRect{});
  cover.blocksPointer = true;
  // A child of the cover, so the button disappears together with the cover it hides.
  Object& start =
      AddImage(cover.GetObject(), "start", RoundedRect{}, {.at = {0, -600}, .size = {400, 150}}).GetObject();
  start.Add<Button>().onClick.Add(Hiding(cover.GetObject()));
}

struct Ending {
  std::string score;
  Vec3 token;
  Bitmap picture;
};

Ending PlayFixture(std::uint64_t seed, Renderer& renderer) {
  Engine engine({.scenes = {{"fixture", BuildFixture}}, .seed = seed});
  engine.LoadScene(0);
  Player player;
  player.Tap("cover/start");
  player.Tap("token");
  player.WaitToRead("Scored", 3);
  player.Wait(1);

  // Taken while the engine still lives. The ending holds only values, so it can be compared after
  // the engine is gone.
  Ending ending{player.Read("score"), Require<Token>().GetObject().Position(), renderer.Capture(kPixels)};
  const glm::ivec2 pixel(player.PlaceOf("token") / 6.f);
  const Texel seen = ending.picture.At(pixel.x, pixel.y);
  EXPECT_GT(seen.r, seen.g + 100) << "the red token is drawn where it is touched";
  return ending;
}

TEST(FixtureScene, IsPlayedByTouchDrawnAndComesOutTheSameTwice) {
  // Declared before the renderer and so destroyed after it, as the renderer needs a context to
  // draw with.
  const GlContext context;
  Renderer renderer;
  const Ending first = PlayFixture(7, renderer);
  const Ending again = PlayFixture(7, renderer);
  const Ending other = PlayFixture(8, renderer);
  EXPECT_EQ(again.score, first.score);
  EXPECT_EQ(again.token, first.token);
  EXPECT_TRUE(again.picture == first.picture);
  EXPECT_NE(other.score, first.score);
  EXPECT_FALSE(other.picture == first.picture);
}

TEST(FixtureScene, ThePlayerCannotTapWhatIsCoveredHiddenOrOffTheScreen) {
  Engine engine({.scenes = {{"fixture", BuildFixture}}});
  engine.LoadScene(0);
  Player player;
  // The order matters: the token is covered only until "start" is tapped, and "start" is hidden
  // only from then on.
  EXPECT_THAT([&] { player.Tap("token", 1); }, ThrowsMessage<PlayFailure>(HasSubstr("covered by screen/cover")));
  player.Tap("start");
  EXPECT_THAT([&] { player.Tap("start", 1); }, ThrowsMessage<PlayFailure>(HasSubstr("not shown")));
  EXPECT_THAT([&] { player.Tap("far away", 1); }, ThrowsMessage<PlayFailure>(HasSubstr("out of sight")));
}

}  // namespace
}  // namespace vow
