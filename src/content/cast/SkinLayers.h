#pragma once

#include <array>

#include "content/kit/figure/Figure.h"
#include "content/kit/modelling/Shape.h"

namespace vow {

/// What the skin shop adds to the closet's look, in the order of its tabs.
enum class SkinLayer { HairPiece, Outerwear, Accessory };

struct SkinPiece {
  const char* name;
  Shape (*shape)() = nullptr;  ///< The first of each layer has none.
  bool circles = false;        ///< Goes round her, rather than moving with her.
  bool wings = false;
};

/// The saved choices are indices into these.
const std::array<SkinPiece, 6>& PiecesOf(SkinLayer layer);

/// A new, shown object.
Object& AddSkinPiece(const Figure& heroine, SkinLayer layer, int index);

/// Gives her every piece, and on her root the CharacterCustomize that shows the saved ones.
void AddSkinLayers(const Figure& heroine);

/// Hides a costume's own cape, collar or wings for as long as she wears a wrap or wings from the shop.
void GiveWayToSkinPieces(const Figure& heroine, Object& worn);

/// Moves her hair pieces out to the surface of that hair.
void FitHairPieces(const Object& heroineRoot, HairStyle style);

}  // namespace vow
