#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/kit/figure/Expression.h"
#include "content/kit/figure/Rig.h"
#include "content/kit/sound/Voice.h"
#include "engine/base/Color.h"

namespace vow {

namespace skin {
inline constexpr Color kFair = 0xFFD3B5, kPeach = 0xFAC8A2, kTan = 0xE3A57C, kBrown = 0xB87850, kDeep = 0x8F5A3C;
}

namespace hair {
inline constexpr Color kBlack = 0x2C2436, kBrown = 0x63392A, kChestnut = 0x94522E, kGinger = 0xD8682E;
inline constexpr Color kBlond = 0xF5C65A, kGrey = 0xA8A4B8, kSnow = 0xEDEBF2, kPink = 0xF58FB5;
}  // namespace hair

// clang-format off
enum class HairStyle {
  Bald, Quiff, Slick, Spiky, Crop, Parted, Mop, Mohawk, Pompadour, Topknot, Horseshoe, Curl, Curly, Afro, Locs,
  Updo, Bob, Long, Wavy, Pigtails, Ponytail, Braid, Plaits, Buns, Pixie, Beehive, Blunt, Ringlets, Flip,
};

enum class Whiskers { None, Stubble, Moustache, Walrus, Goatee, Beard, LongBeard };

enum class Garment {
  Suit, Tuxedo, Waistcoat, Shirt, Shorts, Hoodie, Sweater, Overalls, TrenchCoat,
  Police, LabCoat, Chef, Prisoner, Tights, Rags, Robe, Nappy,
  TieredGown, BallGown, MermaidGown, SlimGown, Dress, Sundress, Tutu, Skirt, SkirtSuit, Maid, Vestment,
};

enum class Item {
  // On the head
  Fedora, TopHat, PoliceCap, Cap, Crown, Tiara, Veil, WitchHat, Beanie, CowboyHat, ChefHat, SunHat, Beret, PirateHat,
  PartyHat, MaidBand, HairBow, HairFlower, Garland, CatEars, BunnyEars, Halo, Headphones, Antennae,
  // On the face
  RoundGlasses, SquareGlasses, CatGlasses, HeartGlasses, StarGlasses, Shades, Monocle, EyePatch, ClownNose, Pacifier,
  Earrings,
  // On the body
  Cape, HighCollar, Wings, Scarf, Sash, Necklace, Chain, Buttonhole, Backpack,
};
// clang-format on

/// Carried upright in the right hand.
enum class Held { Nothing, Bouquet, Book, Cane };

enum class Jaw { Round, Pointed, Square, Heavy };
enum class Nose { Button, Broad, Big };
enum class Species { Human, Vampire, Alien };

struct Features {
  Species species = Species::Human;
  Jaw jaw = Jaw::Round;
  Nose nose = Nose::Button;
  Whiskers whiskers = Whiskers::None;  ///< In the hair's colour.
  Color iris = 0x7A4A28;
  std::optional<Color> lipstick;
  std::optional<Color> mask;  ///< Round the eyes.
  bool freckles = false;
  float browWeight = 1;
  Expression rest;  ///< The face's own cast, to which every expression is added.
};

struct Hair {
  HairStyle style = HairStyle::Quiff;
  Color color = hair::kBrown;
};

/// Colours that are left out are the garment's usual ones.
struct Outfit {
  Garment garment = Garment::Suit;
  std::optional<Color> fabric;
  std::optional<Color> trim;    ///< Lapels, hems, aprons, boots.
  std::optional<Color> accent;  ///< Ties, belts, bows.
  std::optional<Color> legs;    ///< Trousers, stockings or a separate skirt.
};

/// Colours that are left out are the item's usual ones.
struct Accessory {
  Item item = Item::Fedora;
  std::optional<Color> color;
  std::optional<Color> trim;
};

/// Everything that makes a figure.
struct Person {
  std::string name;
  Build build = Build::Man;
  Age age = Age::Adult;
  float height = 1;  ///< Against the usual for that build and age.
  Color skin = skin::kFair;
  Features face;
  Hair hair;
  Outfit outfit;
  std::vector<Accessory> accessories;
  Held held = Held::Nothing;
  std::optional<Voice> voice;  ///< When left out, one that suits the build and age, and differs with the name.
};

}  // namespace vow
