/*
 * Lists the hairdos and costumes of the closet, with what each costs and what is worn with it.
 * Both lists are static, built on first use, so references and pointers into them stay valid.
 * Saved choices are positions in them, so new entries belong at the end.
 */
#include "content/cast/Wardrobe.h"

#include "content/cast/Cast.h"
#include "content/kit/painting/Palette.h"

namespace vow::cast {

// The first must stay the heroine's own hair, because the builders hang the hair she already has
// in that place. Entries that give neither a price nor kForVideo keep Hairdo's default.
const std::vector<Hairdo>& Hairdos() {
  static const std::vector<Hairdo> hairdos{
      {"Plum Bob", Heroine().hair},
      {"Sunny Tail", {HairStyle::Ponytail, hair::kBlond}, {100}},
      {"Bubblegum", {HairStyle::Pigtails, 0xFF86BC}, kForVideo},
      {"Ginger Snap", {HairStyle::Ringlets, 0xEE7428}, {150}},
      {"Space Buns", {HairStyle::Buns, 0xA67CF5}, {200}},
      {"Ocean Wave", {HairStyle::Wavy, 0x22B8C0}, kForVideo},
      {"Cherry Flip", {HairStyle::Flip, 0xD42A48}, {250}},
      {"Frost Braid", {HairStyle::Braid, 0xDCEBFF}, {300}},
      {"Honey Hive", {HairStyle::Beehive, 0xEBA030}, kForVideo},
      {"Midnight", {HairStyle::Blunt, 0x2E3A94}, {350}},
      {"Mint Plaits", {HairStyle::Plaits, 0x7EDCA4}, {400}},
      {"Punk Crest", {HairStyle::Mohawk, 0xF02CA8}, kForVideo},
      {"Blue Spark", {HairStyle::Spiky, 0x3C9CFF}, {450}},
      {"Candy Floss", {HairStyle::Afro, 0xFFB0D4}, {500}},
      {"Chestnut", {HairStyle::Long, hair::kChestnut}},
      {"Pixie", {HairStyle::Pixie, hair::kBlack}},
      {"Cocoa Curls", {HairStyle::Curly, hair::kBrown}},
      {"Silver Knot", {HairStyle::Updo, hair::kGrey}},
      {"Locs", {HairStyle::Locs, 0x3E2A2C}},
  };
  return hairdos;
}

// The first must likewise stay her own outfit. The superhero, harp and guitar costumes are also
// found by fixed index, so moving an entry would give their behaviour to another dress. Extras
// come after the price, and hang with their costume: the cape and star glasses show only with
// "Super Vow", for which DressedHeroine drops her usual glasses.
const std::vector<Costume>& Costumes() {
  using palette::kGold;
  // Shared by the tuxedo and the rock outfit, so a change here shows in both.
  constexpr Color kCoal = 0x342A44;
  static const std::vector<Costume> costumes{
      {"Officiant", Heroine().outfit},
      {"Tea Party", {Garment::Dress}, {120}},
      {"Ballerina", {Garment::Tutu, 0xC8A4FF, 0xEEDFFF, 0x8F5BE8}, kForVideo},
      {"Sunshine", {Garment::Sundress}, {180}},
      {"Top Table", {Garment::Tuxedo, kWhite, kCoal, 0xF0527A, kCoal}, {250}},
      {"Rock Star", {Garment::Skirt, kCoal, 0xFF3D9A, 0xFF3D9A, 0xE02858}, {400}, {{Item::Chain}}},
      {"Mermaid", {Garment::MermaidGown, 0x25C4B4, 0x9CF2E4, 0xB08CFF}, kForVideo},
      {"Red Carpet", {Garment::SlimGown, 0xDB2448, kGold, kGold}, {300}, {{Item::Necklace}}},
      {"Sorceress", {Garment::Robe, 0x24307A}, kForVideo, {{Item::HighCollar, 0x24307A, kGold}}},
      {"Harp Angel", {Garment::SlimGown}, {600}, {{Item::Wings}}},
      {"Fiesta", {Garment::TieredGown, 0xFF8A3C, 0xDB2448, 0xDB2448}, {350}},
      {"Super Vow",
       {Garment::Tights, 0xE838A0, kWhite, 0xFFDD55},
       {700},
       {{Item::Cape, 0x22C4C8, 0x1898A8}, {Item::StarGlasses}}},
      {"Bridal", {Garment::TieredGown}, kForVideo, {{Item::Necklace}}},
      {"Princess", {Garment::BallGown, 0x1FA868, 0xFFF4D6, kGold}, {800}, {{Item::Necklace, kGold}}},
      {"Office", {Garment::SkirtSuit, 0x2F9E72, 0x1F7454}},
      {"Weekend", {Garment::Shirt}},
      {"Cosy", {Garment::Hoodie, 0xFF9CC0, 0xF0709C, kWhite}},
      {"Gardener", {Garment::Overalls, 0xFFE27A}},
      {"Detective", {Garment::TrenchCoat}},
  };
  return costumes;
}

}  // namespace vow::cast
