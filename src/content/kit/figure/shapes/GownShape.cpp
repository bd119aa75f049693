/*
 * Cuts the gowns and shorter frocks, whose shape comes mostly from skirts laid over each other.
 * GownShape sends a garment to LongGown or Frock by its place in the enum, and both work through
 * one Tailor. Each skirt is a profile of radius and height from the top down; where skirts
 * overlap, their radii decide which one shows, so the profiles of a garment must be changed
 * together.
 */
#include "content/kit/figure/shapes/FigureShapes.h"
#include "content/kit/figure/shapes/Tailor.h"
#include "content/kit/modelling/Modelling.h"

namespace vow {
namespace {

// The top row of many skirts, as radius and height. The sash from 0.71 to 0.752 covers the edge
// that starts here.
constexpr Vec2 kWaist{0.095, 0.73};
// Goes to Legs as its last argument. It lies above the hems of the long gowns, at 0.025 to 0.03,
// and the frocks that pass a value also keep it above theirs, such as 0.5 over a hem at 0.35.
constexpr float kAnkles = 0.2f;

Tailor& Sash(Tailor& tailor, Cloth cloth = kAccent) { return tailor.Band(0.71f, 0.752f, cloth, 0.018f); }

Tailor& BackBow(Tailor& tailor, Cloth cloth = kAccent) {
  // Trimmings face +z, so the half turn points the bow backwards. The move comes last, as scaling
  // and turning are meant to happen about the bow's own centre.
  return tailor.Sew(BowTrimming().Slot(cloth).Scale(0.12f).Turn({-20, 180, 0}).Move(tailor.On(0.5f, 0.74f, 0.045f)));
}

void LongGown(Tailor& tailor, Garment garment) {
  tailor.Trunk(kSkin, kFabric, 0.7f).Bodice(kTrim).Legs(kSkin, Shoe::Slipper, 0, kAnkles);
  switch (garment) {
    case Garment::TieredGown:
      // The tiers go on from the lowest up, and each hem hangs 0.14 below the top of the tier
      // beneath: 0.24 against 0.38, then 0.46 against 0.6. At 0.24 the middle tier is 0.385 wide
      // and the lowest about 0.35, so the upper one stays outside.
      tailor.Skirt({.profile = {{0.29, 0.38}, {0.37, 0.2}, {0.415, 0.025}}, .folds = 16});
      tailor.Skirt(
          {.profile = {{0.2, 0.6}, {0.315, 0.42}, {0.385, 0.24}}, .folds = 16, .scallop = 0.04f, .closed = false});
      tailor.Skirt(
          {.profile = {kWaist, {0.215, 0.635}, {0.325, 0.46}}, .folds = 16, .scallop = 0.04f, .closed = false});
      BackBow(Sash(tailor)).Arms(Sleeve::OffShoulder, kTrim);
      break;
    case Garment::BallGown:
      tailor.Skirt({.profile = {kWaist, {0.25, 0.6}, {0.37, 0.36}, {0.43, 0.025}}, .folds = 14});
      // Starts 0.008 further out than the underskirt, so the two do not coincide at the waist, and
      // is still about 0.035 outside it at its hem.
      tailor.Skirt({.profile = {kWaist + Vec2(0.008, 0), {0.23, 0.665}, {0.335, 0.5}},
                    .cloth = kTrim,
                    .piping = kAccent,
                    .folds = 12,
                    .scallop = 0.11f,
                    .closed = false});
      BackBow(Sash(tailor)).Arms(Sleeve::Puff, kTrim).Pin(HeartTrimming().Slot(kAccent), {0, 0.865}, 0.024f, 0.014f);
      break;
    case Garment::MermaidGown:
      tailor.Skirt({.profile = {kWaist, {0.148, 0.6}, {0.138, 0.44}, {0.115, 0.28}}, .folds = 6, .closed = false});
      // The flare begins inside the narrow skirt, at radius 0.11 against about 0.12 at height
      // 0.31, and comes out through it before that skirt ends at 0.28. This hides where the two
      // meet.
      tailor.Skirt(
          {.profile = {{0.11, 0.31}, {0.2, 0.19}, {0.33, 0.025}}, .cloth = kTrim, .piping = kAccent, .folds = 14});
      tailor.Arms(Sleeve::None).Pin(DaisyTrimming(kAccent), {-0.09, 0.74}, 0.045f, 0.02f);
      break;
    default:  // SlimGown
      tailor.Skirt({.profile = {kWaist, {0.155, 0.58}, {0.2, 0.32}, {0.27, 0.03}}, .folds = 9});
      // One pass puts the straps on the front and the other on the back.
      for (bool back : {false, true}) {
        tailor.Pair({{0.86, 0.06, 0.12}, {0.94, 0.07, 0.105}, {0.992, 0.07, 0.105}}, kFabric, 0.007f, back);
      }
      Sash(tailor).Arms(Sleeve::None);
  }
}

void Frock(Tailor& tailor, Garment garment) {
  // Shared by the dress and the maid's frock. The hem at 0.35 is just above the knee, which the
  // rig's constants put at 0.31.
  const SkirtCut kneeLength{.profile = {kWaist, {0.19, 0.62}, {0.255, 0.48}, {0.28, 0.35}}};
  switch (garment) {
    case Garment::Dress:
      tailor.Trunk(kFabric, kFabric).Skirt(kneeLength).Buttons(0, {0.88f, 0.82f}, kWhite, 0.01f);
      tailor.Pair({{0.925, 0.03, 0.07}, {0.955, 0.004, 0.1}, {1, 0.02, 0.075}}, kTrim, 0.008f);
      BackBow(Sash(tailor)).Arms(Sleeve::Puff, kTrim).Legs(kSkin, Shoe::Slipper, 0, 0.5f);
      break;
    case Garment::Sundress:
      tailor.Trunk(kSkin, kFabric, 0.7f).Bodice(kTrim);
      tailor.Skirt({.profile = {kWaist, {0.17, 0.6}, {0.235, 0.42}}, .scallop = 0.03f, .closed = false});
      // The lower tier starts at 0.48, above the upper one's hem at 0.42, and at radius 0.2 it is
      // inside the upper tier's 0.21 or so there.
      tailor.Skirt(
          {.profile = {{0.2, 0.48}, {0.245, 0.38}, {0.285, 0.3}}, .cloth = kTrim, .piping = kFabric, .folds = 14});
      for (bool back : {false, true}) {
        tailor.Pair({{0.86, 0.075, 0.1}, {0.94, 0.075, 0.1}, {0.99, 0.08, 0.105}}, kTrim, 0.006f, back);
      }
      tailor.Pin(DaisyTrimming(kTrim), {0, 0.85}, 0.036f, 0.014f)
          .Arms(Sleeve::None)
          .Legs(kSkin, Shoe::Slipper, 0, 0.5f);
      break;
    case Garment::Tutu:
      tailor.Trunk(kSkin, kFabric, 0.7f).Bodice(kTrim);
      tailor.Skirt({.profile = {kWaist, {0.22, 0.68}, {0.33, 0.59}}, .folds = 14, .closed = false});
      // Stays beneath the upper layer down to that one's hem at 0.59, then shows 0.08 below it and
      // a little wider.
      tailor.Skirt(
          {.profile = {{0.12, 0.66}, {0.25, 0.6}, {0.35, 0.51}}, .cloth = kTrim, .piping = kPlain, .folds = 16});
      Sash(tailor).Arms(Sleeve::None).Legs(kLegs, Shoe::Slipper);
      break;
    case Garment::Skirt:
      tailor.Trunk(kFabric, kLegs).Collar(kTrim).Pin(HeartTrimming().Slot(kTrim), {0, 0.85}, 0.04f, 0.002f);
      // The skirt, the sash and the lower trunk all use `kLegs`, so they read as one piece; the
      // legs themselves are skin.
      tailor.Skirt({.profile = {kWaist, {0.165, 0.6}, {0.235, 0.42}}, .cloth = kLegs, .folds = 14});
      Sash(tailor, kLegs).Arms(Sleeve::Short).Legs(kSkin, Shoe::Trainer);
      break;
    case Garment::SkirtSuit:
      tailor.Trunk(kFabric, kLegs).Patch({{0.78, -0.004, 0.004}, {0.9, -0.06, 0.06}, {1, -0.06, 0.06}}, kPlain, 0.004f);
      tailor.Pair({{0.76, 0.002, 0.008}, {0.91, 0.055, 0.125}, {0.99, 0.06, 0.1}}, kTrim, 0.012f);
      tailor.Skirt(
          {.profile = {{0.1, 0.68}, {0.14, 0.56}, {0.175, 0.35}}, .cloth = kLegs, .piping = kLegs, .folds = 6});
      // The jacket ends at 0.58, well below the skirt's top at 0.68, so the waist edge of the
      // skirt is covered.
      tailor.Tails(0.58f, 0.03f, 0.05f, kTrim).Buttons(0, {0.74f}, kGold, 0.014f);
      tailor.Arms(Sleeve::Long).Legs(kSkin, Shoe::Slipper, 0, 0.42f);
      break;
    case Garment::Maid:
      tailor.Trunk(kFabric, kFabric).Skirt(kneeLength);
      // The apron covers 0.3 of a turn and keeps 0.01 to 0.02 outside the skirt below it. At its
      // hem, height 0.41, it is 0.287 against about 0.27. A wider `kneeLength` would need a wider
      // apron.
      tailor.Skirt({.profile = {kWaist + Vec2(0.01, 0), {0.2, 0.628}, {0.265, 0.5}, {0.287, 0.41}},
                    .cloth = kTrim,
                    .turns = 0.3f,
                    .closed = false});
      tailor.Patch({{0.73, -0.07, 0.07}, {0.89, -0.085, 0.085}}, kTrim, 0.008f);
      for (bool back : {false, true}) {
        tailor.Pair({{0.74, 0.04, 0.075}, {0.92, 0.065, 0.11}, {0.988, 0.075, 0.125}}, kTrim, 0.009f, back);
      }
      tailor.Pin(BowTrimming().Slot(kAccent), {0, 0.95}, 0.05f, 0.018f);
      BackBow(Sash(tailor, kTrim), kTrim).Arms(Sleeve::Puff, kTrim).Legs(kLegs, Shoe::Leather, 0, 0.5f);
      break;
    // Takes any garment past SlimGown that has no case above.
    default:  // Vestment
      tailor.Trunk(kFabric, kFabric).Skirt({.profile = {kWaist, {0.165, 0.58}, {0.22, 0.35}, {0.255, 0.1}}});
      tailor.Patch({{0.87, -0.004, 0.004}, {0.95, -0.05, 0.05}, {1.005, -0.06, 0.06}}, kPlain, 0.005f).Collar(kTrim);
      tailor.Pair({{0.73, 0.04, 0.105}, {0.92, 0.052, 0.118}, {0.995, 0.06, 0.11}}, kTrim, 0.012f);
      tailor.Pin(HeartTrimming().Paint(0xFF4F7B, 0.8f), {0, 0.885}, 0.026f, 0.014f);
      BackBow(Sash(tailor)).Arms(Sleeve::Long).Legs(kSkin, Shoe::Leather, 0, 0.25f);
  }
}

}  // namespace

// SlimGown must stay the last of the long gowns in the enum, as the comparison sends all that
// follows it to Frock.
Shape GownShape(Garment garment, const Rig& rig) {
  Tailor tailor(rig);
  if (garment <= Garment::SlimGown) {
    LongGown(tailor, garment);
  } else {
    Frock(tailor, garment);
  }
  return tailor.Finish();
}

}  // namespace vow
