#include "content/props/Space.h"
#include "content/kit/modelling/Primitives.h"

namespace vow::props {

Shape FlyingSaucer() {
  return Lathe({{0, -0.17f}, {0.55f, -0.14f}, {1, 0}, {0.7f, 0.14f}, {0, 0.22f}}, 24)
      .Paint(0xA9A8E8, 1)
      .Add(Ball({0, 0.17f, 0}, {0.45f, 0.38f, 0.45f}).Paint(0x8CF0E0, 1).Glow(0.5f))
      .Add(Torus(0.45f, 0.04f, 20, 5).Paint(0x7A5CE0, 1), {0, 0.19f, 0})
      .Add(Ball({0, 0.01f, 0.96f}, 0.075f, 8)
               .Paint(0xFFE95A)
               .Add(Ball(Around(1 / 12.f, 0.96f, 0.01f), 0.075f, 8).Paint(0xFF6FC0))
               .Glow(1)
               .RepeatAround(6));
}

Shape TractorBeam(float height) {
  const Color light = 0x9CFF7A;
  return SharpLathe({{0.9f, 0}, {0.4f, height}})
      .Gradient({}, light.WithAlpha(0.12f), {0, height, 0}, light.WithAlpha(0.6f))
      .Glow(1);
}

}  // namespace vow::props
