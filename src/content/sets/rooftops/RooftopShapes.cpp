/*
 * Builds the fight's two small props, each from a few painted primitives modelled round the
 * origin.
 */
#include "content/sets/rooftops/RooftopShapes.h"

#include "content/kit/modelling/Modelling.h"

namespace vow::rooftops {

Shape Rock() {
  Shape rock = Ball({}, {0.8f, 0.7f, 0.75f}, 10).Paint(0x6A4A50).Faceted();
  // The centres lie just under the stone's surface, so each 0.2 m ball breaks through as a glowing
  // lump.
  for (const Vec3& at : {Vec3(0.5f, 0.3f, 0.4f), Vec3(-0.4f, 0.45f, 0.3f), Vec3(0.1f, -0.3f, 0.62f)}) {
    rock.Add(Ball(at, 0.2f, 6).Paint(0xFF8A3A).Glow(1));
  }
  return rock;
}

Shape RayGun() {
  Shape gun = RoundedBox({0, 0.02f, 0.06f}, {0.07f, 0.08f, 0.2f}, 0.03f).Paint(0xA874FF, 0.6f);
  gun.Add(Cylinder({0, 0.03f, 0.16f}, {0, 0.03f, 0.24f}, 0.025f, 8).Paint(0xDDE6F5, 0.8f));
  gun.Add(Ball({0, 0.03f, 0.25f}, 0.03f, 8).Paint(0x9BFF5C).Glow(1));
  return gun.Add(Box({0, -0.05f, 0.02f}, {0.04f, 0.09f, 0.05f}).Paint(0x5E35B8));
}

}  // namespace vow::rooftops
