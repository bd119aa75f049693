/*
 * Paints three repeating fabrics and gives them to a FabricWearer along with the bride's gown.
 * Each print pairs a ground colour with a function that paints its motif, and PaintTile turns the
 * pair into one tile of the pattern.
 */
#include "content/props/Fabrics.h"

#include "content/kit/figure/Figure.h"
#include "content/kit/painting/Painter.h"
#include "game/minigames/craft/dress/SaveCloth.h"

namespace vow {
namespace {

constexpr Color kHeartsTint = 0xFFD6DE;

void PaintHeart(Painter& painter, Vec2 at) { painter.Fill(Blot::Heart(at, 0.36f), kWhite); }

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

Bitmap PaintTile(const Print& print) {
  Painter painter(128, 128);
  painter.Fill(Blot::Box({}, Vec2(2)), print.ground);
  // Motifs go on one diagonal and dots on the other, so the repeated tile alternates them like a
  // chessboard.
  for (const float side : {-0.5f, 0.5f}) {
    print.motif(painter, Vec2(side));
    painter.Fill(Blot::Disc({side, -side}, 0.07f), kWhite);
  }
  return painter.ToBitmap();
}

}  // namespace

Material Fabric(int index) {
  // `index` must be 0 to 2. The texture's painter captures this copy by value, so it does not
  // depend on a local that is gone after the return.
  const Print print = kPrints[index];
  return {.color = index == 0 ? kHeartsTint : kWhite,
          .texture = Texture(print.name, [print] { return PaintTile(print); }, {.repeats = true}),
          .uvScale = Vec2(4)};
}

void SupplyFabrics(FabricWearer& wearer, const Figure& bride) {
  for (int index = 0; index < FabricWearer::kFabricCount; ++index) wearer.fabricMaterial[index] = Fabric(index);
  // The same tint as in the hearts material, so the two must change together.
  wearer.redColor = kHeartsTint;
  wearer.charClothRenderer.emplace_back(bride.outfit->Get<MeshRenderer>());
}

}  // namespace vow
