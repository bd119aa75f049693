#include "game/minigames/action/stealth_escape/Projectile.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/stealth_escape/EscapeShipCharacter.h"

namespace vow {

void Projectile::OnUpdate() {
  if (hit) return;
  Object& self = GetObject();
  self.SetPosition(self.Position() + speed * Time().delta * self.Forward());
}

void Projectile::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(kPlayerTag)) return;
  Object& target = other.GetObject();
  if (explo) Instantiate(explo, &target);
  if (auto* heroine = target.TryGet<EscapeShipCharacter>()) heroine->Die();
  // The shot's own object goes now, and anything it played with it, so the buzz is the device's.
  TheHaptics().Play(buzz);
  GetObject().Destroy();
}

}  // namespace vow
