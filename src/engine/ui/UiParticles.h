#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace vow {

/// Draws a system's sprites on a canvas, in its element's turn, and takes them out of the world.
class UiParticles : public Graphic {
 public:
  explicit UiParticles(ParticleSystem& system);

  void Draw(UiPainter& painter, const Rect& bounds) override;

 private:
  Ref<ParticleSystem> system_;
};

}  // namespace vow
