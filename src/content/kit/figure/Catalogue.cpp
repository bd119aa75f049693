/*
 * Holds the names and usual colours of hair styles, garments and items in three constant tables.
 * An enumerator's number is the index of its row, and the inline lookups in the header use it
 * without a range check. A new enumerator therefore needs a row at the same position. The
 * accessors return views of the tables, which live as long as the program, so callers may keep
 * them.
 */
#include "content/kit/figure/Catalogue.h"
#include "content/kit/painting/Palette.h"

namespace vow {
namespace {

using palette::kGold;
constexpr Color kCoal = 0x342A44, kRed = 0xDB2448, kPink = 0xFF7FAE, kDenim = 0x4672C4;

// Bald is row 0 and Quiff row 1. The names are for display; lookups go by number, so a name can be
// reworded freely but not moved.
constexpr std::string_view kHairStyleNames[] = {
    "Bald",      "Quiff", "Slick",  "Spiky", "Crop",  "Side part", "Mop",       "Mohawk",   "Pompadour", "Topknot",
    "Horseshoe", "Curl",  "Curly",  "Afro",  "Locs",  "Updo",      "Bob",       "Long",     "Wavy",      "Pigtails",
    "Ponytail",  "Braid", "Plaits", "Buns",  "Pixie", "Beehive",   "Blunt cut", "Ringlets", "Flip"};
// The arrays state no size, so a forgotten row makes them shorter and fails here: 29 names, with
// Flip at 28. Just the count is checked, so two swapped rows would still compile. An enumerator
// added after the last one must also replace it in this check.
static_assert(std::size(kHairStyleNames) == int(HairStyle::Flip) + 1);

// The colours are fabric, trim, accent and, if given, legs. The T-shirt sets denim legs, while the
// suit leaves them out and so has trousers of its fabric.
constexpr GarmentEntry kGarments[] = {
    {"Suit", 0x4A4860, 0x2C2A3C, kRed},
    {"Tuxedo", 0x3F58A8, 0x27357A, 0xF0527A},
    {"Waistcoat", 0x9C2F55, 0x6E1F3E, kCoal, kCoal},
    {"T-shirt", 0xFF7A4A, kWhite, 0x3FB8E8, kDenim},
    {"Beach set", 0x22BFC8, 0xFFF4D6, 0xFF7A4A, 0xF2D49A},
    {"Hoodie", 0xFFC233, 0xF0A020, kRed, kDenim},
    {"Sweater", 0x3FA873, 0xFFF1D6, kRed, 0x7A5A48},
    {"Overalls", 0xF05555, 0x8A5230, kGold, kDenim},
    {"Trench coat", 0xD9AE72, 0xAE8048, kRed, 0x4A4860},
    {"Police", 0x4A78D0, 0x2C4690, 0x222A4C, 0x2C3870},
    {"Lab coat", kWhite, 0xCFDDF2, 0x2FB5B0, 0x4F86C0},
    {"Chef", kWhite, 0xDDD8EC, kRed, 0x4A4860},
    {"Prisoner", 0xF5F2FA, kCoal, kCoal},
    {"Hero suit", 0x2FB5B0, 0xFF7A2E, 0xFFDD55},
    {"Rags", 0xA48B68, 0x6F9A6A, 0xE0C488, 0x6E6478},
    {"Robe", 0x4B3A9C, kGold, kGold},
    {"Nappy", kWhite, kWhite, 0x8FD8F8},
    {"Tiered gown", kWhite, 0xFFA3C0, 0xFFA3C0},
    {"Ball gown", kWhite, 0xFFE3F0, kGold},
    {"Mermaid gown", kWhite, 0xE6F0FF, 0x9CCBFF},
    {"Evening gown", 0xFFF6E6, kGold, kGold},
    {"Tea dress", 0xFF6F91, kWhite, 0xC9305A},
    {"Sundress", 0xFFD23F, kWhite, 0xFF7A4A},
    {"Tutu", 0xFF9CC8, 0xFFD6EA, 0xE8488E, kWhite},
    {"Skirt and top", kWhite, 0xFF5C8A, 0xFF5C8A, 0x3FA0E0},
    {"Skirt suit", 0xD8365E, 0x9C1F45, kCoal},
    {"Maid", 0x3A3352, kWhite, 0xE83E62, kWhite},
    {"Vestment", 0x8257D6, kGold, kGold},
};
// Ties the 28 rows to Vestment at 27, by count alone.
static_assert(std::size(kGarments) == int(Garment::Vestment) + 1);

// The closing `true` marks headgear that covers the hair. It is false when left out, as for the
// crown and the tiara, which sit on top of the hairdo.
constexpr ItemEntry kItems[] = {
    {"Fedora", 0x4A4860, kRed, true},
    {"Top hat", kCoal, kRed, true},
    {"Police cap", 0x2C4690, 0x222A4C, true},
    {"Cap", 0xF05555, kWhite, true},
    {"Crown", kGold, kRed},
    {"Tiara", kGold, 0xFF4F8B},
    {"Veil", kWhite, kWhite},
    {"Witch hat", 0x4B3A7C, 0x8CE060, true},
    {"Beanie", 0x3FB8E8, kWhite, true},
    {"Cowboy hat", 0xB87840, 0x6A3C24, true},
    {"Chef hat", kWhite, kWhite, true},
    {"Sun hat", 0xFFE3A0, kPink, true},
    {"Beret", kRed, 0x9C1F45, true},
    {"Pirate hat", kCoal, kGold, true},
    {"Party hat", 0x8F6BFF, kGold},
    {"Frill", kWhite, kWhite},
    {"Bow", 0xFF4F7B, kWhite},
    {"Flower", kWhite, 0x5DBB6E},
    {"Garland", kPink, kWhite},
    {"Cat ears", kCoal, kPink},
    {"Bunny ears", kWhite, kPink},
    {"Halo", 0xFFE36A, kWhite},
    {"Headphones", 0x3FD0C8, kWhite},
    {"Antennae", 0x8FE06A, 0xFF6FC0},
    {"Round glasses", 0xD8365E, kWhite},
    {"Square glasses", kCoal, kWhite},
    {"Cat-eye glasses", 0x8F4BE0, kWhite},
    {"Heart glasses", 0xFF3D77, kPink},
    {"Star glasses", kGold, 0xFF9A3C},
    {"Shades", 0x241C30, 0x3A3060},
    {"Monocle", kGold, kWhite},
    {"Eye patch", 0x241C30, kWhite},
    {"Clown nose", 0xFF3040, kWhite},
    {"Pacifier", 0x5CC8F5, kGold},
    {"Earrings", kWhite, kGold},
    {"Cape", 0xFF7A2E, 0xE85A1E},
    {"High collar", kCoal, kRed},
    {"Wings", kWhite, 0xFFE3F0},
    {"Scarf", 0xF05555, kWhite},
    {"Sash", kRed, kGold},
    {"Pearls", kWhite, 0xFF4F8B},
    {"Chain", kGold, kGold},
    {"Buttonhole", 0xFFB3C7, 0x6CC873},
    {"Backpack", 0xFF9A3C, 0x8A5230},
};
// Backpack is 43, so 44 rows are needed.
static_assert(std::size(kItems) == int(Item::Backpack) + 1);

}  // namespace

std::span<const std::string_view> HairStyleNames() { return kHairStyleNames; }
std::span<const GarmentEntry> Garments() { return kGarments; }
std::span<const ItemEntry> Items() { return kItems; }

}  // namespace vow
