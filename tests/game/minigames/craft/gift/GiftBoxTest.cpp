/*
 * Plays the three gift box steps: dragging a lid down onto its seat, folding flaps in turn, and
 * choosing a gift. The lid is driven by fed strokes, because it answers to finger movement between
 * frames; the flaps and the choice are called directly, as a touch or button would call them. Each
 * test builds its own objects and then lets enough time pass for the slides, turns and delayed
 * endings to finish.
 */
#include "engine/camera/CameraRig.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/minigames/craft/gift/GiftBox.h"
#include "support/GameTest.h"

namespace vow {
namespace {

class GiftBoxTest : public GameTest {
 protected:
  GiftBoxTest() { OpenDay(43); }

  /// A stroke down the screen, a frame at a time.
  void StrokeDown(int frames, float step) {
    TheInput().FeedPress({500, 1500});
    Frames(1);
    for (int frame = 0; frame < frames; ++frame) {
      // Screen y grows upwards, so taking the step off moves the finger down. One frame per move
      // gives the lid a separate finger movement to follow each time.
      TheInput().FeedMove(Pointer().position - Vec2(0, step));
      Frames(1);
    }
    TheInput().FeedRelease(Pointer().position);
    Frames(1);
  }

  Gift_CoverController& AddLid(float moveSpeed) {
    // Its landing jolts the view.
    RigOf(Root().AddChild("camera", {0, 1, -5}).Add<Camera>());
    Object& lid = Root().AddChild("lid", {0, 2, 0});
    lid.Add<AudioSource>();
    auto& cover = lid.Add<Gift_CoverController>();
    cover.moveSpeed = moveSpeed;
    // The seat lies one unit below the lid's start at y 2, so a finished drag must read exactly 1.
    cover.targetPos = Root().AddChild("seat", {0, 1, 0});
    cover.tut = AddHidden(Root());
    cover.vfx = AddHidden(Root());
    // Waits until the hint's delay is over, so that the strokes start after it.
    RunFor(Gift_CoverController::kHintDelay + 0.1f);
    return cover;
  }
};

TEST_F(GiftBoxTest, TheLidComesDownOnlyWithTheFingerAndStopsOnItsPlace) {
  Gift_CoverController& cover = AddLid(-40);
  Object& lid = cover.GetObject();
  TheInput().FeedPress({500, 1500});
  Frames(10);
  // From 1500 to 1800 is an upward move, which must leave the lid at y 2, as must the frames
  // without movement before it.
  TheInput().FeedMove({500, 1800});
  Frames(3);
  TheInput().FeedRelease({500, 1800});
  Frames(1);
  EXPECT_FLOAT_EQ(lid.Position().y, 2) << "still, or going up";

  // Two thirds of a unit a frame: without a floor it would jump over its place and never come back.
  StrokeDown(4, 40);
  EXPECT_FLOAT_EQ(lid.Position().y, 1);
  EXPECT_TRUE(cover.reached && cover.vfx->IsShown());
  RunFor(1.6f);
  EXPECT_TRUE(LevelIsOver());
}

TEST_F(GiftBoxTest, AFlapFoldsFlatOnceAndHandsOnToTheNext) {
  Root().AddChild("counter").Add<Gift_CloseBoxManager>();
  const auto addFlap = [&](Vec3 turn) -> Gift_CloseBoxPart& {
    Object& flap = Root().AddChild("flap", {}, turn);
    // A flap starts with its collider off, which marks it as not yet its turn.
    AddBoxCollider(flap, Vec3(1)).SetEnabled(false);
    auto& part = flap.Add<Gift_CloseBoxPart>();
    part.tut = AddHidden(Root());
    part.source = flap.Add<AudioSource>();
    return part;
  };
  Gift_CloseBoxPart& first = addFlap({-80, 90, 0});
  Gift_CloseBoxPart& second = addFlap({-80, 180, 0});
  // The link is to the collider, not the flap: turning it on is how the turn passes, and the
  // second hint follows from it.
  first.nextone = second.GetObject().Get<Collider>();
  first.GetObject().Get<Collider>().SetEnabled(true);
  Frames(1);
  EXPECT_TRUE(first.tut->IsShown() && !second.tut->IsShown());

  // As a touch reaches it: through its collider, which the first press turns off.
  Behaviour& touched = first;
  touched.OnPress();
  touched.OnPress();
  RunFor(0.6f);
  // Two presses count as one fold, so the index is 1 and not 2. Only the x turn goes from -80 to
  // 0; y keeps its 90.
  EXPECT_EQ(Require<Gift_CloseBoxManager>().index, 1);
  EXPECT_THAT(first.GetObject().LocalEuler(), IsNear(Vec3(0, 90, 0), 0.1f));
  EXPECT_TRUE(!first.tut->IsShown() && second.tut->IsShown());
}

TEST_F(GiftBoxTest, AGiftChosenAgainMidSlideStillEndsInItsPlace) {
  auto& gifts = Root().AddChild("gifts").Add<Gift_ChooseGift>();
  gifts.gift1 = Root().AddChild("heart", {0, 0.3f, 0});
  gifts.gift2 = AddHidden(Root(), "ring");
  gifts.gift3 = AddHidden(Root(), "gem");
  for (int option = 0; option < PremiumPicker::kOptions; ++option) gifts.frames.emplace_back(AddHidden(Root()));
  gifts.confirmBTN = AddHidden(Root());
  Frames(1);
  // Picks come 0.3 s apart, while the gift is still sliding. A slide that took its goal from the
  // gift's present position would drift further with each pick, instead of ending at y 0.3.
  for (int pick = 0; pick < 3; ++pick) {
    gifts.Gift1();
    RunFor(0.3f);
  }
  RunFor(1);
  EXPECT_THAT(gifts.gift1->LocalPosition(), IsNear(Vec3(0, 0.3f, 0)));
}

}  // namespace
}  // namespace vow
