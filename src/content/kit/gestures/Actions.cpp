/*
 * Fills a ClipSet with named gestures: signs, the handling of things, and spells. Each clip starts
 * from a base pose holding what its keys share, and every key is a changed copy of that base, so
 * an edit to the base reaches all of them. AddCycle takes poses to alternate between, while
 * AddSequence takes poses with rising times and, where wanted, an easing. AddActions is the way in
 * and runs the three groups in turn.
 */
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Vocabulary.h"

namespace vow {

using namespace arm;
using namespace mood;

namespace {

void AddSigns(ClipSet& set) {
  const Pose wave = Pose().Looking(kKeen).Head(-2, 0, 4);
  // The two arms differ in where the hand is and how it tilts, while palm and elbow stay put, so
  // the wave comes from the forearm.
  const Arm in{{0.34f, 1.14f, 0.2f}, kForward, kOpen, {-0.2f, 1, 0}, kElbowDown};
  const Arm out{{0.44f, 1.07f, 0.21f}, kForward, kOpen, {0.5f, 0.3f, 0}, kElbowDown};
  AddCycle(set, "Wave", 0.2f, 2, {wave.Right(in), wave.Right(out)});

  const Pose agree = Pose().Looking(kContent).Right({{0.3f, 0.88f, 0.24f}, kIn, HandShape::ThumbUp});
  AddCycle(set, "Nod", 0.22f, 1.3f, {agree.Head(-8), agree.Head(15).Chest(3)});
  const Pose refuse = Pose().Looking(kUnmoved);
  // The raised finger shifts sideways as the head turns, so the hand joins in the refusal.
  AddCycle(set, "HeadShake", 0.22f, 1.3f,
           {refuse.Head(2, 22).Right(kFingerUp.Moved({0.08f, 0, -0.02f})), refuse.Head(2, -22).Right(kFingerUp)});

  const Pose shrug = Pose().Looking({.lid = 0.3f, .browTilt = -0.05f, .browLift = 0.09f, .mouth = Mouth::Flat});
  const Pose shrugged = shrug.Both(kSpread.Moved({-0.02f, 0.1f, 0})).Head(-3, 0, 13).Chest(-4);
  // OutBack overshoots its pose and settles, which gives the shoulders their jerk. The last key
  // only eases the tilt of the head.
  AddSequence(set, "Shrug",
              {{0, shrug.Both(kOffering)}, {0.45f, shrugged, Ease::OutBack}, {1.5f, shrugged.Head(0, 0, 9)}});

  const Pose think = Pose().Looking(kPondering).Right(kOnChin).Left(kFolded.Moved({0, -0.05f, 0}));
  AddCycle(set, "Think", 1.2f, 2.4f, {think.Head(-5, 8, 9), think.Head(-7, 13, 4).Chest(-2)});

  const Pose point = Pose().Looking(kCross).Left(kOnHip).Right(kPointing).Chest(6, -8).Head(-4, 8);
  // Starts with the finger raised and the chest drawn back, so there is something to swing out of.
  // Repeating the pose at 1.6 holds it still from 0.45.
  AddSequence(set, "Point", {{0, point.Right(kFingerUp).Chest(-3)}, {0.45f, point, Ease::OutBack}, {1.6f, point}});

  const Pose volunteer = Pose().Looking(kKeen).Right(kHigh).Chest(-3).Head(-3, 0, 4);
  AddSequence(set, "HandUp",
              {{0, volunteer.Right(kRaised)}, {0.4f, volunteer, Ease::OutBack}, {2.2f, volunteer.Head(-3, 5, 3)}});

  const Pose bow = Pose().Looking(kContent).Right(kOnHeart).Left(kBehind);
  // The hips move back as the trunk pitches forward, which keeps the weight over the feet.
  const Pose low = bow.Hips({0, -0.02f, -0.06f}, {16, 0, 0}).Chest(16).Head(4);
  // The two equal keys hold the bow from 0.6 to 1.1, and the clip ends on the pose it began with.
  AddSequence(set, "Bow", {{0, bow}, {0.6f, low}, {1.1f, low}, {1.7f, bow}});

  const Pose dip =
      Pose().Looking(kJoy).Both(kGuard.Moved({0.1f, -0.08f, 0})).Hips({0, -0.06f, 0}).Feet({{0.04f, 0, 0}});
  const Pose disco = dip.Right(kHigh.Shaped(kPoint))
                         .Left(kOnHip)
                         .Hips({-0.05f, -0.015f, 0}, {0, 10, -7})
                         .Chest(0, 0, 12)
                         .Head(-5, 8, 3)
                         .Feet({{0.04f, 0, 0}}, {{0.1f, 0, 0.03f}, 25});
  // The dip stands between the two sides, so the body sinks on every change of side. Mirroring
  // spares a second pose that would have to be kept in step.
  AddCycle(set, "Dance", 0.25f, 3, {disco, dip, disco.Mirrored(), dip});
}

void AddHandlings(ClipSet& set) {
  const Pose rummage = Pose().Right(kOnHeart).Head(10, -6).Looking(kWarm);
  const Pose show =
      Pose().Right({{0.24f, 0.95f, 0.33f}, kIn, kFist, {0, 0, 1}, kElbowDown}).Chest(3, -8).Head(-2, 8, 5);
  // The hand goes to the chest first and the head looks further down, so the card seems to be
  // found before it is shown.
  AddSequence(set, "ShowID", {{0, rummage}, {0.45f, rummage.Head(12, -8)}, {1, show.Looking(kKeen), Ease::OutBack}});

  const Pose cuffed = Pose()
                          .Both({{0.09f, 0.8f, 0.28f}, kIn, kFist, {0, 0, 1}, kElbowDown})
                          .Looking({.slope = -0.3f, .browTilt = -0.09f, .mouth = Mouth::Wobble});
  AddCycle(set, "Cuffed", 0.7f, 2, {cuffed.Head(6, -10), cuffed.Head(6, 10)});

  const Pose give = Pose().Both(kReaching.Moved({-0.04f, -0.06f, 0})).Chest(9).Head(-8, 0, 6).Looking(kContent);
  // Starts from the carrying pose, so the thing given is already in both hands.
  AddSequence(set, "Give", {{0, rummage.Both(kCarrying)}, {0.6f, give}, {1.6f, give.Head(-8, 0, -4)}});

  const Pose hold = Pose().Both({{0.15f, 0.82f, 0.28f}, kUp, kOpen, {0, 0, 1}}).With(&Pose::glancing, 1);
  // A cycle of one pose is a steady hold.
  AddCycle(set, "Carry", 1, 1, {hold});

  const Pose wind =
      Pose().Right({{0.42f, 1.14f, -0.12f}, kForward, kFist, {}, kElbowOut}).Left(kReaching).Chest(-8, 28).Head(0, -22);
  const Pose hurl =
      Pose().Right(kPointing.Shaped(kOpen)).Left(kFistDown).Chest(16, -24).Head(-10, 20).Hips({0, -0.04f, 0.03f});
  // The winding up takes 1.9 and the release only 0.2, and that contrast gives the throw its
  // force. OutCubic spends most of its speed at the start.
  AddSequence(set, "Throw",
              {{0, Pose().Both(kCarrying).Looking(kCross)},
               {0.9f, wind.Looking(kFurious)},
               {1.9f, wind.Chest(-12, 36).Looking(kFurious)},
               {2.1f, hurl.Looking(kShouting), Ease::OutCubic},
               {2.8f, hurl.Looking(kCross)}});

  const Pose reach = Pose().Both(kHigh.Moved({-0.05f, -0.03f, 0.08f})).Head(-16).Looking(kKeen);
  const Pose caught = Pose().Both(kCarrying.Moved({0, 0.06f, 0})).Looking(kJoy);
  // Crouch, leap, then land with the catch: the hips are lowest in the first key, so the jump has
  // a push behind it.
  AddSequence(
      set, "Catch",
      {{0, reach.Hips({0, -0.08f, 0})}, {0.35f, reach.Airborne(0.2f)}, {0.75f, caught}, {1.8f, caught.Head(0, 0, 10)}});

  const Arm fork{{0.16f, 0.82f, 0.3f}, kIn, kFist};
  // Lifts the fork by 0.2 to a height of 1.02 and in towards the middle, to the open mouth.
  const Pose bite = Pose().Right(fork.Moved({-0.08f, 0.2f, 0})).Looking({.mouth = Mouth::Ah}).Chest(4);
  const Pose chew = Pose().Right(fork).Looking(kContent);
  // One bite is followed by two chewing poses with the head tilted opposite ways, and the first
  // pose looks down at the food.
  AddCycle(set, "Eat", 0.45f, 1.8f, {chew.Head(8).Looking(kWarm), bite, chew.Head(0, 0, 6), chew.Head(2, 0, -5)});

  // A vessel lifted out to the side and tipped, the head turned to watch it run, the other hand on the hip.
  const Arm vessel{{0.3f, 0.98f, 0.3f}, kIn, kFist, {0, 0, 1}, kElbowDown};
  const Pose lift = Pose().Right(vessel).Left(kOnHip).Head(6, -8, -4).Looking(kKeen);
  const Arm tipped{{0.46f, 1.12f, 0.26f}, {-0.2f, -1, 0.2f}, kFist, {0.8f, -0.5f, 0.6f}, kElbowOut};
  const Pose tip = lift.Right(tipped).Chest(6, -10, -6).Head(12, -18, -10);
  // The vessel sinks a little at 1.4 while it pours, so the hold isn't frozen, and the clip then
  // returns to the upright lift.
  AddSequence(set, "Pour",
              {{0, lift},
               {0.5f, tip.Looking(kContent), Ease::OutBack},
               {1.4f, tip.Right(tipped.Moved({0.02f, -0.04f, 0})).Looking(kJoy)},
               {2.1f, lift.Looking(kJoy)}});

  const Arm pen{{0.1f, 0.83f, 0.27f}, kDown, kFist};
  const Pose write =
      Pose().Left(kOffering.Moved({-0.17f, -0.03f, 0.02f})).Head(14).Looking({.lid = 0.3f, .gaze = {0, -0.8f}});
  // The strokes are short and differ in all three axes, so the pen lifts slightly as it crosses
  // the page.
  AddCycle(set, "Write", 0.13f, 2, {write.Right(pen), write.Right(pen.Moved({-0.05f, 0.015f, 0.02f}))});
  // The last stroke with a flourish, and the pen held up: done!
  const Pose flourish = write.Right(pen.Moved({0.12f, 0.1f, 0.02f})).Head(6, 10);
  const Pose done = Pose().Left(kOnHip).Right(kHigh.Shaped(kFist)).Head(-6, 0, 5).Chest(-4).Looking(kKeen);
  // Opens on the first pose of Write, so that it can follow on without a jump of the hand. Keep
  // the two in step when changing `pen` or `write`.
  AddSequence(set, "Finish", {{0, write.Right(pen)}, {0.3f, flourish, Ease::OutQuad}, {0.8f, done, Ease::OutBack}})
      .Stay()
      .Fade(0.1f);
}

void AddSpells(ClipSet& set) {
  const Arm cast{{0.25f, 1, 0.32f}, {0, -1, 0.7f}, kOpen, {0, 0.4f, 0}, kElbowOut};
  const Pose spell = Pose()
                         .Looking({.browTilt = 0.09f, .eyes = Eye::Dizzy, .mouth = Mouth::Grin})
                         .Right(cast.Moved({0.08f, 0.09f, -0.03f}))
                         .Left(cast.Moved({0, -0.12f, 0}))
                         .Chest(8, 0, 6)
                         .Head(-6, 0, 7);
  AddCycle(set, "Hypno", 0.38f, 3, {spell, spell.Mirrored()});

  // The feet are set apart, one forward and one back, and every key below is built on this pose so
  // that they stay planted.
  const Pose braced = Pose().Feet({{0.07f, 0, 0.07f}}, {{0.07f, 0, -0.07f}}).Hips({0, -0.05f, 0});
  const Pose gather = braced.Both(kOnHeart.Shaped(kFist)).Chest(10).Head(8).Looking(kStraining);
  const Arm push{{0.17f, 0.93f, 0.35f}, kForward, kOpen, {0.3f, 2, 0}, kElbowDown};
  const Pose beam = braced.Both(push).Chest(8).Head(-8).Looking(kWicked);
  // Power is gathered at the chest, drawn up overhead and pushed out in front. The chest leans
  // further in at 2 and eases back by 3, so the long push seems to take effort.
  AddSequence(set, "TransferPower",
              {{0, gather},
               {0.6f, braced.Both(kHigh).Chest(-10).Head(-12).Looking(kKeen)},
               {1.1f, beam.Looking(kKeen), Ease::OutBack},
               {2, beam.Chest(13).Looking(kStraining)},
               {3, beam.Looking(kKeen)}});
}

}  // namespace

void AddActions(ClipSet& set) {
  AddSigns(set);
  AddHandlings(set);
  AddSpells(set);
}

}  // namespace vow
