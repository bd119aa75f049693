/*
 * Adds the clips for joy, sorrow and temper to a set that the caller owns. Each group starts from
 * a few base poses and derives the others by changing a copy, so an edit to a base pose reaches
 * every pose built on it. Moods that go on are cycles of evenly spaced poses, and reactions that
 * run their course are sequences with their own key times. Mirrored copies supply the other side
 * of a movement.
 */
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Vocabulary.h"

namespace vow {

using namespace arm;
using namespace mood;

namespace {

void AddJoys(ClipSet& set) {
  const Pose joy = Pose().Looking(kJoy);
  const Pose crouch = joy.Both(kFistUp.Moved({-0.03f, -0.1f, 0})).Hips({0, -0.07f, -0.02f}).Chest(8).Head(2);
  const Pose leap = joy.Both(kHigh).Airborne(0.11f).Chest(-6).Head(-8, 0, 7);
  // The crouch between the leaps brings the figure down on every other beat. Four beats of 0.26
  // make a round of 1.04 s, so the 2.1 s asked for becomes two rounds, 2.08 s.
  AddCycle(set, "Happy", 0.26f, 2.1f, {crouch, leap, crouch, leap.Mirrored()}).OutOfStep();
  const Pose soar = leap.Both(kHigh.Shaped(kFist)).Airborne(0.3f).Feet({{0.1f, 0.42f, -0.14f}, 50});
  AddCycle(set, "HappyJump", 0.33f, 1.3f, {crouch.Hips({0, -0.12f, -0.03f}), soar});

  const Pose pump = joy.Left(kFistUp).Right(kHigh.Shaped(kFist)).Chest(-4, 0, 6).Head(-7, 0, 4);
  AddCycle(set, "Cheer", 0.2f, 2.4f,
           {pump, crouch.Both(kFistUp).Chest(2), pump.Mirrored(), crouch.Both(kFistUp).Chest(2)})
      .OutOfStep();

  const Pose apart = joy.Both(kClasped.Moved({0.15f, 0.03f, 0.03f})).Head(-4, 0, 4);
  const Pose together = joy.Both(kClasped.Moved({-0.02f, 0.02f, 0.04f})).Head(1, 0, 3).Chest(2);
  // An arm's x is measured outward on its own side, so one offset given to both hands parts them
  // (0.15) or presses them together (-0.02).
  AddCycle(set, "Clap", 0.15f, 2.4f, {apart, together}).OutOfStep();

  const Pose belly = joy.Both(kOnHeart.Moved({0.04f, -0.12f, 0}));
  AddCycle(set, "Laugh", 0.14f, 2, {belly.Chest(-10).Head(-12), belly.Chest(-3).Head(-6).Hips({0, -0.02f, 0})})
      .OutOfStep();

  const Pose swoon = Pose().Looking(kSmitten).Both(kOnCheek).Chest(0, 6, 6).Head(0, 0, 6).Hips({0.02f, 0, 0});
  AddCycle(set, "Love", 0.6f, 2.4f, {swoon, swoon.Mirrored()});

  // Let off: a wipe of the brow, and a sigh of relief.
  const Pose sweat = Pose().Looking(kWorried).Right(kOnHead.Moved({-0.12f, -0.06f, 0.1f})).Head(-4, 6);
  const Pose phew = Pose().Looking(kContent).Both(kOnHeart).Chest(6).Head(6, 0, 6).Hips({0, -0.02f, 0});
  // The last two keys hold the same pose, which keeps the sigh still for half a second. Fade
  // replaces the 0.28 s that every new gesture starts with.
  AddSequence(set, "Pass", {{0, sweat}, {0.35f, sweat.Head(-4, -10)}, {0.7f, phew, Ease::OutQuad}, {1.2f, phew}})
      .Fade(0.15f);

  const Pose shy = Pose().Looking({.lid = 0.2f, .browTilt = -0.05f, .blush = 1, .mouth = Mouth::Smile}).Both(kBehind);
  // The head turns against the chest, 6 degrees to its 14, so the face stays nearer the front
  // while the body twists.
  AddCycle(set, "Shy", 0.7f, 2.8f, {shy.Chest(3, 14).Head(9, -6, 7), shy.Chest(3, -14).Head(9, 6, 7)});

  const Pose turned = Pose().With(&Pose::toPartner, 1).Looking(kSmitten).Both(kOffering.Moved({-0.1f, -0.04f, -0.02f}));
  // Built on turned, so it keeps toPartner at 1. In the sequence below that weight holds from 0.45
  // to 3.4 s and kissing from 0.9 to 3 s, so the figure has turned before it kisses and parts
  // before it turns back.
  const Pose kiss =
      turned.With(&Pose::kissing, 1).Looking(kPuckered).Both({{0.15f, 0.8f, 0.3f}, kIn}).Chest(12).Head(-26, 0, 9);
  const Pose glow = Pose().Looking(kJoy).Both(kOnHeart).Head(-3, 0, 8);
  AddSequence(set, "Kiss",
              {{0, Pose().Looking(kWarm)},
               {0.45f, turned},
               {0.9f, kiss},
               {1.9f, kiss.Head(-26, 0, 16)},
               {3, kiss},
               {3.4f, turned},
               {3.9f, glow},
               {4.5f, glow.Mirrored()}});
}

void AddSorrows(ClipSet& set) {
  const Pose sob = Pose().Looking(kSobbing).Left(kAtEye.Moved({0.04f, -0.02f, -0.01f})).Right(kAtEye);
  const Pose heave = sob.Chest(-5, 4).Head(0, 5, 3);
  const Pose sink = sob.Chest(4).Head(6).Hips({0, -0.03f, 0});
  // Chest back, then forward, then the same with the hands swapped: 0.8 s a round, five rounds in
  // 4 s.
  AddCycle(set, "Cry", 0.2f, 4, {heave, sink, heave.Mirrored(), sink.Mirrored()}).OutOfStep();

  // Has no head angle of its own, because each use sets one. "Dissapoint" below ends in this pose
  // too, so a change here alters both clips.
  const Pose droop = Pose().Looking(kSad).Both(kHanging.Moved({-0.05f, 0, 0.1f})).Chest(11).Hips({0, -0.02f, -0.02f});
  AddCycle(set, "Sad", 1.2f, 2.4f, {droop.Head(8, 8, 6), droop.Head(11, -8, -3)});

  const Pose clutch = Pose().Looking(kSobbing).Both(kOnHead).Chest(-6).Head(-8);
  // The alias "Fail" looks this clip up by exactly this spelling. Renamed here alone, it would
  // make building the library throw.
  AddSequence(set, "Dissapoint",
              {{0, clutch.Looking(kShocked)},
               {0.4f, clutch.Head(-6, 12)},
               {0.75f, clutch.Head(-6, -12)},
               {1.3f, droop.Head(12)},
               {2, droop.Head(9, 8, 6)}});

  const Pose cower = Pose().Looking(kScared).Both(kRaised.Moved({-0.13f, -0.1f, 0.05f})).Hips({0, -0.06f, -0.04f});
  // The tremble is a chest roll of 1.5 degrees either way, changing every 0.07 s.
  AddCycle(set, "Coward", 0.07f, 2, {cower.Chest(-5, 7, 1.5f).Head(7, -3), cower.Chest(-5, 9, -1.5f).Head(7, -6)});
  const Pose over = cower.Chest(4, 22).Head(0, 36);
  // Each look over the shoulder has two keys with the same pose, which holds it for 0.3 s. With
  // one key the head would swing straight on.
  AddSequence(
      set, "FearLook",
      {{0, cower}, {0.25f, over}, {0.55f, over}, {0.8f, over.Mirrored()}, {1.1f, over.Mirrored()}, {1.4f, cower}});

  const Pose gasp = Pose().Looking(kShocked).Both(kOnCheek).Chest(-9).Head(0);
  AddSequence(set, "Gasp", {{0, gasp.Airborne(0.05f)}, {0.4f, gasp}, {1.8f, gasp.Chest(-4).Head(0, 0, 5)}}).Fade(0.15f);

  // Begs to be believed, hands clasped.
  const Pose plead = Pose().Looking(kSad).Both(kClasped.Moved({0, 0.06f, 0.04f})).Chest(9).Head(-10, 0, 6);
  // The plain pose comes between the two turned ones, so the head passes through the middle on its
  // way to either side.
  AddCycle(set, "Believe", 0.3f, 2.4f, {plead, plead.Head(-12, 6, -4).Chest(11), plead, plead.Head(-12, -6, 8)});

  const Pose fret = Pose().Looking(kWorried).Right(kOnHead).Head(5, -8, 6);
  AddCycle(set, "Nervous", 0.22f, 2.2f, {fret, fret.Right(kOnHead.Moved({0, -0.05f, -0.02f})).Head(6, -10, 5)});

  const Pose reel = Pose().Looking(kDazed).Both(kHanging.Moved({0.1f, 0.05f, 0}));
  // Forward, to one side, back, to the other side: blended in this order, the leans make the upper
  // body circle. Another order would make it rock.
  AddCycle(set, "Dizzy", 0.35f, 2.8f,
           {reel.Chest(7).Head(7), reel.Chest(0, 0, 8).Head(0, 0, 10), reel.Chest(-6).Head(-8),
            reel.Chest(0, 0, -8).Head(0, 0, -10)});
}

void AddTempers(ClipSet& set) {
  const Pose fume = Pose().Looking(kFurious).Both(kFistDown).Chest(11).Head(-6).Hips({0, -0.035f, -0.02f});
  const Pose stamp =
      fume.Looking(kShouting).Both(kFistUp).Chest(-2, 0, 5).Hips({-0.03f, 0, 0}).Feet({}, {{0.04f, 0.14f, 0.08f}});
  // Two stamps, one with each foot, with fume between them as the foot comes down, then two beats
  // of shaking the head. Six beats of 0.2 s make 1.2 s, played twice for 2.4 s.
  AddCycle(set, "Angry", 0.2f, 2.4f, {stamp, fume, stamp.Mirrored(), fume, fume.Head(-6, 10), fume.Head(-6, -10)})
      .OutOfStep();

  // One hand sits 0.025 above the other, so alternating this pose with its mirror image rubs the
  // hands together.
  const Pose scheme = Pose().Looking(kSly).Left(kClasped.Moved({0, 0.025f, 0.02f})).Right(kClasped).Chest(9).Head(0);
  const Arm claw = kFistUp.Moved({-0.02f, 0.02f, 0.03f});
  const Pose cackle = Pose().Looking(kWicked).Both(claw).Chest(-8).Head(3).Feet({{0.05f, 0, 0}});
  const Pose breath = cackle.Both(claw.Moved({0, -0.06f, 0})).Chest(0).Head(6).Hips({0, -0.025f, 0});
  // Five beats of scheming, then eleven of laughter. The sixteen beats last 2.72 s, so a trigger
  // plays a single round, and adding or removing a pose changes that length.
  AddCycle(set, "Evil", 0.17f, 2.7f,
           {scheme, scheme.Mirrored(), scheme, scheme.Mirrored(), scheme, breath, cackle, breath, cackle, breath,
            cackle, breath, cackle, breath, cackle, breath});

  const Arm thumbDown{{0.27f, 0.92f, 0.28f}, {1, 0, 0}, HandShape::ThumbUp, {}, kElbowOut};
  const Pose boo = Pose().Looking(kShouting).Both(thumbDown);
  // Both hands jab down by 0.11 as the chest leans in, then come back up on the next beat.
  AddCycle(set, "Boo", 0.28f, 2.2f, {boo.Head(-5), boo.Both(thumbDown.Moved({0, -0.11f, 0})).Chest(7).Head(-5, 8)})
      .OutOfStep();
}

}  // namespace

// Must run before the library adds its aliases, since "Clap", "Cheer", "Dissapoint", "Kiss" and
// "Dizzy" are looked up among these clips.
void AddFeelings(ClipSet& set) {
  AddJoys(set);
  AddSorrows(set);
  AddTempers(set);
}

}  // namespace vow
