#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Vocabulary.h"

namespace vow {

using namespace arm;
using namespace mood;

void AddCombat(ClipSet& set) {
  const Pose braced = Pose().Feet({{0.08f, 0, 0.1f}}, {{0.08f, 0, -0.1f}}).Hips({0, -0.04f, 0}).OwningLegs();

  // A ball of energy pushed out of one palm, the other fist drawn back: 1 the right hand, -1 the left.
  const Arm palm{{0.2f, 1.02f, 0.42f}, kForward, kOpen, {0.2f, 1.6f, 0}, kElbowDown};
  const Pose gather = braced.Right(kOnHeart.Shaped(kFist)).Left(kGuard).Chest(-6, 18).Head(-4, -12).Looking(kKeen);
  const Pose push = braced.Right(palm).Left(kFistDown).Chest(10, -16).Head(-6, 10).Looking(kShouting);
  const Keys<Pose> right{{0, gather}, {0.18f, push, Ease::OutBack}, {0.55f, push.Looking(kKeen)}};
  AddSequence(set, "BasicAttack", right).VariantFrom("BasicAttackIndex").Fade(0.06f);
  AddSequence(set, "BasicAttack1", right).Fade(0.06f);
  AddSequence(
      set, "BasicAttack-1",
      {{0, gather.Mirrored()}, {0.18f, push.Mirrored(), Ease::OutBack}, {0.55f, push.Mirrored().Looking(kKeen)}})
      .Fade(0.06f);
  set.Declare("BasicAttackIndex", 1);

  // Fire from the mouth, fists clenched at her sides, leaning into it.
  const Pose breath = braced.Both(kFistDown.Moved({0.04f, 0.1f, 0.05f}))
                          .Chest(14)
                          .Head(-10)
                          .Looking({.browTilt = 0.09f, .eyes = Eye::Squeezed, .mouth = Mouth::Wail});
  AddSequence(set, "FireAttack", {{0, braced.Both(kGuard).Chest(-8).Head(-14).Looking(kKeen)}, {0.2f, breath}})
      .Fade(0.08f);

  // Both fists to the sky, and down they bring the meteor, at the event "Slam".
  const Pose summon = braced.Both(kHigh.Shaped(kFist)).Chest(-14).Head(-22).Looking(kShouting);
  const Pose slam =
      braced.Both(kReaching.Shaped(kFist).Moved({0.05f, -0.1f, 0.05f})).Chest(22).Head(4).Looking(kFurious);
  AddSequence(set, "Meteor",
              {{0, braced},
               {0.35f, summon, Ease::OutBack},
               {0.6f, summon},
               {0.8f, slam, Ease::InCubic},
               {1.3f, slam.Looking(kKeen)}})
      .At(0.8f, "Slam")
      .Fade(0.08f);

  // An alien's ray gun, fired from the hip with a kick.
  const Arm aim{{0.2f, 0.95f, 0.42f}, kForward, kPoint, {}, kElbowDown};
  const Pose sight = Pose().Right(aim).Left(kFistDown).Chest(4, -12).Head(-2, 12).Looking(kCross);
  AddSequence(set, "Shoot",
              {{0, sight.Right(kGuard)}, {0.25f, sight, Ease::OutBack}, {0.45f, sight.Chest(-8)}, {0.8f, sight}})
      .Fade(0.08f);

  // The boss's overhead smash; the blow lands at its event "Strike".
  const Pose raise =
      braced.Both(kHigh.Shaped(kFist).Moved({-0.12f, 0.05f, -0.05f})).Chest(-18).Head(-10).Looking(kFurious);
  const Pose smash =
      braced.Both(kReaching.Shaped(kFist).Moved({-0.08f, -0.18f, 0.1f})).Chest(28).Head(6).Looking(kShouting);
  AddSequence(set, "Attack",
              {{0, braced.Both(kGuard)},
               {0.7f, raise},
               {1, raise.Chest(-22)},
               {1.15f, smash, Ease::InCubic},
               {1.6f, smash.Looking(kCross)}})
      .At(1.15f, "Strike")
      .Fade(0.1f);
}

}  // namespace vow
