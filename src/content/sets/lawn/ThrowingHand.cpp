/*
 * Builds the bride's arm as three nested objects: a root at the shoulder, the model that the clips
 * turn, and the palm. The clips leave the root alone, so it can be turned to aim while they play,
 * and the palm hangs from the model, so what it holds swings along. "Up" has to come before "Down"
 * or "Throw", as both start from the raised pose that it ends in.
 */
#include "content/sets/lawn/ThrowingHand.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "engine/animation/Animator.h"

namespace vow {
namespace {

using namespace palette;

constexpr Color kSkin = 0xE3A57C;
constexpr Color kLace = 0xFFF6FA;
/// The arm reaches forward and down from the shoulder, along +z.
constexpr Vec3 kWrist{0, -0.16f, 0.48f};

/// A lace sleeve to the wrist, the hand closed round the stems, and a pearl bracelet.
Shape Arm() {
  Shape arm = Capsule({0, 0, 0}, kWrist, 0.055f, 0.042f, 12).Paint(kLace, 0.3f);
  arm.Add(Torus(0.05f, 0.012f, 16, 6).Turn({90, 0, 0}).Move(kWrist - Vec3(0, 0, 0.01f)).Paint(kCream, 1));
  const Vec3 palm = kWrist + Vec3(0, -0.005f, 0.06f);
  arm.Add(Ball(palm, {0.045f, 0.05f, 0.06f}, 12).Paint(kSkin));
  for (int finger = 0; finger < 4; ++finger) {
    const float x = -0.03f + 0.02f * float(finger);
    arm.Add(Capsule(palm + Vec3(x, 0.025f, 0.03f), palm + Vec3(x, -0.03f, 0.05f), 0.012f, 0.011f, 6).Paint(kSkin));
  }
  return arm.Add(
      Capsule(palm + Vec3(-0.045f, 0.01f, 0), palm + Vec3(-0.03f, 0.03f, 0.05f), 0.013f, 0.011f, 6).Paint(kSkin));
}

/// Pitch about the shoulder, in degrees: negative lifts the arm.
void AddClips(Animator& animator, Object& model) {
  constexpr Vec3 kRest{0, 0, 0}, kRaised{-38, 12, 0}, kFollowThrough{30, -6, 0};
  // Ends in the pose it starts from, so the loop closes without a jump.
  animator.Add("Idle").Turn(model, {{0, kRest}, {1.2f, {-3, 0, 0}}, {2.4f, kRest}}).Loop();
  animator.Add("Up").Turn(model, {{0, kRest}, {0.3f, kRaised, Ease::OutBack}}).At(0, Sounding(sfx::Pop())).Stay();
  animator.Add("Down").Turn(model, {{0, kRaised}, {0.35f, kRest}});
  // The event comes before the swing is over: at 0.12 of 0.16 seconds, InQuad has covered 0.75
  // squared, or 0.56, of the way from -38 to 30, so the arm is about level when it fires.
  animator.Add("Throw")
      .Turn(model, {{0, kRaised}, {0.16f, kFollowThrough, Ease::InQuad}, {0.6f, kFollowThrough}, {1, kRest}})
      .At(0.12f, "Throw");
}

}  // namespace

ThrowingHand AddThrowingHand(Object& parent, Vec3 shoulder) {
  Object& root = parent.AddChild("throwing hand", shoulder);
  Object& model = root.AddChild("arm");
  AddModel(model, "bride's arm", Arm);
  Object& palm = model.AddChild("palm", kWrist + Vec3(0, 0.02f, 0.08f));
  auto& animator = model.Add<Animator>();
  AddClips(animator, model);
  return {root, model, palm, animator};
}

}  // namespace vow
