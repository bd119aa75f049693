/*
 * Describes a man of four builds and four heads, has BuildSwapFigure make them all, then lists
 * each part once in a fixed order. Everything is hidden at the end except the fit body and head.
 */
#include "content/cast/MadeMan.h"

#include "game/core/shapes/Names.h"

namespace vow {
namespace {

using namespace made_man;

constexpr Color kGoldCloth = 0xF2C14E, kGoldTrim = 0xC28A1E, kNavy = 0x2E3F78, kNavyTrim = 0x1E2A52;

// The outfits stand in the order of `Kind`: rags for kDirty, the gold tuxedo for kGold, the navy
// suit for kNormal. Reordering them would put the bad tag on the wrong clothes.
SwapBuildLook BuildLook(Build build, std::vector<std::pair<const char*, const char*>> ownClips = {}) {
  return {.build = build,
          .bare = {Garment::Shorts, kWhite, 0xDDE8F5, 0x8FD8F8, 0xBFD8F2},
          .outfits = {{Garment::Rags},
                      {Garment::Tuxedo, kGoldCloth, kGoldTrim, kWhite, kGoldCloth},
                      {Garment::Suit, kNavy, kNavyTrim, 0xE8365E, kNavy}},
          .ownClips = std::move(ownClips)};
}

// Builds and heads follow the order of the types, so kFit picks the last of each, and each head's
// three hairs follow `Kind`. The fit head names no eyes accessory.
const SwapFigureLook& Look() {
  static const SwapFigureLook look{
      .name = "Frank",
      .skin = skin::kPeach,
      // The stout build has clips of his own: he bounces for joy and laughs at a new body.
      .builds = {BuildLook(Build::Thin), BuildLook(Build::Stout, {{"HandWave", "HappyJump"}, {"Body", "Laugh"}}),
                 BuildLook(Build::Strong), BuildLook(Build::Man)},
      .heads = {{.face = {.jaw = Jaw::Pointed, .nose = Nose::Big, .iris = 0x5FA83A, .browWeight = 1.4f},
                 .eyes = Accessory{Item::Monocle},
                 .hairs = {{HairStyle::Mop, hair::kGinger},
                           {HairStyle::Slick, hair::kBlack},
                           {HairStyle::Parted, hair::kGinger}}},
                {.face = {.nose = Nose::Broad, .whiskers = Whiskers::Moustache, .iris = 0x7A4A28},
                 .eyes = Accessory{Item::RoundGlasses},
                 .hairs = {{HairStyle::Horseshoe, hair::kBrown},
                           {HairStyle::Pompadour, hair::kBrown},
                           {HairStyle::Crop, hair::kBrown}}},
                {.face = {.jaw = Jaw::Heavy, .nose = Nose::Broad, .whiskers = Whiskers::Stubble, .iris = 0x3A3A3A},
                 .eyes = Accessory{Item::Shades},
                 .hairs = {{HairStyle::Mohawk, hair::kBlack},
                           {HairStyle::Quiff, hair::kBlack},
                           {HairStyle::Crop, hair::kBlack}}},
                {.face = {.jaw = Jaw::Square, .iris = 0x4A90E0},
                 .hairs = {{HairStyle::Spiky, hair::kChestnut},
                           {HairStyle::Pompadour, hair::kChestnut},
                           {HairStyle::Quiff, hair::kChestnut}}}}};
  return look;
}

}  // namespace

MadeMan BuildMadeMan(Object& parent, Vec3 position, float yaw) {
  MadeMan man{BuildSwapFigure(parent, Look(), position, yaw), {}};
  // The rags of all four builds are tagged, not just those of the fit man.
  for (const SwapFigure::BuildParts& build : man.swap.builds)
    build.outfits[kDirty]->tag = std::string(kBadPartTag.name);

  const SwapFigure::BuildParts& fit = man.swap.builds[kFit];
  const SwapFigure::HeadParts& fitHead = man.swap.heads[kFit];
  // Skips a null part and one already listed. The second check matters because the fit man's parts
  // go in first and the loops below meet them again.
  const auto add = [&man](const Ref<Object>& part) {
    if (part && std::ranges::find(man.parts, part) == man.parts.end()) man.parts.push_back(part);
  };
  // These take places 0 to 3. The thin build follows with its bare body at 4 and its outfits at 5
  // to 7, so a part added to any build shifts the indices after it.
  for (const Ref<Object>& part : {fit.bare, fit.outfits[kNormal], fitHead.head, fitHead.hairs[kNormal]}) add(part);
  for (const SwapFigure::BuildParts& build : man.swap.builds) {
    add(build.bare);
    for (const Ref<Object>& outfit : build.outfits) add(outfit);
  }
  for (const SwapFigure::HeadParts& head : man.swap.heads) {
    add(head.head);
    add(head.eyes);
    for (const Ref<Object>& hair : head.hairs) add(hair);
  }

  // Fresh from the vat.
  for (const Ref<Object>& part : man.parts) part->Hide();
  // Must follow the hiding, which covers these two parts as well.
  fit.bare->Show();
  fitHead.head->Show();
  return man;
}

}  // namespace vow
