/*
 * Walks a guard between two ends until `isCaught` is up, then has him turn and shoot once. The
 * patrol routine and OnUpdate both watch that flag: the first ends with its leg, the second starts
 * a chain of delayed calls from Catch to Projectile.
 */
#include "game/minigames/action/stealth_escape/EscapeSecurity.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"

namespace vow {

Routine EscapeSecurity::Patrol() {
  while (posNum == 0 || posNum == 1) {
    const Object& end = posNum == 0 ? *pos2 : *pos1;
    anim->SetBool("Walk", true);
    tween::MoveX(GetObject(), end.Position().x, speed).Ease(Ease::Linear);
    tween::Rotate(GetObject(), end.Euler(), kPatrolTurnSeconds);
    co_await Seconds(speed);
    // A catch can come in mid-leg: at 1 second of a 4 second leg, he turns at 1.5, and the routine
    // wakes at 4 only to end here.
    if (isCaught) co_return;
    posNum = 1 - posNum;
  }
}

void EscapeSecurity::OnUpdate() {
  if (!isCaught || control) return;
  // Raised before the delay, or every frame of it would queue another Catch.
  control = true;
  Invoke(&EscapeSecurity::Catch, kTurnDelay);
}

void EscapeSecurity::Catch() {
  Object& self = GetObject();
  tween::KillAll(self);  // The leg stops where it is, for good: he never walks on.
  // Aims at his own height, so he turns level instead of tilting.
  tween::LookAt(self, {bride->Position().x, self.Position().y, bride->Position().z}, kAimSeconds);
  anim->SetTrigger("Shoot");
  anim->SetBool("Walk", false);
  radar->Hide();
  Invoke(&EscapeSecurity::Projectile, kShotDelay);
}

void EscapeSecurity::Projectile() {
  if (!haveProjectile) return;
  Object& shot = Instantiate(projectile);  // Not under the guard, who turns.
  shot.SetPosition(projectilePose->Position());
  shot.SetRotation(projectilePose->Rotation());
  if (shotSource) shotSource->Play();
}

void EscapeSecurity::CheckWiring(Wiring& wiring) const {
  wiring.Need(pos1, "pos1");
  wiring.Need(pos2, "pos2");
  wiring.Need(radar, "radar");
  wiring.Need(projectilePose, "projectilePose");
  wiring.Holds(!haveProjectile || bool(projectile), "a shot to fire");
  wiring.Holds(speed > 0, "a leg that takes time");
  for (const char* gesture : {"Walk", "Shoot"}) wiring.Gesture(anim, gesture);
}

}  // namespace vow
