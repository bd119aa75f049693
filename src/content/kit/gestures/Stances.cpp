/*
 * Fills the clip set with the stances and with the idle cycles. Stances go on the stance layer,
 * where Poser reads who owns the legs, who sits and who strides; the idles are not put on that
 * layer. Most poses derive from a shared base, so a change to `easy`, `sitting` or `walking`
 * reaches each clip built on it.
 */
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Vocabulary.h"

namespace vow {

using namespace arm;
using namespace mood;

namespace {

/// Clips to rest in: `animator.SetRest("HeroIdle")`.
void AddIdles(ClipSet& set) {
  const auto add = [&](const char* name, float beat, const std::vector<Pose>& poses) -> Clip& {
    return AddCycle(set, name, beat, 0, poses).Tag("Idle");
  };
  const Pose easy = Pose().With(&Pose::glancing, 1);
  add("Idle", 2, {easy});
  add("HandsBehind", 2, {easy.Both(kBehind).Chest(-3)});
  add("Sassy", 2, {easy.Left(kOnHip).Hips({-0.025f, 0, 0}, {0, 0, -4}).Chest(0, 0, 7).Head(0, 0, -7)});
  add("ArmsFolded", 2, {easy.Left(kFolded).Right(kFolded.Moved({0, 0.05f, 0.04f})).Head(-4)});
  add("HeroIdle", 2, {easy.Both(kOnHip).Chest(-7).Head(-2).Feet({{0.06f, 0, 0}}).Looking(kKeen)});

  const Pose lost = Pose().Looking(kContent);
  const Arm pluck{{0.12f, 0.88f, 0.27f}, kIn, kOpen, {0.2f, 0.4f, 0}};
  const Pose harp = lost.Left(pluck).Right(pluck.Moved({0, -0.07f, 0.06f})).Head(4, 0, 8).Chest(2, 0, 3);
  // The mirror image swaps the high and the low hand and the tilt of the head, so two poses make
  // the whole cycle.
  add("Harp", 0.7f, {harp, harp.Mirrored()}).At(0.01f, "ArpSound1");

  const Arm strum{{0.09f, 0.74f, 0.24f}, kBack, kFist, {}, kElbowOut};
  const Pose guitar = lost.Left({{0.36f, 0.83f, 0.2f}, {0, 1, -0.5f}, kFist, {}, kElbowDown}).Right(strum);
  // The strumming hand drops by 0.09 while the left stays on the neck. Four poses make two
  // strokes, with the head tilted to one side and then the other.
  const Pose stroke = guitar.Right(strum.Moved({0.03f, -0.09f, -0.02f})).Hips({0, -0.02f, 0});
  add("Guitar", 0.22f, {guitar.Head(-3, 0, 5), stroke.Head(8, 0, 6), guitar.Head(-3, 0, -5), stroke.Head(8, 0, -6)})
      .At(0.01f, "GuitarSound1");
}

}  // namespace

void AddStances(ClipSet& set) {
  const auto add = [&](const char* name, const Pose& pose) -> Clip& {
    return AddCycle(set, name, 1, 1, {pose}).OnLayer(kStanceLayer);
  };
  // An empty pose leaves both arms unused, and Poser lets them hang.
  add("Stand", {}).Stay().Tag("Idle").Fade(0.35f);
  const Pose sitting = Pose().Both(kOnLap).Hips({0, -0.24f, 0}).Feet({{0.01f, 0, 0.24f}});
  // Only this stance is marked as seated, so only here does Poser's seatHeight shift the hips.
  // SitOnFloor keeps its fixed -0.48.
  add("Sit", sitting.OwningLegs().With(&Pose::seated, 1)).Stay().Tag("Idle").Fade(0.35f);
  add("SitOnFloor", sitting.Hips({0, -0.48f, 0}).Feet({{0.1f, 0, 0.46f}, -60}).OwningLegs()).Stay().Tag("Idle");
  add("Kneel", Pose().Hips({0, -0.25f, 0}).Feet({{0, 0, 0.22f}}, {{0, 0, -0.27f}, 70}).OwningLegs()).Stay();

  // The feet are left at rest, as Stride adds the steps from the distance travelled. Not owning
  // the legs also lets a walk run on after its stance ends.
  const Pose walking = Pose().With(&Pose::striding, 1);
  const Pose running = walking.Both({{0.25f, 0.75f, 0.11f}, kIn, kFist, {}, {0.3f, -0.5f, -1}});
  add("Walk", walking);
  add("Jogging", running.Chest(7).Head(-6));
  // The head tips back against the lean of the chest, which keeps the face forward.
  add("Run", running.Chest(15).Head(-12));
  add("Sneak", walking.Both({{0.2f, 0.9f, 0.22f}, kDown, kOpen, {0, -1, 0}}).Hips({0, -0.07f, 0}).Chest(16).Head(-14));
  // Scales the pace of the steps.
  set.Declare("AnimSpeed", 1);

  AddIdles(set);
}

}  // namespace vow
