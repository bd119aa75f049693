/*
 * Plays one struck person's part: an arrow calls Love, and the pairing routine then sets LookPose
 * and calls the walking and finishing gestures.
 */
#include "game/minigames/action/love_arrow/ArrowChars.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"

namespace vow {

void ArrowChars::Love() {
  anim->SetBool("Love", true);
  for (int heart = 0; heart < std::min<int>(2, int(hearts.size())); ++heart) hearts[heart]->Show();
}

void ArrowChars::Walk() { anim->SetBool("Walk", true); }
void ArrowChars::WalkStop() { anim->SetBool("Walk", false); }
void ArrowChars::FallInLove() { anim->SetTrigger("Finish"); }

void ArrowChars::OnUpdate() {
  if (!LookPose) return;
  Object& self = GetObject();
  const Vec3 way = LookPose->Position() - self.Position();
  // Straight above or below there is no heading, and atan2(0, 0) would snap the figure round to 0
  // degrees.
  if (way.x == 0 && way.z == 0) return;
  // A point due +z gives 0 degrees and one due +x gives 90.
  self.SetRotation(FromEuler({0, glm::degrees(std::atan2(way.x, way.z)), 0}));
}

void ArrowChars::CheckWiring(Wiring& wiring) const {
  wiring.Tagged(GetObject(), kTag);
  for (const char* gesture : {"Love", "Walk", "Finish"}) wiring.Gesture(anim, gesture);
  wiring.Need(rig, "rig");
  wiring.Holds(hearts.size() >= 2, "two hearts to show");
}

}  // namespace vow
