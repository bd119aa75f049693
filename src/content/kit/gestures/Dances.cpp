#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Vocabulary.h"

namespace vow {

using namespace arm;
using namespace mood;

namespace {

/// Metres of a side step, and degrees of a twirl.
constexpr float kStep = 0.32f;
constexpr float kTwirl = 360;

/// A twirl under a raised hand, and a bow to the floor at the end of it. The turn ends where it began.
void AddTwirl(ClipSet& set) {
  const Pose poised = Pose().OwningLegs().Looking(kJoy).Right(kHigh.Shaped(kPoint)).Left(kOnHip);
  const Pose tiptoe = poised.Feet({{0, 0.03f, 0}, 35}, {{0.04f, 0.08f, -0.06f}, 50}).Head(-6, 0, 6);
  const Pose flourish = Pose().OwningLegs().Looking(kContent).Both(kSpread).Chest(-5).Head(-5, 0, -5);
  AddSequence(set, "Turn",
              {{0, poised},
               {0.3f, tiptoe},
               {0.7f, tiptoe.With(&Pose::spin, kTwirl / 2)},
               {1.1f, tiptoe.With(&Pose::spin, kTwirl), Ease::OutQuad},
               {1.1f, tiptoe},  // The same way round as 360 degrees, so the fade out does not unwind it.
               {1.5f, flourish, Ease::OutBack},
               {2.1f, flourish.Head(-3, 0, 4)}});
}

/// A step out to the figure's own left and back, with the arms swung along. "Right" is its mirror.
void AddSideSteps(ClipSet& set) {
  const Pose ready = Pose().OwningLegs().Looking(kWarm).Both(kRaised.Moved({-0.05f, -0.12f, 0.05f}));
  const Pose out = Pose()
                       .OwningLegs()
                       .Looking(kJoy)
                       .Left(kSpread.Moved({0.05f, 0.12f, 0}))
                       .Right(kOnHip)
                       .Chest(0, 0, 8)
                       .Head(-4, -10, 6)
                       .Hips({0, -0.03f, 0}, {0, -8, -5})
                       .Feet({{0.1f, 0, 0}}, {{-0.02f, 0.04f, 0}, 30});
  const auto at = [](Pose pose, float x) {
    pose.travel = {x, 0, 0};
    return pose;
  };
  const Pose closed = at(ready.Feet({{0, 0.03f, 0}, 25}, {}).Chest(0, 0, -4).Head(-2, 6, -4), -kStep);
  const Keys<Pose> keys{{0, ready},
                        {0.45f, at(out, -kStep * 0.8f), Ease::OutQuad},
                        {0.8f, at(out.Head(-4, -14, 9), -kStep)},
                        {1.25f, closed},
                        {1.8f, at(out.Head(-2, 8, -4).Chest(0, 0, -6), -kStep * 0.4f), Ease::InOutQuad},
                        {2.3f, ready.Looking(kContent)}};
  AddSequence(set, "Left", keys);
  Keys<Pose> mirrored = keys;
  for (auto& key : mirrored) key.value = key.value.Mirrored();
  AddSequence(set, "Right", mirrored);
}

}  // namespace

void AddDances(ClipSet& set) {
  AddTwirl(set);
  AddSideSteps(set);
}

}  // namespace vow
