/*
 * Builds clips in which the right arm keeps holding something up while the left hand, the head and
 * the face carry the mood. Most poses are variations on hold and on lift, whose right wrist is
 * 0.08 higher, so alternating them bobs the held thing. A local helper turns pairs of poses into
 * mood cycles and their talking versions, all gathered in one set.
 */
#include "content/kit/gestures/Doting.h"

#include "content/kit/gestures/Gesture.h"
#include "content/kit/gestures/Vocabulary.h"

namespace vow {

using namespace arm;
using namespace mood;

SharedClips DotingGestures() {
  constexpr Arm kPresenting{{0.4f, 0.8f, 0.2f}, kUp, kOpen, {0.6f, 0, 0.3f}, kElbowDown};
  const Pose hold = Pose().Right(kPresenting);
  const Pose lift = Pose().Right(kPresenting.Moved({0.02f, 0.08f, 0}));
  const Pose adore = hold.Left(kOnHeart).Head(3, 28, -6).Looking(kSmitten);

  const auto set = std::make_shared<ClipSet>();
  AddCycle(*set, "Idle", 1.2f, 2.4f, {adore, hold.Left(kOnHeart).Head(0, 6, 4).Looking(kWarm)});

  const auto addMood = [&](const std::string& name, float beat, const Pose& one, const Pose& other) {
    // An empty name adds "Talk" alone, while "Happy" adds both "Happy" and "HappyTalk".
    if (!name.empty()) AddCycle(*set, name, beat, 2.5f, {one, other});
    AddCycle(*set, name + "Talk", beat, 3, {one.Talking(), other.Talking()});
  };
  addMood("", 0.6f, hold.Left(kOffering).Head(2, 0, 4).Looking(kWarm),
          lift.Left(kOnHeart).Head(-3, 18, -4).Looking(kKeen));
  addMood("Happy", 0.35f, adore, lift.Left(kRaised).Head(-6, 6, 6).Looking(kJoy));
  addMood("Sad", 0.7f, hold.Left(kAtEye).Head(10, 0, 5).Chest(5).Looking(kSad),
          hold.Left(kOnHeart).Head(6, 22).Chest(3).Looking(kSad));
  addMood("Angry", 0.3f, hold.Left(kFistUp).Head(-4, 12).Looking(kCross),
          hold.Left(kFistDown).Chest(7).Head(-3, 6).Looking(kFurious));

  const Pose kiss =
      Pose().Right(kPresenting.Moved({-0.12f, -0.1f, 0.09f})).Left(kOnHeart).Head(4, 52).Looking(kPuckered);
  // Begins and ends on adore, which is also the first pose of "Idle". The two middle keys differ
  // by a tilt of the head and a lifted foot, so the kiss lingers without freezing.
  AddSequence(*set, "Kiss",
              {{0, adore},
               {0.7f, kiss},
               {1.7f, kiss.Head(4, 52, 10).Feet({{0, 0.12f, -0.14f}, 50}, {})},
               {2.7f, kiss},
               {3.2f, lift.Left(kOnCheek).Looking(kSmitten)},
               {4, adore}});
  return set;
}

}  // namespace vow
