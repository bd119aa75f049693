/*
 * Models the potion room's furniture, vessels and props from simple solids, each function
 * returning a finished Shape. Colours are laid on in order: a Paint or Glow covers what the shape
 * holds so far, and parts added afterwards keep their own, so the order of a chain matters.
 * Several measurements have to agree between shapes, or with the places PotionRoom.cpp gives them,
 * such as the water inside the pot and the bowl on the stool.
 */
#include "content/sets/potion/PotionShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"

namespace vow::potion {
namespace {

using namespace palette;

constexpr Color kIron = 0x3A3352, kWood = 0x8A5A38, kStone = 0x9C8CB8, kFrog = 0x6CCB4A;

}  // namespace

Shape Hearth() {
  Shape hearth = Cylinder({0, 0, 0}, {0, 0.08f, 0}, 0.85f, 24).Paint(kStone, 0.2f);
  // Seven flames in a ring, each leaning inward from radius 0.3 at its foot to 0.22 at its tip.
  // The colours alternate, but as seven is odd, the first and last flames are neighbours of the
  // same colour.
  for (int i = 0; i < 7; ++i) {
    const float turn = float(i) / 7 * kTau;
    hearth.Add(Cone({0.3f * std::cos(turn), 0.05f, 0.3f * std::sin(turn)},
                    {0.22f * std::cos(turn), 0.42f, 0.22f * std::sin(turn)}, 0.12f, 0, 8)
                   .Paint(i % 2 == 0 ? 0xFF9A3C : 0xFFDD55)
                   .Glow(1));
  }
  return hearth.Add(Ball({0, 0.1f, 0}, {0.35f, 0.06f, 0.35f}).Paint(0xFFC94A).Glow(1));
}

Shape Cauldron() {
  const float r = kCauldronRadius;
  // The profile is a list of radius and height pairs turned about the y axis. The pot is widest,
  // 0.55, at height 0.42 and narrows to 0.47 at the rim.
  Shape pot =
      Lathe({{0, 0.18f}, {r * 0.6f, 0.2f}, {r, 0.42f}, {r * 0.96f, 0.62f}, {r * 0.86f, 0.7f}}, 28).Paint(kIron, 0.6f);
  pot.Add(Torus(r * 0.88f, 0.045f, 28, 8).Paint(Shade(kIron, 1.3f), 0.8f), {0, 0.7f, 0});
  // The extra 0.5 radians turns the legs off the x axis, where the handles are; without it one leg
  // would stand right under a handle.
  for (int leg = 0; leg < 3; ++leg) {
    const float turn = float(leg) / 3 * kTau + 0.5f;
    pot.Add(Capsule({0.4f * std::cos(turn), 0.3f, 0.4f * std::sin(turn)},
                    {0.46f * std::cos(turn), 0, 0.46f * std::sin(turn)}, 0.05f, 0.04f, 8)
                .Paint(kIron, 0.5f));
  }
  // Two handles, and a gold band.
  pot.Add(Torus(0.09f, 0.022f, 12, 6).Turn({0, 0, 90}).Paint(kGold, 0.9f).Move({r * 0.98f, 0.55f, 0}).Mirror());
  // Half a percent wider than the pot at its widest, so the band stays outside the iron instead of
  // being buried in it.
  return pot.Add(Cylinder({0, 0.47f, 0}, {0, 0.51f, 0}, r * 1.005f, 28).Paint(kGold, 0.9f));
}

// The radius is 0.46, while the pot's wall at this height is at about 0.50. The rim reaches in to
// 0.44 and hides the gap from above. White, so that the material's colour decides how the brew
// looks.
Shape Water() { return Disc({}, kCauldronRadius * 0.84f, 28).Paint(kWhite).Glow(0.55f); }

Shape Ripple() { return Torus(0.24f, 0.012f, 24, 4).Scale({1, 0.3f, 1}).Paint(kWhite).Glow(1); }

Shape Shelf() {
  // The board is 0.06 thick and centred 0.03 lower, which puts its top exactly at kShelfHeight,
  // where the potions are placed.
  Shape shelf = RoundedBox({0, kShelfHeight - 0.03f, 0}, {2.4f, 0.06f, 0.4f}, 0.02f, 1).Paint(kWood, 0.3f);
  shelf.Add(RoundedBox({0, 1.75f, 0.05f}, {2.4f, 0.05f, 0.3f}, 0.02f, 1).Paint(kWood, 0.3f));
  for (const float x : {-1.1f, 1.1f}) {
    shelf.Add(Box({x, 0.95f, 0.1f}, {0.08f, 1.9f, 0.08f}).Paint(Shade(kWood, 0.8f)));
  }
  return shelf;
}

// Modelled around the shelf, with the same origin, and must be placed with the same offset.
Shape Clutter() {
  Shape clutter;
  // Jars up top.
  constexpr Color kJars[] = {0xB88CFF, 0x2FB4C4, 0xFF9DBE, 0xFFC94A, 0x8CEB55};
  // Five jars from x -0.9 to 0.9, standing on the upper board, whose top is at 1.775. Their scales
  // go 0.9, 1.0, 1.1, 0.9, 1.0, so neighbours differ.
  for (int i = 0; i < 5; ++i) {
    const float x = -0.9f + 0.45f * float(i);
    clutter.Add(Lathe({{0, 0}, {0.09f, 0}, {0.1f, 0.12f}, {0.06f, 0.18f}, {0.06f, 0.22f}, {0, 0.22f}}, 12)
                    .Paint(Color(kJars[i]).WithAlpha(1), 0.9f)
                    .Glow(0.3f),
                {x, 1.78f, 0.05f}, {}, 0.9f + 0.1f * float(i % 3));
  }
  // Candles on the lower shelf's ends.
  for (const float x : {-1.0f, 1.0f}) {
    // At x -1 and 1, clear of the potions, which reach only 0.54 either way.
    clutter.Add(Cylinder({x, kShelfHeight, 0}, {x, kShelfHeight + 0.2f, 0}, 0.035f, 8).Paint(0xFFF6E8))
        .Add(Ball({x, kShelfHeight + 0.24f, 0}, {0.025f, 0.045f, 0.025f}).Paint(0xFFC94A).Glow(1));
  }
  // Bunches of herbs hanging from the top shelf.
  for (const float x : {-0.6f, 0.2f, 0.75f}) {
    // Begins at 1.72, just under the upper board's lower face at 1.725, and tapers downwards.
    clutter.Add(Cone({x, 1.72f, -0.12f}, {x, 1.45f, -0.12f}, 0.06f, 0.02f, 6).Paint(0x4FA878));
  }
  return clutter;
}

// The glass ends 0.03 below kBottleHeight and the cork begins 0.05 below it, so they overlap and
// no gap shows. The white glint is on the -z side, which faces the camera.
Shape Bottle(Color liquid) {
  const float h = kBottleHeight;
  return Lathe({{0, 0}, {0.09f, 0}, {0.11f, 0.1f}, {0.09f, 0.2f}, {0.035f, 0.26f}, {0.03f, h - 0.03f}, {0, h - 0.03f}},
               16)
      .Paint(liquid, 0.9f)
      .Glow(0.45f)
      .Add(Cylinder({0, h - 0.05f, 0}, {0, h, 0}, 0.034f, 10).Paint(0xD9A66A))
      .Add(Ball({-0.05f, 0.14f, -0.07f}, {0.02f, 0.05f, 0.01f}).Paint(kWhite).Glow(1));
}

Shape Flask(Color liquid) {
  return Lathe({{0, 0}, {0.12f, 0.02f}, {0.15f, 0.13f}, {0.12f, 0.25f}, {0.04f, 0.3f}, {0.04f, 0.4f}, {0, 0.4f}}, 18)
      .Paint(liquid, 0.9f)
      .Glow(0.6f)
      .Add(Torus(0.045f, 0.012f, 12, 4).Paint(kGold, 1), {0, 0.38f, 0});
}

// The bowl is added before Paint, so it turns to wood along with the handle; the knob is added
// after and stays gold.
Shape Spoon() {
  return Capsule({0.08f, 0, 0}, {0.95f, 0, 0}, 0.025f, 0.03f, 8)
      .Add(Ball({}, {0.11f, 0.04f, 0.09f}))
      .Paint(Shade(kWood, 1.2f), 0.4f)
      .Add(Ball({0.95f, 0, 0}, 0.045f, 8).Paint(kGold, 0.8f));
}

// With the head at the origin, the object's position is the point that crushes. The trigger in
// PotionRoom.cpp relies on this.
Shape Pestle() {
  return Capsule({0, 0.04f, 0}, {0, 0.5f, 0}, 0.07f, 0.04f, 10)
      .Paint(0xCDC4E0, 0.4f)
      .Add(Ball({}, 0.08f, 10).Paint(0xB8AED0, 0.4f));
}

Shape Bowl() {
  // The profile climbs the outside to the rim at 0.2, then turns back down the inside to 0.07 at
  // the middle, which makes the bowl hollow. The skulls, placed at height 0.08, rest on that inner
  // floor.
  return Lathe({{0, 0}, {0.18f, 0}, {0.27f, 0.1f}, {0.3f, 0.2f}, {0.27f, 0.2f}, {0.22f, 0.09f}, {0, 0.07f}}, 24)
      .Paint(0x5E3030, 0.4f)
      .Add(Torus(0.285f, 0.02f, 24, 6).Paint(kGold, 0.8f), {0, 0.2f, 0});
}

// The seat's top at 0.48 is the height at which the bowl is placed. The legs start at 0.44, inside
// the seat, so that no gap shows.
Shape Stool() {
  Shape stool = Cylinder({0, 0.42f, 0}, {0, 0.48f, 0}, 0.3f, 18).Paint(kWood, 0.3f);
  for (int leg = 0; leg < 3; ++leg) {
    const float turn = float(leg) / 3 * kTau;
    stool.Add(Capsule({0.2f * std::cos(turn), 0.44f, 0.2f * std::sin(turn)},
                      {0.26f * std::cos(turn), 0, 0.26f * std::sin(turn)}, 0.03f, 0.03f, 6)
                  .Paint(Shade(kWood, 0.8f)));
  }
  return stool;
}

// Faces -z. The jaw is added before Paint to share the bone colour, and the eye is modelled once
// and mirrored.
Shape Skull() {
  const Color bone = 0xFFF6E8;
  return Ball({0, 0.06f, 0}, {0.06f, 0.055f, 0.065f}, 12)
      .Add(RoundedBox({0, 0.02f, -0.035f}, {0.06f, 0.03f, 0.04f}, 0.01f, 1))
      .Paint(bone, 0.3f)
      .Add(Ball({0.022f, 0.06f, -0.055f}, {0.016f, 0.018f, 0.01f}, 8).Mirror().Paint(0x4A2848))
      .Add(Ball({0, 0.038f, -0.06f}, {0.006f, 0.008f, 0.004f}, 6).Paint(0x4A2848));
}

Shape Drop() { return Ball({}, 0.035f, 8).Paint(kWhite).Glow(0.8f); }

// Faces -z, with paired parts modelled at +x and mirrored. Each eye is three balls, each smaller
// and further forward than the last, so that the white and the pupil show. The smile is a tube
// from x -0.13 to 0.13 that dips from height 0.24 to 0.21 in the middle.
Shape Frog() {
  Shape frog = Ball({0, 0.2f, 0}, {0.24f, 0.19f, 0.22f}, 16).Paint(kFrog, 0.4f);
  frog.Add(Ball({0, 0.15f, -0.12f}, {0.17f, 0.1f, 0.1f}, 12).Paint(0xC8F0A0, 0.3f));
  // Eyes on top, a wide smile, and a little bow tie for the wedding.
  frog.Add(Ball({0.1f, 0.38f, -0.08f}, 0.075f, 12).Mirror().Paint(kFrog, 0.4f))
      .Add(Ball({0.1f, 0.39f, -0.14f}, 0.045f, 10).Mirror().Paint(kWhite))
      .Add(Ball({0.1f, 0.39f, -0.175f}, 0.022f, 8).Mirror().Paint(0x2C2436))
      .Add(Tube([](float t) { return Vec3(0.13f * (t * 2 - 1), 0.24f - 0.03f * std::sin(t * kPi), -0.205f); },
                [](float) { return 0.009f; }, 12, 4)
               .Paint(0x2C7A3A))
      .Add(Ball({0.08f, 0.03f, -0.12f}, {0.08f, 0.03f, 0.07f}, 10).Mirror().Paint(kFrog, 0.4f))
      .Add(Cone({0.06f, 0.12f, -0.21f}, {0, 0.12f, -0.21f}, 0.04f, 0.01f, 6).Mirror().Paint(0xDE3563))
      .Add(Ball({0, 0.12f, -0.215f}, 0.018f, 6).Paint(0xDE3563));
  return frog;
}

}  // namespace vow::potion
