/*
 * Paints three fabric prints in code, hands them to a FabricWearer and describes the couple of the
 * dress day. Fabric turns a row of kPrints into a material with a repeating texture, and
 * SupplyFabrics passes these on together with the renderer of the bride's outfit. The bride in
 * overalls is derived from the one in the gown, so that both stay the same person.
 */
#include "content/cast/DressBride.h"

#include "content/kit/figure/Figure.h"
#include "content/kit/painting/Painter.h"
#include "game/minigames/craft/dress/SaveCloth.h"

namespace vow {
namespace {

constexpr Color kHeartsTint = 0xFFD6DE;

void PaintHeart(Painter& painter, Vec2 at) { painter.Fill(Blot::Heart(at, 0.36f), kWhite); }

// Six petals, each turned 60 degrees further about the centre, close the full 360. The yellow disc
// is painted last so that it lies over them.
void PaintDaisy(Painter& painter, Vec2 at) {
  for (int petal = 0; petal < 6; ++petal) {
    painter.Fill(Blot::Oval(at + Vec2(0, 0.25f), {0.12f, 0.18f}).Turned(60 * float(petal), at), kWhite);
  }
  painter.Fill(Blot::Disc(at, 0.13f), 0xFFC42E);
}

void PaintStar(Painter& painter, Vec2 at) { painter.Fill(Blot::Star(at, 0.38f).Grown(0.02f), 0xFFDC5A); }

struct Print {
  const char* name;
  Color ground;
  void (*motif)(Painter&, Vec2);
};

constexpr Print kPrints[] = {
    {"hearts fabric", 0xF5406E, PaintHeart},
    {"daisies fabric", 0x48B8F5, PaintDaisy},
    {"stars fabric", 0x6A42D0, PaintStar},
};

// The ground has to come first, as later fills cover earlier ones. The motif sits on one diagonal
// and a dot on the other: for side -0.5 the motif is at (-0.5, -0.5) and the dot at (-0.5, 0.5).
Bitmap PaintTile(const Print& print) {
  Painter painter(128, 128);
  painter.Fill(Blot::Box({}, Vec2(2)), print.ground);
  for (const float side : {-0.5f, 0.5f}) {
    print.motif(painter, Vec2(side));
    painter.Fill(Blot::Disc({side, -side}, 0.07f), kWhite);
  }
  return painter.ToBitmap();
}

}  // namespace

CoupleProfile cast::DressCouple() {
  const Person bride{.name = "Dottie",
                     .build = Build::Woman,
                     .skin = skin::kTan,
                     .face = {.iris = 0x3FA070, .lipstick = 0xE8486E, .freckles = true},
                     .hair = {HairStyle::Buns, hair::kChestnut},
                     .outfit = {Garment::TieredGown, kWhite, kWhite, 0xFFC94A},
                     .accessories = {{Item::Veil}, {Item::Necklace}}};
  const Person groom{.name = "Angus",
                     .skin = skin::kPeach,
                     .face = {.nose = Nose::Broad, .iris = 0x3C7FD0},
                     .hair = {HairStyle::Mop, hair::kGinger},
                     .outfit = {Garment::Waistcoat, 0x3E9A72},
                     .accessories = {{Item::Buttonhole}}};
  return {.man = {groom, 29, {{{"Kind to animals"}, {"Owns the goat", false}}}},
          .woman = {bride, 27, {{{"Forgiving"}, {"Best dressed"}}}},
          .opening = {Who::Woman, {"Look, it's the dress you made me! 😍", "And the goat is staying at home."}},
          .approved = {Who::Man, {"She looks good enough to eat. Don't tell the goat."}},
          .refused = {Who::Woman, {"But you sewed it yourself! 😭"}}};
}

// Outfit and accessories are replaced whole, so the necklace goes and the veil stays; everything
// else follows DressCouple.
Person cast::BrideWithoutDress() {
  Person bride = DressCouple().woman.person;
  bride.outfit = {Garment::Overalls, 0x5C9CE8, 0xFFE08A};
  bride.accessories = {{Item::Veil}};
  return bride;
}

// The index must name a row of kPrints, 0 to 2. The lambda holds its own copy of the print, so it
// can run after this function has returned.
Material Fabric(int index) {
  const Print print = kPrints[index];
  return {.color = index == 0 ? kHeartsTint : kWhite,
          .texture = Texture(print.name, [print] { return PaintTile(print); }, {.repeats = true}),
          .uvScale = Vec2(4)};
}

// The bride's outfit needs a MeshRenderer, and kFabricCount may not exceed the three rows of
// kPrints. The renderer is appended, so a second call on the same wearer adds another entry.
void SupplyFabrics(FabricWearer& wearer, const Figure& bride) {
  for (int index = 0; index < FabricWearer::kFabricCount; ++index) wearer.fabricMaterial[index] = Fabric(index);
  wearer.redColor = kHeartsTint;
  wearer.charClothRenderer.emplace_back(bride.outfit->Get<MeshRenderer>());
}

}  // namespace vow
