/*
 * Adds the clips that throw the whole body about: jumps, hits, a fall, a shock, and a captive's
 * struggle and escape. Those built on `free` own the legs, so they take hips and feet from
 * whatever stance is playing. The others leave the legs to the stance, so a seated figure stays on
 * its chair.
 */
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Vocabulary.h"

namespace vow {

using namespace arm;
using namespace mood;

void AddStunts(ClipSet& set) {
  const Pose free = Pose().OwningLegs();
  const Pose crouch = free.Both(kFistDown).Hips({0, -0.13f, -0.04f}).Chest(20).Head(-14).Looking(kCross);
  const Pose flying = free.Right(kHigh.Shaped(kFist))
                          .Left(kFistDown)
                          .Feet({{0, 0.22f, 0.1f}, 30}, {{0, 0.04f, -0.14f}, 45})
                          .Chest(4)
                          .Head(-10)
                          .Looking(kKeen);
  // The clip draws up the feet but doesn't raise the hips, so it adds no height of its own.
  AddSequence(set, "Jump", {{0, crouch}, {0.25f, flying}, {1.2f, flying.Both(kSpread)}, {1.5f, crouch}}).Fade(0.1f);

  const Pose struck = free.Both(kSpread).Chest(-16).Head(-14, 18).Hips({0, -0.03f, -0.06f}).Looking(kStraining);
  // Built on the crouch, so the hips stay low; arms, chest, head and face are replaced.
  const Pose winded = crouch.Both(kOnLap).Chest(26).Head(0).Looking(kShocked);
  AddSequence(set, "HitOne", {{0.1f, struck}, {0.45f, struck.Chest(-5).Head(0, 6)}}).Fade(0.08f);
  AddSequence(set, "HitTwo", {{0.15f, winded}, {0.55f, winded.Chest(12)}}).Fade(0.08f);

  const Pose down = free.Both(kSpread.Moved({0.14f, 0.08f, -0.23f}))
                        .Hips({0, -0.44f, -0.15f}, {-80, 0, 0})
                        .Head(12, 18)
                        .Feet({{0.08f, 0, 0.3f}, -70})
                        .Looking(kDazed);
  // Airborne replaces the backward hips of `struck`, so the body is lifted by 0.08 before it drops
  // to -0.44 and bounces. Stay keeps it lying there.
  AddSequence(set, "Dead", {{0, struck}, {0.25f, struck.Both(kHigh).Airborne(0.08f)}, {1, down, Ease::OutBounce}})
      .Stay()
      .Fade(0.1f);

  // A jolt of electricity: stiff, wide-eyed, and shaking all over.
  const Pose fried = Pose().Looking(kShocked).Both(kHigh).Chest(-10).Head(-12);
  const Pose rattled = fried.Both(kSpread.Moved({0.04f, 0.1f, 0})).Looking(kDazed);
  // The angles of the four poses are uneven on purpose: simple mirror images would read as a sway,
  // not a shake.
  AddCycle(set, "Charge", 0.05f, 2.5f,
           {fried.Chest(-12, 6, 3).Head(-12, 8, 6), rattled.Chest(-8, -6, -3).Head(-10, -8, -6),
            fried.Chest(-11, -3, 4).Head(-14, 4, -5), rattled.Chest(-9, 5, -4).Head(-9, -6, 7)});

  const Pose asleep = Pose().Looking({.eyes = Eye::Shut, .mouth = Mouth::Oh}).Head(2, 0, 12);
  AddCycle(set, "Doze", 1.5f, 3, {asleep.Chest(-4), asleep.Chest(3).Head(12, 0, 15)});

  // For a seated figure, bound to its chair.
  const Pose tied = Pose().Both(kBehind).Looking(kWorried);
  // Legs are not owned, so the sitting stance keeps them while the head turns from side to side.
  AddCycle(set, "Tied", 1, 2, {tied.Head(3, 18), tied.Head(3, -18)});
  const Pose tug = tied.Looking(kStraining).Chest(5, 14, 11).Head(0, 10, 9);
  AddCycle(set, "Swing", 0.5f, 1, {tug, tug.Mirrored()}).SpeedFrom("AnimationSpeed");
  const Pose burst = free.Both(kHigh.Shaped(kFist)).Chest(-8).Head(-8).Looking(kJoy);
  // The first pose doesn't own the legs and the second does, so the hips leave the seat gradually
  // over the first 0.4 seconds as the figure leaps up.
  AddSequence(set, "Escape",
              {{0, tug.Chest(18)},
               {0.4f, burst.Airborne(0.25f), Ease::OutCubic},
               {0.8f, crouch.Looking(kJoy)},
               {1.3f, free.Both(kOnHip).Looking(kWink).With(&Pose::glancing, 1)}})
      .Stay();
}

}  // namespace vow
