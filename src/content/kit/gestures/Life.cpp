/*
 * Adds small signs of life on top of a finished pose: breath, shifting weight, glances, blinks and
 * a moving mouth. Nothing is remembered between calls; every value follows from the time and the
 * figure's seed, so the same moment gives the same result.
 */
#include "content/kit/gestures/Life.h"

#include "engine/base/Random.h"

namespace vow {
namespace {

constexpr float kGlanceSeconds = 2.3f;
constexpr float kBlinkGap = 3.1f, kBlinkSeconds = 0.11f;
constexpr float kSyllableSeconds = 0.115f;

/// The dice for the stretch of time of that number.
Random DiceFor(float stretch, std::uint32_t seed) { return Random(std::uint64_t(seed) << 32 | std::uint32_t(stretch)); }

/// Straight ahead half of the time.
Vec2 GlanceIn(float stretch, std::uint32_t seed) {
  // The time stretch is cut to a whole number for the seed, so each call within one stretch rolls
  // the same glance.
  Random dice = DiceFor(stretch, seed);
  if (dice.Chance(0.5f)) return {};
  return {dice.Range(-1.f, 1.f), dice.Range(-0.3f, 0.3f)};
}

void Glance(Pose& pose, float seconds, std::uint32_t seed) {
  const float stretch = seconds / kGlanceSeconds;
  // This stretch's target is the next one's start, so the head carries on without a jump. Of the
  // 2.3 s, it moves from about 0.07 to 0.58 s, while the eyes take the target at once.
  const Vec2 from = GlanceIn(stretch, seed), to = GlanceIn(stretch + 1, seed);
  // The eyes go first.
  const Vec2 head = Lerp(from, to, SmoothStep(0.03f, 0.25f, glm::fract(stretch))) * pose.glancing;
  pose.head += Vec3(-head.y * 10, head.x * 15, head.x * -4);
  pose.chest.y += head.x * 4;
  pose.face.gaze += to * 0.7f * pose.glancing;
}

void Blink(Expression& face, float seconds, std::uint32_t seed) {
  // Starts at 2.1 s at the latest, so the 0.11 s blink fits inside its 3.1 s gap. The changed seed
  // keeps blinks from following the glance dice.
  const float start = DiceFor(seconds / kBlinkGap, seed + 1).Range(0.f, kBlinkGap - 1);
  const float since = std::fmod(seconds, kBlinkGap) - start;
  if (face.eyes == Eye::Open && since >= 0 && since < kBlinkSeconds) face.eyes = Eye::Shut;
}

/// Open on every other beat; between, it is half open or back to the gesture's own.
void Speak(Expression& face, float seconds, std::uint32_t seed) {
  const float beat = seconds / kSyllableSeconds;
  const float roll = DiceFor(beat, seed + 2).Value();
  // Read before the mouth is overwritten, so a sad speaker alternates between Wail and Frown where
  // others use Ah and Eh.
  const bool upset = face.mouth == Mouth::Frown || face.mouth == Mouth::Wail;
  if (int(beat) % 2 == 0) {
    face.mouth = roll >= 0.7f ? Mouth::Oo : upset ? Mouth::Wail : Mouth::Ah;
  } else if (roll < 0.45f) {
    face.mouth = upset ? Mouth::Frown : Mouth::Eh;
  }
}

}  // namespace

void AddLife(Pose& pose, float seconds, std::uint32_t seed) {
  Random own(seed);
  // Drawn anew from the seed on each call, so the offset stays the same for a figure. The order of
  // the draws matters: the breathing rate comes second.
  seconds += own.Range(0.f, 60.f);
  const float breath = std::sin(seconds * own.Range(1.7f, 2.2f));
  // A fully seated figure has no weight to shift.
  const float shift = std::sin(seconds * 0.7f) * (1 - pose.seated);
  pose.chest += Vec3(-1.3f * breath, 0, 1.4f * shift);
  pose.head += Vec3(0.8f * breath, 0, -2 * shift);
  // Breath minus 1 runs from -2 to 0, so breathing lowers the hips by up to 0.006 and never lifts
  // them above the pose.
  pose.hipsOffset += Vec3(0.01f * shift, 0.003f * (breath - 1), 0);
  for (Arm& arm : pose.arms) arm.wrist += Vec3(0.004f, 0.005f, 0) * breath;
  if (pose.glancing > 0) Glance(pose, seconds, seed);
  Blink(pose.face, seconds, seed);
  if (pose.talking > 0.5f) Speak(pose.face, seconds, seed);
}

}  // namespace vow
