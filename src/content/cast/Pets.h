/*
 * Describes the pets as constant data, dogs first and then cats, and gathers them in one list. A
 * field left out keeps Breed's own default, and the dogs rely on that for their species, while
 * each cat names hers. Designated initialisers must keep the order in which Breed declares its
 * fields, so a new one has to go in its place. Being inline, each pet is one object however many
 * sources include it.
 */
#pragma once

#include <vector>

#include "content/kit/animals/Breed.h"

namespace vow::cast {

// Dogs

inline const Breed kBiscuit{
    .name = "Biscuit", .coat = 0xF5A348, .markings = Markings::Cheeks, .tail = TailStyle::Curl, .ribbon = 0x2FB4A8};
// Names no tail, iris or ribbon, so a change to those defaults in Breed changes him too.
inline const Breed kWaffles{.name = "Waffles",
                            .coat = 0xDE9550,
                            .dark = 0x74452E,
                            .markings = Markings::Saddle,
                            .ears = EarStyle::Floppy,
                            .darkEars = true};
// Shares the saddle dog's floppy dark ears, but sets an iris and a height of his own.
inline const Breed kDomino{.name = "Domino",
                           .coat = 0xFFFAF4,
                           .dark = 0x4A4058,
                           .markings = Markings::Spots,
                           .ears = EarStyle::Floppy,
                           .darkEars = true,
                           .iris = 0x3A96F2,
                           .height = 0.27f};
// Has no markings: her look rests on the puffed ears and tail, and on the bow with its ribbon
// colour.
inline const Breed kFifi{.name = "Fifi",
                         .coat = 0xFFB4CE,
                         .pale = 0xFFE8F2,
                         .dark = 0xD9709A,
                         .ears = EarStyle::Puffed,
                         .tail = TailStyle::Puffed,
                         .iris = 0x9A5AE0,
                         .ribbon = 0x8655E8,
                         .bow = true,
                         .height = 0.27f};
inline const Breed kNoodle{.name = "Noodle",
                           .coat = 0xA85E38,
                           .pale = 0xF0B878,
                           .dark = 0x6E3A26,
                           .markings = Markings::Cheeks,
                           .ears = EarStyle::Floppy,
                           .darkEars = true,
                           .neckwear = Neckwear::BowTie,
                           .ribbon = 0x4CD068,
                           .height = 0.2f,
                           .length = 0.34f};

// Cats

inline const Breed kMarmalade{.name = "Marmalade",
                              .species = PetSpecies::Cat,
                              .coat = 0xFFB058,
                              .dark = 0xE0742A,
                              .markings = Markings::Stripes,
                              .tail = TailStyle::Long,
                              .iris = 0x46C85A,
                              .ribbon = 0x3A96F2,
                              .height = 0.23f};
// Wears a bow tie but names no ribbon colour, unlike the other pets with one, so Breed's default
// applies.
inline const Breed kMaestro{.name = "Maestro",
                            .species = PetSpecies::Cat,
                            .coat = 0x4E4866,
                            .pale = 0xFFFAF4,
                            .markings = Markings::Blaze,
                            .tail = TailStyle::Long,
                            .iris = 0xFFC02E,
                            .neckwear = Neckwear::BowTie,
                            .height = 0.23f};
// The only cat with dark ears, which go with her points, and at 0.24 the tallest of the cats.
inline const Breed kMocha{.name = "Mocha",
                          .species = PetSpecies::Cat,
                          .coat = 0xFBE8CE,
                          .dark = 0x9A6A54,
                          .markings = Markings::Points,
                          .darkEars = true,
                          .tail = TailStyle::Long,
                          .iris = 0x3AB0F8,
                          .ribbon = 0x8655E8,
                          .height = 0.24f};
// Plain, with neither markings nor a dark colour, and the smallest cat at 0.22.
inline const Breed kPearl{.name = "Pearl",
                          .species = PetSpecies::Cat,
                          .coat = 0xFFF8FA,
                          .pale = 0xFFFFFF,
                          .tail = TailStyle::Plume,
                          .iris = 0x2FC4C8,
                          .ribbon = 0xFF5C9A,
                          .bow = true,
                          .height = 0.22f};

/// The guide of the tutorial and the stylist of the date closet.
inline const Breed kCoco{.name = "Coco",
                         .species = PetSpecies::Cat,
                         .coat = 0xC4B4EA,
                         .dark = 0x9480CE,
                         .markings = Markings::Stripes,
                         .tail = TailStyle::Plume,
                         .iris = 0xFFB02E,
                         .neckwear = Neckwear::BowTie,
                         .ribbon = 0xFF5C9A,
                         .height = 0.23f};

// Returns copies, in the order of declaration. A new pet must be added here by hand, or whatever
// goes through this list will miss it.
inline std::vector<Breed> AllPets() {
  return {kBiscuit, kWaffles, kDomino, kFifi, kNoodle, kMarmalade, kMaestro, kMocha, kPearl, kCoco};
}

}  // namespace vow::cast
