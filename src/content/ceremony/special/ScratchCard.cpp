/*
 * Builds one scratch card as an object with a collider and a canvas face, in layers from back to
 * front: edge, paper, title, prize, and the foil cover that is returned. Sizes are in millimetres
 * on the canvas and scaled to metres in the world.
 */
#include "content/ceremony/special/ScratchCard.h"

#include "content/kit/widgets/Widgets.h"
#include "engine/physics/Collider.h"

namespace vow {
namespace {

// The card's canvas is in millimetres.
constexpr float kMillimetre = 0.001f;
constexpr Vec2 kCardSize{1080, 900};
// The foil spans -380 to 200 in height on a card that spans -450 to 450, which leaves 250 above it
// for the title.
constexpr CoverArea kFoil{.size = {940, 580}, .centre = {0, -90}};

}  // namespace

ScratchCover& AddScratchCard(Object& parent, const std::string& title, const std::string& symbol, const Hue& hue) {
  Object& root = parent.AddChild(title);
  root.tag = "Card";
  AddSurfaceCollider(root, kCardSize * kMillimetre);

  Object& face = AddWorldCanvas(root, "face", kCardSize, kCardSize.x * kMillimetre);
  AddImage(face, "edge", style::Flat(kWhite, 70));
  AddImage(face, "paper", style::Gradient(hue.top, hue.bottom, 56), Filling(Vec2(16)));
  AddTitle(face, title, AtTop(0, 130, {680, 170}), 116, hue);
  for (const float side : {-1.f, 1.f}) AddImage(face, "symbol", Emoji{symbol}, AtTop(side * 420, 130, Vec2(150)));

  // The same rectangle as the foil, so the prize is wholly covered until it is scratched.
  const Place window = AtCentre(kFoil.centre.x, kFoil.centre.y, kFoil.size);
  Object& prize = AddImage(face, "prize", style::Gradient(0xFFFBE8, 0xFFE9A8, 40), window).GetObject();
  for (const float column : {-1.f, 0.f, 1.f}) {
    AddImage(prize, "symbol", Emoji{symbol}, AtCentre(column * 280, 115, Vec2(230)));
  }
  AddTitle(prize, "1,000,000", AtCentre(0, -145, {860, 210}), 160, hue::kPurple);
  return AddScratchCover(root, face, kFoil, SilverFoil(kFoil));
}

}  // namespace vow
