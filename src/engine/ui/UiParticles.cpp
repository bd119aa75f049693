/*
 * Paints a particle system's sprites when the canvas reaches this element, and stops once the
 * system is gone.
 */
#include "engine/ui/UiParticles.h"

#include "engine/ui/UiPainter.h"

namespace vow {

UiParticles::UiParticles(ParticleSystem& system) : system_(system) { system.drawnInWorld = false; }

void UiParticles::Draw(UiPainter& painter, const Rect& /*bounds*/) {
  if (!system_) return;
  for (const ParticleSystem::Look& look : system_->Looks(GetObject().Rotation())) {
    // With color.a and look.left both at 0.5, the opacity is scaled by 0.25.
    const Color tint = look.color * color.WithAlpha(color.a * look.left);
    painter.Sprite(Compose(look.place, look.turn, Vec3(look.width)), system_->texture, tint);
  }
}

}  // namespace vow
