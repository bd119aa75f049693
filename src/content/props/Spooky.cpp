/*
 * Models props for a Halloween mood out of simple solids, with glow on the parts that should stand
 * out in the dark. The bat comes as a body and a separate wing, so that the wing can turn on its
 * hinge. The crystal ball and its stand are separate too, and fit together through the two
 * constants in the header.
 */
#include "content/props/Spooky.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Plants.h"

namespace vow::props {

Shape BatBody() {
  // Ear, eye and fang are modelled once, at positive x, and mirrored, so an edit here keeps the
  // face even.
  Shape side = Cone({0.035f, 0.04f, 0}, {0.055f, 0.115f, 0}, 0.028f, 0, 6).Paint(0x7A58B8);
  side.Add(Ball({0.026f, 0.012f, -0.055f}, 0.021f, 8).Paint(0xFFF2B0).Glow(1))
      .Add(Ball({0.024f, 0.012f, -0.072f}, 0.009f, 6).Paint(0x2C2436))
      .Add(Cone({0.013f, -0.022f, -0.064f}, {0.013f, -0.046f, -0.064f}, 0.007f, 0, 4).Glow(1));
  return Ball({}, 0.068f).Paint(0x7A58B8).Add(side.Mirror());
}

Shape BatWing() {
  // The outline starts and ends at x = 0, the hinge, and the notches between the lower points make
  // the scalloped edge.
  return Extrude({{0, 0.02f},
                  {0.13f, 0.085f},
                  {0.25f, -0.01f},
                  {0.19f, 0.005f},
                  {0.16f, -0.05f},
                  {0.12f, -0.015f},
                  {0.08f, -0.06f},
                  {0, -0.025f}},
                 0.012f)
      .Paint(0xB080F0)
      .Glow(0.5f);
}

Shape TomatoJuice() {
  return Cone({0, -0.06f, 0}, {0, 0.14f, 0}, 0.045f, 0.062f)
      .Paint(0xFF4A38, 0.8f)
      .Add(Torus(0.062f, 0.008f, 14, 6).Move({0, 0.14f, 0}))
      .Add(Tube({{0, 0.1f, 0}, {0.02f, 0.23f, 0}, {0.06f, 0.26f, 0}}, 0.008f, 6, 6))
      .Add(Leaf(), {-0.02f, 0.13f, 0}, {0, 0, 20}, 0.13f)
      .Glow(0.3f);
}

Shape CrystalStand() {
  Shape stand = Cylinder({}, {0, 0.03f, 0}, 0.12f, 20).Paint(0x4A2A6A, 0.4f);
  stand.Add(Torus(0.1f, 0.02f, 24, 8).Move({0, 0.05f, 0}).Paint(0xFFC94A, 1));
  for (int claw = 0; claw < 3; ++claw) {
    // The tip is at 0.22 - 0.13 + 0.03 = 0.12 high and 0.1 out, about 0.141 from the ball's
    // centre. Less its own radius of 0.008, that just clears the glass of 0.13.
    stand.Add(Capsule({0, 0.04f, 0.09f}, {0, kCrystalHeight - kCrystalRadius + 0.03f, 0.1f}, 0.014f, 0.008f, 8)
                  .Turn({0, 120.f * float(claw), 0})
                  .Paint(0xFFC94A, 1));
  }
  return stand;
}

Shape CrystalBall() {
  Shape ball = Ball({}, kCrystalRadius, 20).Paint(0x9A6CFF, 1).Glow(0.45f);
  ball.Add(Ball({0.02f, -0.01f, 0}, 0.085f, 14).Paint(0xE6C8FF, 0.3f).Glow(0.7f));
  constexpr std::array<Vec3, 7> kStars{{{0.9f, 0.3f, 0},
                                        {-0.6f, 0.5f, 0.6f},
                                        {0.2f, -0.4f, 0.9f},
                                        {-0.8f, -0.2f, -0.5f},
                                        {0.3f, 0.7f, -0.6f},
                                        {0.5f, -0.6f, -0.6f},
                                        {-0.3f, 0.1f, -0.95f}}};
  // The listed directions needn't have length 1: normalising puts every star's centre on the
  // glass, with its outer half standing proud.
  for (const Vec3& star : kStars)
    ball.Add(Ball(glm::normalize(star) * kCrystalRadius, 0.014f, 6).Paint(0xFFF3B0).Glow(1));
  // A highlight, for glass.
  ball.Add(Ball({-0.05f, 0.07f, -0.09f}, 0.022f, 8).Paint(kWhite).Glow(1));
  return ball;
}

}  // namespace vow::props
