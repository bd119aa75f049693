/*
 * Plays gestures on built figures and measures where their joints end up. `Make` records each
 * figure's poser, and `Watch` runs a frame and then refreshes all the recorded posers, so that
 * joints are read in the pose that would be drawn. `Frames` alone moves the game on without that
 * refresh, which the seated guest's test relies on. Figures are built turned by 180 degrees, so at
 * rest they face along minus forward.
 */
#include "content/kit/gestures/Gestures.h"

#include <gmock/gmock.h>
#include "content/kit/gestures/Poser.h"
#include "engine/tween/Tween.h"

#include <map>

#include "support/EngineTest.h"

namespace vow {
namespace {

class GesturesTest : public EngineTest {
 protected:
  Figure Make(Person person, float x = 0) {
    const Figure figure = BuildFigure(engine.ActiveScene().Root(), person, {x, 0, 0}, 180);
    posers.push_back(&figure.root->Get<Poser>());
    return figure;
  }
  /// Runs frames as if each were drawn.
  void Watch(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      for (const Poser* poser : posers) poser->Refresh();
    }
  }
  // The rig gives the lips in the space of the whole body at rest, so the head's own rest position
  // is taken off before the head carries the point into the world.
  static Vec3 Lips(const Figure& figure) {
    return figure.At(Joint::Head).ToWorld(figure.body->rig.Lips() - figure.body->rig.Rest(Joint::Head));
  }

  std::vector<Poser*> posers;
};

TEST_F(GesturesTest, NoGestureJerksOrPutsAHandInTheHeadOrAFootUnderTheFloor) {
  for (const Build build : {Build::Woman, Build::Stout}) {
    const Figure figure = Make({.build = build});
    for (const auto& [name, clip] : AllGestures()->Clips()) {
      figure.animator->SetBool(name, true);
      // Watches the clip's whole length at 60 frames a second: 90 frames for a clip of 1.5
      // seconds.
      for (int frame = 0; frame < int(clip->Length() * 60); ++frame) {
        const Vec3 before = figure.At(Joint::ElbowR).Position();
        Watch(1);
        // The frame in which the gesture takes over has a loose limit of 1; after that the elbow
        // must move less than 0.25 a frame.
        ASSERT_LT(glm::distance(figure.At(Joint::ElbowR).Position(), before), frame == 0 ? 1 : 0.25f) << name;
        for (const Side side : {Side::Left, Side::Right}) {
          // Measured in the head's own space, so the limit goes along with the head wherever the
          // gesture takes it.
          ASSERT_GT(glm::length(figure.head->ToLocal(figure.At(OnSide(Joint::HandL, side)).Position())), 0.93f) << name;
          ASSERT_GT(figure.At(OnSide(Joint::FootL, side)).Position().y, 0.05f) << name;
        }
      }
      figure.animator->SetBool(name, false);
      // Thirty frames with the gesture off, so that it can fade before the next one starts.
      Watch(30);
    }
  }
}

TEST_F(GesturesTest, HerAttackLandsAPunchAndAKickWithinASecondAndEachOfHisLandsOneBlow) {
  const Figure her = Make({.build = Build::Woman}), him = Make({.build = Build::Strong}, 2);
  std::map<std::string, std::vector<float>> landed;  // Seconds from the attack's start, by fighter and blow.
  Frames(1);
  const double start = Time().now;
  for (const auto& [figure, who] : {std::pair{her, "her "}, {him, "his "}}) {
    for (const char* blow : {"Punch", "Kick"}) {
      // The key is made for each callback, since `who` and `blow` change with the loops, while all
      // the callbacks share one map and one start time.
      figure.animator->On(
          blow, [&landed, &start, key = std::string(who) + blow] { landed[key].push_back(float(Time().now - start)); });
    }
  }
  her.animator->SetBool("Fight", true);
  Watch(60);
  her.animator->SetBool("Fight", false);
  // A single matcher demands exactly one punch, and that within the first second.
  EXPECT_THAT(landed["her Punch"], testing::ElementsAre(testing::Lt(1.f)));
  EXPECT_THAT(landed["her Kick"], testing::ElementsAre(testing::Lt(1.f)));

  for (const int attack : {0, 1}) {
    landed.clear();
    him.animator->SetInt("AttackType", attack);
    him.animator->SetBool("Fight", true);
    // His turn ends with the first blow that lands.
    for (int frame = 0; frame < 120 && landed.empty(); ++frame) Watch(1);
    him.animator->SetBool("Fight", false);
    // Goes on watching after the attack is switched off, so that a late second blow would show in
    // the counts.
    Watch(60);
    EXPECT_EQ(landed.size(), 1u) << attack;
    // Read after the size of the map is checked, because `[]` adds an empty entry when the key is
    // missing.
    EXPECT_EQ(landed[attack == 0 ? "his Punch" : "his Kick"].size(), 1u) << attack;
  }
}

TEST_F(GesturesTest, AWalkerMovedSidewaysFacesItsWayAndKeepsAFootPlanted) {
  const Figure figure = Make({.build = Build::Man});
  figure.animator->SetBool("Walk", true);
  // Three units to the right in three seconds, at right angles to the way the figure first faces.
  tween::Move(*figure.root, {3, 0, 0}, 3);
  Watch(45);
  int planted = 0;
  for (int frame = 0; frame < 100; ++frame) {
    // By now 95 of the move's 180 frames have run, so the second half of the loop has the root
    // still moving with the walk switched off.
    if (frame == 50) figure.animator->SetBool("Walk", false);
    const Vec3 left = figure.At(Joint::FootL).Position(), right = figure.At(Joint::FootR).Position();
    Watch(1);
    // Takes the foot that moved less: a frame counts when at least one foot stayed within 0.002.
    planted += std::min(glm::distance(left, figure.At(Joint::FootL).Position()),
                        glm::distance(right, figure.At(Joint::FootR).Position())) < 0.002f;
  }
  EXPECT_GT(planted, 90);
  EXPECT_THAT(figure.body->GetObject().Forward(), IsNear(kRight, 0.05f));
  // Takes the count to 235 frames, well past the end of the move, by when the body must have
  // turned back to its first facing.
  Watch(90);
  EXPECT_THAT(figure.body->GetObject().Forward(), IsNear(-kForward));
}

TEST_F(GesturesTest, LipsMeetWhateverTheHeights) {
  const Figure tall = Make({.build = Build::Strong, .height = 1.08f}, -0.36f);
  const Figure small = Make({.build = Build::Woman, .height = 0.95f, .held = Held::Bouquet}, 0.36f);
  // A third figure, not kissing, stands nearer to the small one than the tall one does, 0.54
  // against 0.72, so nearness alone would pick the wrong partner.
  Make({}, 0.9f);
  tall.animator->SetTrigger("Kiss");
  small.animator->SetTrigger("Kiss");
  Watch(60);
  // Sampled every 10 frames, so the lips must stay together and not just touch once.
  for (int frame = 0; frame < 110; frame += 10) {
    EXPECT_THAT(Lips(tall), IsNear(Lips(small), 0.01f));
    Watch(10);
  }
  Watch(150);
  // The body can move apart from its root to meet the other's lips, and must be back on it when
  // the kiss is over.
  EXPECT_THAT(tall.body->GetObject().Position(), IsNear(tall.root->Position()));
}

TEST_F(GesturesTest, ASeatedGuestStaysSeatedThroughAGestureAndItsMouthMovesEvenUndrawn) {
  const Figure guest = Make({});
  // Sitting is set as the rest and not as a gesture, so talking plays over it and the hips must
  // stay at seat height.
  guest.animator->SetRest("Sit");
  guest.animator->SetBool("HappyTalk", true);
  std::vector<Mouth> mouths;
  for (int look = 0; look < 20; ++look) {
    Frames(15);
    mouths.push_back(guest.face->GetExpression().mouth);
    EXPECT_NEAR(guest.At(Joint::Hips).Position().y, 0.37f, 0.02f);
  }
  // Twenty looks must catch both shapes at least once; others may appear among them.
  EXPECT_THAT(mouths, testing::IsSupersetOf({Mouth::Ah, Mouth::Eh}));
  EXPECT_FALSE(guest.animator->HasTag("Idle"));
}

}  // namespace
}  // namespace vow

