/*
 * Computes the poses of dogs and cats as plain functions of a PetMoment, with no key frames. Idle
 * is the base for walking, running and sitting, and the seated gestures build on Sit, so a change
 * to either spreads to the others. PetStride turns a speed into the timing that MovePaws needs,
 * and PetClips wraps each function in a named, looping clip. The functions keep no state of their
 * own, which lets all pets share one set.
 */
#include "content/kit/animals/PetClips.h"

namespace vow {
namespace {

// Takes whole turns, not radians: 0.25 gives 1 and 0.5 gives 0.
float Wave(float cycles) { return std::sin(cycles * kTau); }

// Driven by age rather than clip time, so the wag runs on smoothly when clips loop or change. Cats
// swing at a quarter of the rate, for instance 0.55 rather than 2.2 times a second, and the tip
// trails by a fifth of a swing.
void Wag(PetPose& pose, const PetMoment& moment, float dogHertz, float degrees) {
  const float cycles = moment.age * (moment.species == PetSpecies::Dog ? dogHertz : dogHertz / 4);
  pose.tailTurn.z = degrees * Wave(cycles);
  pose.tailTipTurn.z = degrees * Wave(cycles - 0.2f);
}

PetPose Idle(const PetMoment& moment) {
  PetPose pose;
  const float age = moment.age;
  // Breathing moves the body between -0.008 and 0, so it never rises above its standing height.
  pose.body.y = 0.004f * Wave(age / 1.7f) - 0.004f;
  // The head tilts to one side, then the other, over nine seconds. The sign flips where the
  // strength is zero, so the switch does not show.
  const float curious = SmoothStep(0.35f, 0.75f, std::abs(Wave(age / 9))) * (Wave(age / 9) > 0 ? 1.f : -1.f);
  pose.headTurn = {-4 + 1.5f * Wave(age / 1.7f - 0.15f), 7 * Wave(age / 6.3f), 11 * curious};
  // The wave exceeds 0.96 for just under 0.3 seconds in every 3.1, which makes a brief twitch.
  pose.earLift = 12 * SmoothStep(0.96f, 1, Wave(age / 3.1f));
  if (moment.species == PetSpecies::Dog && Wave(age / 7) > -0.3f) pose.mouth = PetMouth::Panting;
  Wag(pose, moment, 2.2f, 20);
  return pose;
}

/// `lags` tells how far into the cycle each paw comes down.
void MovePaws(PetPose& pose, const PetMoment& moment, const std::array<float, kPetLegs>& lags, float lift) {
  const PetStride& stride = moment.stride;
  for (int leg = 0; leg < kPetLegs; ++leg) {
    // Zero is the moment this paw lands. `fract` wraps negative values too: a cycle of 0.2 with a
    // lag of 0.5 gives 0.7.
    const float phase = glm::fract(moment.cycle - lags[leg]);
    if (phase < stride.stance) {
      // On the ground the paw slides back evenly from half the sweep in front to half behind. This
      // cancels the pet's own motion, so the paw seems planted.
      pose.paws[leg].z = stride.sweep * (0.5f - phase / stride.stance);
      continue;
    }
    const float swing = (phase - stride.stance) / (1 - stride.stance);
    // Lets the paw drift back a little after lifting and overshoot before landing, which softens
    // the change of speed where swing meets stance. It is zero at both ends, so the positions
    // still join.
    const float followThrough = 0.25f * Wave(swing) * (1 - stride.stance);
    pose.paws[leg] = {0, lift * stride.vigour * std::sin(swing * kPi),
                      stride.sweep * (SmoothStep(0, 1, swing) - 0.5f - followThrough)};
  }
}

// Starts from Idle and scales its own motion by vigour, so a pet that slows to a halt eases into
// standing.
PetPose Walk(const PetMoment& moment) {
  PetPose pose = Idle(moment);
  const float vigour = moment.stride.vigour;
  // The first and fourth paws land together, and the second and third half a cycle later.
  MovePaws(pose, moment, {0, 0.5f, 0.5f, 0}, moment.frame.height * 0.22f);
  // Dips twice a cycle, lowest when a pair of paws is halfway through its stance.
  const float bounce = -std::cos((moment.cycle - moment.stride.stance / 2) * 2 * kTau);
  pose.body.y = (0.008f * bounce - 0.008f) * vigour;
  pose.bodyTurn = Vec3(0, 3, 3) * Wave(moment.cycle) * vigour;
  pose.headTurn = Lerp(pose.headTurn, Vec3(-5 + 2 * bounce, 0, -3 * Wave(moment.cycle)), vigour);
  pose.earLift += 7 * vigour * Wave(2 * moment.cycle);
  return pose;
}

PetPose Run(const PetMoment& moment) {
  PetPose pose = Idle(moment);
  const float vigour = moment.stride.vigour;
  // The first two paws land 0.08 of a cycle apart and the last two likewise, nearly half a cycle
  // later, for a bounding gait.
  MovePaws(pose, moment, {0, 0.08f, 0.42f, 0.5f}, moment.frame.height * 0.42f);
  // Peaks midway through the stance of the front paws, whose landings average 0.04. The nose is
  // lowest then.
  const float rock = std::cos((moment.cycle - 0.04f - moment.stride.stance / 2) * kTau);
  pose.body.y = 0.028f * vigour * Wave(moment.cycle - 0.55f);
  pose.bodyTurn.x = 13 * rock * vigour;
  pose.headTurn = Lerp(pose.headTurn, Vec3(-6 + 4 * rock, 0, 0), vigour);
  pose.tailTurn = Lerp(pose.tailTurn, Vec3(-30 - 10 * rock, 0, 0), vigour);
  pose.earLift = vigour * (18 + 20 * Wave(moment.cycle + 0.2f));
  pose.mouth = PetMouth::Panting;
  return pose;
}

PetPose Happy(const PetMoment& moment) {
  PetPose pose;
  // Two hops fit the one-second clip, so it loops without a jump. The rise is scaled to 0.13 and
  // the crouch between hops to just 0.035.
  const float hop = Wave(moment.time / 0.5f - 0.1f);
  pose.body.y = hop * (hop > 0 ? 0.13f : 0.035f);
  const float airborne = std::max(hop, 0.f);
  pose.bodyTurn.x = -16 * airborne;
  for (int leg = 0; leg < kPetLegs; ++leg) {
    pose.paws[leg] = airborne * (PetFrame::IsFront(leg) ? Vec3(0, 0.21f, 0.07f) : Vec3(0, 0.11f, -0.03f));
  }
  pose.headTurn = {-10, 0, 9 * Wave(moment.time)};
  pose.earLift = 12 + 22 * Wave(moment.time / 0.5f - 0.3f);
  pose.eyes = AnimalEye::Happy;
  pose.mouth = PetMouth::Panting;
  Wag(pose, moment, 4.5f, 28);
  return pose;
}

PetPose Sit(const PetMoment& moment) {
  PetPose pose = Idle(moment);
  const PetFrame& frame = moment.frame;
  // The rump is on the ground, and the chest a little higher than when standing.
  const float slope = std::min((frame.height + 0.025f - PetFrame::kRumpRadius) / frame.length, 0.9f);
  // `slope` is the sine of the pitch, so the root is its cosine, and capping it at 0.9 keeps both
  // this root and the arcsine below defined. A tilted body covers less ground, and `drawnIn` is
  // how far each end moves toward the middle: about 0.056 for a length of 0.2 at the cap.
  const float drawnIn = frame.length / 2 * (1 - std::sqrt(1 - slope * slope));
  // The middle lies half the rise above the rump. The standing height is taken off because the
  // pose holds offsets, and half of Idle's breathing is kept.
  pose.body.y = pose.body.y / 2 + PetFrame::kRumpRadius + slope * frame.length / 2 - frame.height;
  pose.bodyTurn.x = -glm::degrees(std::asin(slope));
  for (int leg = 0; leg < kPetLegs; ++leg) {
    const float side = PetFrame::Side(leg);
    pose.paws[leg] =
        PetFrame::IsFront(leg) ? Vec3(-side * 0.012f, 0, 0.025f - drawnIn) : Vec3(side * 0.075f, 0, 0.125f + drawnIn);
  }
  pose.tailTurn = {-15, 0, pose.tailTurn.z * 0.7f - 25};
  return pose;
}

/// Holds up a front paw, `out` metres further to the side than usual. `side` is 1 for the pet's right.
void RaisePaw(PetPose& pose, const PetMoment& moment, float side, float out, float up) {
  // Replaces the paw's offset rather than adding to it, so it must be called after Sit has placed
  // the paws.
  pose.paws[side > 0 ? 1 : 0] = {side * (0.115f + out), moment.frame.height + up, 0.05f};
}

PetPose Talk(const PetMoment& moment) {
  PetPose pose = Sit(moment);
  constexpr std::array kSyllables{PetMouth::Ajar, PetMouth::Panting, PetMouth::Shut, PetMouth::Ajar, PetMouth::Shut};
  // Each shape lasts a tenth of a second, and the five repeat every half second: at 0.27 the index
  // is 2, which is shut.
  pose.mouth = kSyllables[int(moment.time * 10) % kSyllables.size()];
  pose.headTurn = {-4 + 4 * Wave(moment.time * 1.5f), 5 * Wave(moment.time / 2), 6 * Wave(moment.time / 2 + 0.2f)};
  RaisePaw(pose, moment, 1, 0.02f * Wave(moment.time / 2), 0.025f * Wave(moment.time * 1.5f));
  return pose;
}

PetPose Greet(const PetMoment& moment) {
  PetPose pose = Sit(moment);
  // Four swings fit the 1.6-second clip. The paw moves outward as it drops and inward as it rises.
  const float swing = Wave(moment.time * 2.5f);
  RaisePaw(pose, moment, 1, 0.035f + 0.02f * swing, 0.075f - 0.035f * swing);
  pose.headTurn = {-5, 0, 12};
  pose.mouth = PetMouth::Panting;
  return pose;
}

/// Weighs one side against the other.
PetPose Choose(const PetMoment& moment) {
  PetPose pose = Sit(moment);
  const float tilt = Wave(moment.time / 1.4f);
  // One paw rises while the other sinks: at full tilt the right is at 0.065 and the left at
  // -0.045.
  for (const float side : {-1.f, 1.f}) RaisePaw(pose, moment, side, 0.02f, 0.01f + 0.055f * side * tilt);
  pose.headTurn = {-4, 14 * tilt, 8 * tilt};
  pose.mouth = PetMouth::Ajar;
  return pose;
}

PetPose Point(const PetMoment& moment, float side) {
  PetPose pose = Sit(moment);
  RaisePaw(pose, moment, side, 0.07f + 0.015f * Wave(moment.time * 3), 0.05f);
  pose.headTurn = {-6, 18 * side, 10 * side};
  pose.eyes = AnimalEye::Happy;
  pose.mouth = PetMouth::Panting;
  return pose;
}

}  // namespace

// Called once per playing clip on the same pose: a weight of 0 changes nothing, and 1 takes over
// the other pose entirely.
void PetPose::BlendToward(const PetPose& other, float weight) {
  for (const auto part :
       {&PetPose::body, &PetPose::bodyTurn, &PetPose::headTurn, &PetPose::tailTurn, &PetPose::tailTipTurn}) {
    this->*part = Lerp(this->*part, other.*part, weight);
  }
  earLift = Lerp(earLift, other.earLift, weight);
  for (int leg = 0; leg < kPetLegs; ++leg) paws[leg] = Lerp(paws[leg], other.paws[leg], weight);
  // Eyes and mouths are drawn states with nothing in between, so they switch at the halfway mark.
  if (weight < 0.5f) return;
  eyes = other.eyes;
  mouth = other.mouth;
}

PetStride PetStride::At(float speed, const PetFrame& frame) {
  constexpr float kLongestStance = 0.55f;
  constexpr float kCreep = 1e-3f;
  // Also guards the division by speed below.
  if (speed < kCreep) return {};
  // Short legs cannot reach further, so a faster pet spends more of each cycle in the air.
  const float cadence = std::min(1.7f + speed * 0.9f, 4.f);
  // The sweep this allows is at most 0.8 of the height. For a height of 0.25 at speed 1, cadence
  // is 2.6, stance 0.52 and sweep 0.2; at speed 4 they are 4, 0.2 and 0.2.
  const float stance = std::min(kLongestStance, frame.height * 0.8f * cadence / speed);
  return {cadence, speed * stance / cadence, stance, SmoothStep(0, 0.3f, speed)};
}

SharedClips PetClips() {
  // Built on the first call and shared from then on, so anything that differs between pets has to
  // arrive through PetMoment.
  static const SharedClips clips = [] {
    auto set = std::make_shared<ClipSet>();
    // Takes a plain function pointer, so a lambda passed here cannot capture. Where a pose reads
    // `moment.time`, the length must hold whole swings, or the loop will jump.
    const auto add = [&](std::string name, float seconds, PetPose (*pose)(const PetMoment&)) {
      auto clip = std::make_shared<PetClip>();
      clip->pose = pose;
      clip->Lasts(seconds).Loop().Fade(0.25f);
      set->Add(std::move(name), std::move(clip));
    };
    add("Idle", 2, Idle);
    add("Walk", 2, Walk);
    add("Run", 2, Run);
    add("Happy", 1, Happy);
    add("Sit", 2, Sit);
    add("Talk", 2, Talk);
    add("Wave", 1.6f, Greet);
    add("Choose", 1.4f, Choose);
    // Side 1 is the pet's own right, which is on the left for someone facing it.
    add("Left", 1, [](const PetMoment& moment) { return Point(moment, 1); });
    add("Right", 1, [](const PetMoment& moment) { return Point(moment, -1); });
    return set;
  }();
  return clips;
}

}  // namespace vow
