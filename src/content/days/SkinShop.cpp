/*
 * Builds a boutique where the heroine turns slowly on show while hair, wraps and extras are sold.
 * Each ware gets a portrait, made by dressing a separate plain model in a hidden studio. The
 * buttons call one SkinPart, which works on the customizer of the heroine on display, and a
 * purchase makes her gesture.
 */
#include "content/cast/Cast.h"
#include "content/cast/Heroine.h"
#include "content/cast/SkinLayers.h"
#include "content/days/Days.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/shops/ShopSheet.h"
#include "content/sets/Boutique.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Portrait.h"
#include "game/wardrobe/shops/Customize.h"
#include "game/wardrobe/shops/SkinPart.h"

namespace vow {
namespace {

/// The heroine in just that piece.
Texture PortraitIn(Object& studio, SkinLayer layer, int index) {
  Person model = cast::Heroine();
  model.outfit = {Garment::SlimGown, 0xFFF0E8, kWhite, 0xFFB9CE};
  const Figure sitter = BuildFigure(studio, model);
  // A fixed pose keeps the model alike from one portrait to the next.
  sitter.root->Get<Poser>().Freeze("Stand", 0.5f);
  sitter.shadow->Hide();
  AddSkinPiece(sitter, layer, index);
  // The height to look at, and the distance.
  const Vec2 view = std::array<Vec2, 3>{{{1.47f, 3.1f}, {1.05f, 3.5f}, {1.1f, 4.6f}}}[int(layer)];
  // The layer picks a row of the table, so its value must be 0, 1 or 2, and a new layer needs a
  // new row. The first row, height 1.47 and distance 3.1, puts the eye at (0.62, 1.77, 3.1): a
  // little to the side and above the point looked at.
  return Texture(Portrait{.subject = sitter.root,
                          .eye = {0.2f * view.y, view.x + 0.3f, view.y},
                          .lookAt = kUp * view.x,
                          .fieldOfView = 20,
                          .size = {320, 320}});
}

}  // namespace

void SkinShop(Scene& scene) {
  const Frame frame = BuildFrame(scene, music::Shop());
  const Figure heroine = BuildHeroine(BuildBoutique(scene.Root()), {}, 150);
  tween::LocalRotate(*heroine.root, {0, 215, 0}, 4).Ease(Ease::InOutSine).Yoyo();
  AddVirtualCamera(scene.Root(), "boutique camera", {0, 1.7f, -6.2f}, {0, 0.02f, 0}, 40);

  auto& shop = scene.Add("skin shop").Add<SkinPart>();
  shop.customize = heroine.root->Get<CharacterCustomize>();
  shop.bought.Add(Gesturing(heroine.animator, "Happy"));

  Object& studio = scene.Add("studio");
  studio.Hide();
  // Turns a row of prices into wares, where a price's place is also the number of its piece. For
  // hair, 200 comes third, so it goes with piece 2 and its button calls SelectBuyHair(2).
  // Reordering prices therefore reprices pieces, and a row must not be longer than its layer's
  // list.
  const auto wares = [&](SkinLayer layer, void (SkinPart::*choose)(int), std::initializer_list<int> prices) {
    std::vector<Ware> list;
    for (const int price : prices) {
      // Taken before the ware is added, so it counts from 0.
      const int index = int(list.size());
      list.push_back(
          {At(PiecesOf(layer), index).name, PortraitIn(studio, layer, index), price, Call(shop, choose, index)});
    }
    return list;
  };
  AddShopScreen(frame, shop, "Boutique", hue::kPurple,
                {{{"Hair", Call(shop, &SkinPart::SelectHairPart),
                   wares(SkinLayer::HairPiece, &SkinPart::SelectBuyHair, {0, 100, 200, kForVideo, 360, kAsGift})},
                  {"Wraps", Call(shop, &SkinPart::SelectDressPart),
                   wares(SkinLayer::Outerwear, &SkinPart::SelectBuyDress, {0, 120, kForVideo, 240, 420, kAsGift})},
                  {"Extras", Call(shop, &SkinPart::SelectExtraPart),
                   wares(SkinLayer::Accessory, &SkinPart::SelectBuyExtra, {0, 150, kForVideo, 300, 450, 600})}}});
}

}  // namespace vow
