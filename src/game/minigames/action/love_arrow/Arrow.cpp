#include "game/minigames/action/love_arrow/Arrow.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/action/love_arrow/ArrowChars.h"
#include "game/minigames/action/love_arrow/LoveArrowControl.h"

namespace vow {

void Arrow::OnStart() { rb = GetObject().Get<Rigidbody>(); }

void Arrow::Fly() { StartRoutine(ClearAway()); }

Routine Arrow::ClearAway() {
  co_await Seconds(kMissSeconds);
  if (!stuck) GetObject().Destroy();
}

void Arrow::OnCollisionEnter(const Collision& collision) {
  if (stuck || !collision.other.HasTag(ArrowChars::kTag)) return;
  // Something tagged that nobody could fall in love with is left to physics.
  auto* person = collision.other.GetObject().FindInParents<ArrowChars>();
  if (!person) return;
  stuck = true;
  Object& self = GetObject();
  rb->isKinematic = true;
  rb->velocity = rb->angularVelocity = Vec3(0);
  // Carried along as the struck one walks, it would make a second person fall in love.
  if (auto* collider = self.TryGet<Collider>()) collider->SetEnabled(false);
  self.SetParent(person->rig.Get());
  if (std::exchange(person->alreadyShoot, true)) return;
  person->Love();
  if (LoveArrowControl::instance) LoveArrowControl::instance->loveChars.push_back(person->GetObject());
}

}  // namespace vow
