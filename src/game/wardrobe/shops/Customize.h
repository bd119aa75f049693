#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

/// Shows what has been chosen in a shop's three tabs. It never saves, and shows nothing for an index outside a list.
class Customize : public Behaviour {
 public:
  /// `itemType` is 1, 2 or 3 for the first, second or third tab.
  virtual void SetSelectedItem(int itemType, int itemIndex) = 0;
};

/// The skin shop's layers on the heroine.
class CharacterCustomize : public Customize {
 public:
  Objects hairStyles, outfits, accessories;

  int selectedHairStyle = 0, selectedOutfit = 0, selectedAccessory = 0;

  void SetSelectedItem(int itemType, int itemIndex) override;
  void LoadCharacterPrefs();

 private:
  void OnStart() override { LoadCharacterPrefs(); }
};

/// The hall shop's styles in the hall, and the parrot of the last login gift.
class MapCustomize : public Customize {
 public:
  Objects lecterns, chairs;
  std::vector<Ref<MeshRenderer>> walls;
  std::vector<Material> wallMaterials;  ///< One for each item.
  Ref<Object> parrot;

  int selectedLecterns = 0, selectedChairs = 0, selectedWalls = 0;

  void SetSelectedItem(int itemType, int itemIndex) override;
  void LoadCharacterPrefs();

 private:
  void OnStart() override;
};

}  // namespace vow
