/*
 * Adds three sheets to the gallery: the pet breeds from four sides, the pet's animation clips at
 * successive moments, and the parrot. Each exhibit carries a function that builds its subject on a
 * stage later, so those functions capture by value what they need from the loops.
 */
#include "content/cast/Pets.h"
#include "content/kit/animals/Parrot.h"
#include "content/kit/animals/Pet.h"
#include "playtest/gallery/Gallery.h"

namespace vow {
namespace {

constexpr Vec3 kPetMiddle{0, 0.35f, 0};
constexpr float kPetRoom = 1.08f;
constexpr glm::ivec2 kCell{240, 240};

Sheet Breeds() {
  Sheet sheet{.name = "pets", .cell = kCell, .columns = 8};
  for (const Breed& breed : cast::AllPets()) {
    // Four views in eight columns put two breeds on a row.
    for (const float yaw : {180.f, 145.f, 90.f, 20.f}) {
      const auto build = [breed, yaw](Object& stage) { BuildPet(stage, breed, {}, yaw); };
      sheet.exhibits.push_back({.label = breed.name, .build = build, .target = kPetMiddle, .height = kPetRoom});
    }
  }
  return sheet;
}

Sheet Moves() {
  Sheet sheet{.name = "pet-moves", .cell = kCell, .columns = 8};
  // The sheet follows the clip list, so a new clip appears by itself, as a still pose on the
  // cat-side default unless its name is handled below.
  for (const auto& entry : PetClips()->Clips()) {
    const std::string name = entry.first;
    const float speed = name == "Run" ? 4 : name == "Walk" ? 0.9f : 0;
    // Gaits are sampled closely, at 0.4, 0.47, 0.54 and 0.61, to catch parts of one stride; other
    // clips at 0.4, 0.67, 0.94 and 1.21.
    const float step = speed > 0 ? 0.07f : 0.27f;
    const bool forDogs = speed > 0 || name == "Sit" || name == "Happy";
    const auto build = [=](Object& stage) {
      Pet& pet = BuildPet(stage, forDogs ? cast::kWaffles : cast::kCoco, {}, speed > 0 ? 100 : forDogs ? 130 : 175);
      pet.treadmillSpeed = speed;
      // The clip's name doubles as the animator's bool, so the two must stay the same.
      pet.animator->SetBool(name, true);
    };
    sheet.exhibits.push_back({.label = name,
                              .build = build,
                              .target = kPetMiddle,
                              .height = kPetRoom,
                              .moments = {0.4f, 0.4f + step, 0.4f + 2 * step, 0.4f + 3 * step}});
  }
  return sheet;
}

Sheet Parrots() {
  Sheet sheet{.name = "parrot", .cell = {300, 340}, .columns = 4};
  for (const float yaw : {180.f, 135.f, 20.f}) {
    sheet.exhibits.push_back({.label = "Parrot",
                              .build = [yaw](Object& stage) { BuildParrot(stage, {}, yaw); },
                              .target = {0, 1.15f, 0},
                              .height = 1,
                              .moments = {1, 4.76f}});
  }
  sheet.exhibits.push_back({.label = "On its stand",
                            .build = [](Object& stage) { BuildParrot(stage, {}, 160); },
                            .target = {0, 0.75f, 0},
                            .height = 1.9f});
  return sheet;
}

const GalleryWing wing([](Gallery& gallery) {
  gallery.sheets.insert(gallery.sheets.end(), {Breeds(), Moves(), Parrots()});
});

}  // namespace
}  // namespace vow
