/*
 * Applies a paired hairdo and dress by writing the heroine closet's own keys, then reloads her
 * from them.
 */
#include "game/wardrobe/closet/FreeLooks.h"

#include "engine/storage/Preferences.h"
#include "game/wardrobe/closet/ClosetKeys.h"

namespace vow {
namespace {

void Select(ClosetType type, int index) {
  // Comes before the chosen key is overwritten, because the old item's index is read from it.
  Prefs().SetInt(kHeroineCloset.Selected(type, kHeroineCloset.ChosenIndex(type)), 0);
  Prefs().SetInt(kHeroineCloset.Selected(type, index), 1);
  Prefs().SetInt(kHeroineCloset.Chosen(type), index);
}

}  // namespace

void FreeLooks::Wear(int index) {
  const Look& look = At(looks, index);
  Select(ClosetType::hair, look.hair);
  Select(ClosetType::dress, look.dress);
  heroine->Load();
  // Compares the indices that Load has just refreshed.
  MarkWorn();
}

void FreeLooks::MarkWorn() const {
  for (const Look& look : looks) {
    look.wornMark->SetActive(look.hair == heroine->hairIndex && look.dress == heroine->dressIndex);
  }
}

}  // namespace vow
