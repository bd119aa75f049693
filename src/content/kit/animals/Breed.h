#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"

namespace vow {

enum class PetSpecies { Dog, Cat };
enum class EarStyle { Pointed, Floppy, Puffed };
enum class TailStyle { Whip, Curl, Plume, Long, Puffed };
enum class Markings {
  Plain,
  Cheeks,  ///< Pale below the eyes, and on the chest, belly and paws.
  Blaze,   ///< As Cheeks, with a pale wedge up the forehead.
  Saddle,  ///< As Blaze, with a dark back.
  Spots,
  Stripes,
  Points,  ///< A dark mask, paws and tail.
};
enum class Neckwear { Collar, BowTie };

/// What a dog or a cat looks like.
struct Breed {
  std::string name;
  PetSpecies species = PetSpecies::Dog;
  Color coat = 0xF2A552;
  Color pale = 0xFFF6E8;
  Color dark = 0x8A4F2E;
  Markings markings = Markings::Plain;
  EarStyle ears = EarStyle::Pointed;
  bool darkEars = false;
  TailStyle tail = TailStyle::Whip;
  Color iris = 0x9A5A28;
  Neckwear neckwear = Neckwear::Collar;
  Color ribbon = 0xEE3556;  ///< Of the neckwear and the bow.
  bool bow = false;         ///< By an ear; it comes with eyelashes.
  float height = 0.25f;     ///< Metres from the ground to the middle of the body.
  float length = 0.2f;      ///< Metres from the middle of the chest to that of the rump.

  /// Differs between breeds that look different.
  std::string Key() const;
};

}  // namespace vow
