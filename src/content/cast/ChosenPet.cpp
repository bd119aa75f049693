/*
 * Builds every pet of the closet under one object, and calls the appearance's Load only when its
 * list is full.
 */
#include "content/cast/ChosenPet.h"

#include "content/cast/Pets.h"
#include "content/kit/animals/Pet.h"

namespace vow {

const std::vector<cast::PetOffer>& cast::PetOffers() {
  static const std::vector<PetOffer> offers{{kBiscuit, {150}}, {kMarmalade, kForVideo}, {kDomino, {300}},
                                            {kMaestro, {400}}, {kFifi, kForVideo},      {kPearl, {600}}};
  return offers;
}

Pet_MainCharacterAppearance& BuildChosenPet(Object& parent, Vec3 position, float yaw) {
  Object& root = parent.AddChild("pet", position, {0, yaw, 0});
  auto& appearance = root.Add<Pet_MainCharacterAppearance>();
  // The empty child takes slot 0, no pet, so that offer i lands in slot i + 1: kBiscuit at 1,
  // kPearl at 6.
  appearance.hair.emplace_back(root.AddChild("none"));
  for (const cast::PetOffer& offer : cast::PetOffers()) {
    appearance.hair.emplace_back(BuildPet(root, offer.breed).GetObject());
  }
  appearance.Load();
  return appearance;
}

}  // namespace vow
