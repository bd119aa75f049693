/*
 * Shows wearable pieces on the heroine in two sheets: hair pieces over every hairdo, then
 * outerwear and accessories over four views of three dresses. Both loops go through Worn, which
 * only records a person, a layer and an index; the figure, its skin layers and the Wearing
 * component are made later, when the exhibit's scene is built.
 */
#include "content/cast/Cast.h"
#include "content/cast/SkinLayers.h"
#include "content/cast/Wardrobe.h"
#include "game/wardrobe/shops/Customize.h"
#include "playtest/gallery/Gallery.h"

namespace vow {
namespace {

/// Puts a piece on once the saved ones have been.
struct Wearing : Component {
  int type = 0, index = 0;

  void OnUpdate() override { GetObject().Get<CharacterCustomize>().SetSelectedItem(type, index); }
};

Exhibit Worn(const Person& person, SkinLayer layer, int index, float yaw) {
  // Captures by value, because it runs after the loops have changed `person` and returned.
  const auto build = [=](Object& stage) {
    const Figure figure = BuildFigure(stage, person, {}, yaw);
    AddSkinLayers(figure);
    FitHairPieces(*figure.root, person.hair.style);
    auto& wearing = figure.root->Add<Wearing>();
    // Item types are the layer's value plus one, while PiecesOf takes the layer itself.
    wearing.type = int(layer) + 1;
    wearing.index = index;
  };
  return {.label = PiecesOf(layer)[index].name, .build = build};
}

Sheet OnEveryHair() {
  Sheet sheet{.name = "finery-hair", .cell = {150, 170}, .columns = 10};
  Person person = cast::Heroine();
  for (const cast::Hairdo& hairdo : cast::Hairdos()) {
    person.hair = hairdo.hair;
    // Starts at 1, so a layer of n pieces gives n - 1 exhibits per hairdo.
    for (int index = 1; index < std::ssize(PiecesOf(SkinLayer::HairPiece)); ++index) {
      Exhibit& exhibit = sheet.exhibits.emplace_back(Worn(person, SkinLayer::HairPiece, index, 168));
      // With 1.3 metres shown around 1.5, the picture spans roughly 0.85 to 2.15 metres up.
      exhibit.target.y = 1.5f;
      exhibit.height = 1.3f;
    }
  }
  return sheet;
}

/// On the plainest, the widest and the shortest dress.
Sheet OnDresses() {
  Sheet sheet{.name = "finery-body", .cell = {200, 270}, .columns = 10};
  Person person = cast::Heroine();
  for (const auto& view :
       {std::pair{Garment::Vestment, 170.f}, {Garment::BallGown, 150}, {Garment::BallGown, 30}, {Garment::Tutu, 100}}) {
    person.outfit = {view.first};
    for (const SkinLayer layer : {SkinLayer::Outerwear, SkinLayer::Accessory}) {
      for (int index = 1; index < std::ssize(PiecesOf(layer)); ++index) {
        sheet.exhibits.push_back(Worn(person, layer, index, view.second));
      }
    }
  }
  return sheet;
}

const GalleryWing wing([](Gallery& gallery) {
  gallery.sheets.push_back(OnEveryHair());
  gallery.sheets.push_back(OnDresses());
});

}  // namespace
}  // namespace vow