namespace vow {
namespace {

TEST_F(GesturesTest, HandsAndFeetHoldToTheirTargetsOnEveryBuildWhateverIsPlayed) {
  for (const Build build : {Build::Woman, Build::Thin, Build::Stout}) {
    // Each figure made so far adds 2 to the place, so the three builds stand at 0, 2 and 4.
    const Figure figure = Make({.build = build}, 2 * float(posers.size()));
    auto& poser = figure.root->Get<Poser>();
    const Object& frame = figure.body->GetObject();
    const Rig& rig = figure.body->rig;
    // Out to either side, up, and a foot kicked out: all within reach, and clear of the head and trunk.
    const auto place = [&](Joint from, Vec3 by) {
      // The offset is added to the joint's rest position, so targets suit each build's
      // proportions. They hang from the scene's root and not from the figure, so no gesture
      // carries them along.
      return &engine.ActiveScene().Root().AddChild("target", frame.ToWorld(rig.Rest(from) + by));
    };
    Object* left = place(Joint::ArmL, {-0.3f, 0.15f, 0});
    Object* right = place(Joint::ArmR, {0.25f, 0.25f, 0});
    Object* foot = place(Joint::FootR, {0.18f, 0.16f, -0.05f});
    poser.handTargets = {left, right};
    // The left foot is given no target here and is not measured.
    poser.footTargets[int(Side::Right)] = foot;
    for (const char* gesture : {"Stand", "Cheer", "Walk"}) {
      figure.animator->SetBool(gesture, true);
      Watch(40);
      EXPECT_LT(glm::distance(figure.At(Joint::HandL).Position(), left->Position()), 0.02f) << gesture;
      EXPECT_LT(glm::distance(figure.At(Joint::HandR).Position(), right->Position()), 0.02f) << gesture;
      EXPECT_LT(glm::distance(figure.At(Joint::FootR).Position(), foot->Position()), 0.02f) << gesture;
      figure.animator->SetBool(gesture, false);
    }
    // Moved, and they follow.
    right->SetPosition(right->Position() + Vec3(0.05f, -0.1f, 0));
    // Two frames are all it gets, so the hand must follow almost at once.
    Watch(2);
    EXPECT_LT(glm::distance(figure.At(Joint::HandR).Position(), right->Position()), 0.02f);
  }
}

}  // namespace
}  // namespace vow
