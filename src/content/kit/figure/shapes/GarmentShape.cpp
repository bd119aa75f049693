/*
 * Cuts every garment that is not a gown, by calling a Tailor step by step on the rig's rest pose.
 * GarmentShape picks one of three families by the garment's place in its enum, and the family
 * function adds trunk, details, arms and legs. The small helpers return the tailor, so they can be
 * nested or chained. Layers rely on small differences in lift to show in the right order, so a
 * change to one lift has to be checked against its neighbours.
 */
#include "content/kit/figure/shapes/FigureShapes.h"
#include "content/kit/figure/shapes/Tailor.h"
#include "content/kit/modelling/Modelling.h"

namespace vow {
namespace {

// Patch rows give a height and then the two edges of the cloth there. This one opens from a point
// at 0.72 to about 0.13 wide at 0.96, and its lift of 0.004 puts it under ties and lapels.
Tailor& ShirtFront(Tailor& tailor, Cloth cloth = kPlain) {
  return tailor
      .Patch({{0.72, -0.004, 0.004}, {0.88, -0.058, 0.058}, {0.96, -0.066, 0.066}, {1.005, -0.06, 0.06}}, cloth, 0.004f)
      .Collar(cloth, 0.013f);
}

// The notch comes from the outer edge, which goes from 0.116 in to 0.098 and out again to 0.122.
// The inner edge stays inside the shirt front's: at height 0.89 it is at 0.052 against about
// 0.059, so no trunk shows between them.
Tailor& Lapels(Tailor& tailor) {
  return tailor.Pair(
      {{0.7, 0.002, 0.008}, {0.89, 0.052, 0.116}, {0.912, 0.055, 0.098}, {0.93, 0.057, 0.122}, {0.998, 0.06, 0.098}},
      kTrim, 0.012f);
}

Tailor& Necktie(Tailor& tailor) {
  return tailor.Patch({{0.77, -0.002, 0.002}, {0.81, -0.027, 0.027}, {0.94, -0.011, 0.011}, {0.98, -0.022, 0.022}},
                      kAccent, 0.01f);
}

Tailor& BowTie(Tailor& tailor) { return tailor.Pin(BowTrimming().Slot(kAccent), {0, 0.955}, 0.064f, 0.02f); }

Tailor& CollarPoints(Tailor& tailor, Cloth cloth) {
  return tailor.Pair({{0.925, 0.05, 0.056}, {0.975, 0.006, 0.085}, {1.003, 0.03, 0.07}}, cloth, 0.012f).Collar(cloth);
}

// Left out at coarse detail; the tailor is returned either way, so a chain goes on.
Tailor& Pockets(Tailor& tailor, float height, Cloth cloth) {
  return IsCoarse() ? tailor : tailor.Pair({{height, 0.062, 0.122}, {height + 0.03f, 0.06, 0.124}}, cloth, 0.008f);
}

// The buckle is centred on the band and scaled by 0.028: 1.8 becomes about 0.05, a little taller
// than the band's 0.043.
Tailor& Belt(Tailor& tailor, Cloth cloth) {
  const Shape buckle = RoundedBox({}, {2.2, 1.8, 0.5}, 0.2f, 1).Paint(kGold, 0.9f).Glow(0.3f);
  return tailor.Band(0.625f, 0.668f, cloth, 0.012f).Pin(buckle, {0, 0.647}, 0.028f, 0.016f);
}

// Trunk, shirt front and legs are common to the family; a case adds just what lies over them and
// the arms. A garment without a case becomes the lab coat.
void Formal(Tailor& tailor, Garment garment) {
  tailor.Trunk(kFabric, kLegs);
  ShirtFront(tailor);
  switch (garment) {
    case Garment::Suit:
      // Nested helpers run from the inside out: lapels, then tie. The button at 0.69 closes the
      // coat just below the lapels' lowest row at 0.7.
      Necktie(Lapels(tailor)).Buttons(0, {0.69f}, kGold, 0.014f).Tails(0.5f, 0.012f, 0.05f, kTrim).Arms(Sleeve::Long);
      break;
    case Garment::Tuxedo:
      BowTie(Lapels(tailor)).Buttons(0, {0.88f, 0.83f}, kSoot, 0.009f).Buttons(0, {0.69f}, kGold, 0.014f);
      tailor.Tails(0.49f, 0.014f, 0.06f, kTrim).Arms(Sleeve::Long);
      break;
    case Garment::Waistcoat:
      BowTie(tailor).Buttons(0, {0.73f, 0.69f, 0.65f}, kGold).Band(0.61f, 0.64f, kTrim);
      // The arms are given `kPlain`, the cloth of the shirt front, so that they belong to the
      // shirt and not to the waistcoat.
      Pockets(tailor, 0.7f, kTrim).Arms(Sleeve::Long, kPlain, kSkin, kPlain);
      break;
    case Garment::TrenchCoat:
      Necktie(Lapels(tailor)).Band(0.66f, 0.705f, kTrim, 0.02f).Collar(kTrim, 0.028f);
      // The rig's constants put the knee at 0.07 + 0.24 = 0.31, so tails to 0.28 end just below
      // it, where the suit's stop at 0.5.
      tailor.Tails(0.28f, 0.08f, 0.025f, kTrim).Arms(Sleeve::Long, kTrim);
      break;
    default:  // LabCoat
      Necktie(Lapels(tailor)).Buttons(0, {0.69f}, 0x9AA8C8).Tails(0.3f, 0.07f, 0.06f, kTrim).Arms(Sleeve::Long);
      tailor.Pin(Capsule(-kUp, kUp, 0.3f, 0.3f, 6).Paint(0x3C7FD0, 0.6f), {-0.125, 0.83}, 0.025f);
  }
  tailor.Legs(kLegs, Shoe::Leather);
}

void Casual(Tailor& tailor, Garment garment) {
  // The cloth changes at 0.6. Each garment here lays a band across that height, such as 0.585 to
  // 0.61 on the shirt, which covers the seam.
  tailor.Trunk(kFabric, kLegs, 0.6f);
  switch (garment) {
    case Garment::Shirt:
      tailor.Collar(kTrim).Band(0.585f, 0.61f, kFabric).Pin(StarTrimming().Slot(kTrim), {0, 0.82}, 0.06f, 0.002f);
      tailor.Arms(Sleeve::Short).Legs(kLegs, Shoe::Trainer);
      break;
    case Garment::Shorts:
      // The legs end at 0.34, just above the knee at 0.31.
      CollarPoints(tailor, kTrim).Band(0.585f, 0.61f, kFabric).Arms(Sleeve::Short).Legs(kLegs, Shoe::Trainer, 0.34f);
      for (const Vec2& at : {Vec2(-0.08, 0.85), Vec2(0.07, 0.8), Vec2(-0.04, 0.72), Vec2(0.09, 0.67)}) {
        tailor.Pin(DaisyTrimming(kTrim), at, 0.036f, 0.006f);
      }
      break;
    case Garment::Hoodie:
      tailor.Collar(kFabric, 0.036f).Band(0.575f, 0.615f, kTrim, 0.012f);
      tailor.Patch({{0.635, -0.1, 0.1}, {0.73, -0.066, 0.066}}, kTrim, 0.01f);
      tailor.Pair({{0.84, 0.03, 0.04}, {0.97, 0.028, 0.038}}, kPlain, 0.01f);
      tailor.Sew(Ball(tailor.On(0.5f, 0.93f, 0.015f), {0.12, 0.085, 0.055}).Slot(kTrim).Glow(0.14f));
      tailor.Arms(Sleeve::Long, kTrim).Legs(kLegs, Shoe::Trainer);
      break;
    case Garment::Sweater:
      tailor.Collar(kTrim, 0.024f).Band(0.58f, 0.62f, kTrim, 0.012f).Band(0.79f, 0.85f, kTrim, 0.004f);
      tailor.Band(0.745f, 0.765f, kAccent, 0.004f).Arms(Sleeve::Long, kTrim).Legs(kLegs, Shoe::Leather);
      break;
    default:  // Overalls
      tailor.Band(0.59f, 0.72f, kLegs).Patch({{0.71, -0.09, 0.09}, {0.87, -0.08, 0.08}}, kLegs, 0.009f);
      for (bool back : {false, true}) {
        // The straps go on front and back with less lift than the bib's 0.009, so the bib covers
        // their lower ends in front. The buttons at 0.062 to either side lie on both.
        tailor.Pair({{0.71, 0.04, 0.075}, {0.93, 0.055, 0.092}, {0.995, 0.065, 0.11}}, kLegs, 0.007f, back);
      }
      tailor.Buttons(0.062f, {0.85f}, kGold, 0.016f).Buttons(-0.062f, {0.85f}, kGold, 0.016f).Collar(kFabric);
      tailor.Arms(Sleeve::Short).Legs(kLegs, Shoe::Boot);
  }
}

// These garments share no base, so each case has to set its own trunk, arms and legs.
void Costume(Tailor& tailor, Garment garment) {
  switch (garment) {
    case Garment::Police:
      tailor.Trunk(kFabric, kLegs).Arms(Sleeve::Long, kTrim).Legs(kLegs, Shoe::Leather);
      // Runs from the inside out: collar points, tie, belt, then pockets.
      Pockets(Belt(Necktie(CollarPoints(tailor, kTrim)), kAccent), 0.79f, kTrim);
      tailor.Pin(StarTrimming().Paint(kGold, 0.9f), {-0.095, 0.872}, 0.036f);
      break;
    case Garment::Chef:
      tailor.Trunk(kFabric, kLegs)
          .Collar(kAccent, 0.024f)
          .Pin(BowTrimming().Slot(kAccent), {0.02, 0.96}, 0.05f, 0.025f);
      for (float x : {-0.055f, 0.055f}) tailor.Buttons(x, {0.88f, 0.8f, 0.72f}, kSoot);
      tailor.Tails(0.46f, 0.025f, 0, kTrim).Arms(Sleeve::Long, kTrim).Legs(kLegs, Shoe::Leather);
      break;
    case Garment::Prisoner:
      tailor.Trunk(kFabric, kFabric).Collar(kTrim).Arms(Sleeve::Long, kFabric).Legs(kFabric, Shoe::Leather);
      // Stripes are 0.048 high and start every 0.1, which leaves gaps of 0.052, so cloth and
      // stripe look about even.
      for (float y : {0.58f, 0.68f, 0.78f, 0.88f}) tailor.Band(y, y + 0.048f, kTrim, 0.003f);
      tailor.LimbStripes(kTrim);
      break;
    case Garment::Tights:
      tailor.Trunk(kFabric, kTrim).Collar(kAccent, 0.012f).Arms(Sleeve::Long, kAccent, kTrim).Legs(kLegs, Shoe::Boot);
      Belt(tailor, kAccent).Pin(Ball({}, {1, 1, 0.22}, 16).Slot(kAccent).Gloss(0.4f).Glow(0.3f), {0, 0.83}, 0.08f, 0);
      // Shares its centre with the disc but has size 0.052 against 0.08, so a border of the disc
      // shows round it.
      tailor.Pin(HeartTrimming().Slot(kTrim), {0, 0.83}, 0.052f, 0.014f);
      break;
    case Garment::Rags:
      tailor.Trunk(kFabric, kLegs).Tails(0.46f, 0.025f, 0, kFabric, 0.055f).Band(0.68f, 0.7f, kAccent, 0.014f);
      tailor.Patch({{0.75, 0.03, 0.1}, {0.83, 0.04, 0.115}}, kTrim, 0.005f);
      tailor.Patch({{0.85, -0.115, -0.06}, {0.9, -0.105, -0.055}}, kLegs, 0.005f);
      tailor.Patch({{0.76, -0.06, 0.03}, {0.86, -0.05, 0.05}}, kTrim, 0.005f, true);
      tailor.Arms(Sleeve::Short).Legs(kLegs, Shoe::Bare, 0.2f);
      break;
    case Garment::Robe:
      tailor.Trunk(kFabric, kFabric).Collar(kTrim, 0.024f).Band(0.69f, 0.73f, kAccent, 0.022f);
      tailor.Pair({{0.73, 0, 0.03}, {0.93, 0.035, 0.07}, {1, 0.05, 0.085}}, kTrim, 0.008f);
      // Skirt profiles give a radius and a height, from the top down. This one starts at 0.72,
      // under the band from 0.69 to 0.73.
      tailor.Skirt({.profile = {{0.1, 0.72}, {0.15, 0.58}, {0.19, 0.33}, {0.23, 0.06}}, .folds = 8});
      tailor.Arms(Sleeve::Bell, kTrim).Legs(kLegs, Shoe::Leather, 0, 0.2f);
      break;
    default:  // Nappy
      tailor.Trunk(kSkin, kFabric).Band(0.53f, 0.68f, kFabric, 0.02f).Collar(kAccent, 0.012f);
      tailor.Patch({{0.79, -0.03, 0.03}, {0.82, -0.075, 0.075}, {0.9, -0.105, 0.105}, {1, -0.07, 0.07}}, kAccent,
                   0.008f);
      tailor.Arms(Sleeve::None).Legs(kFabric, Shoe::Slipper, 0.48f);
  }
}

}  // namespace

// Depends on the order of the Garment enum: from TieredGown on are the gowns, up to Waistcoat the
// formal wear and up to Overalls the casual wear, with the two coats named separately. A new
// garment put in the wrong range would get the default case of the wrong family.
Shape GarmentShape(Garment garment, const Rig& rig) {
  if (garment >= Garment::TieredGown) return GownShape(garment, rig);
  Tailor tailor(rig);
  if (garment <= Garment::Waistcoat || garment == Garment::TrenchCoat || garment == Garment::LabCoat) {
    Formal(tailor, garment);
  } else if (garment <= Garment::Overalls) {
    Casual(tailor, garment);
  } else {
    Costume(tailor, garment);
  }
  return tailor.Finish();
}

}  // namespace vow
