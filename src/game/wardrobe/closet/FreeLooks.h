#pragma once

#include <vector>

#include "game/wardrobe/closet/Appearances.h"

namespace vow {

/// Lets the player pick a hairdo and dress together, out of those that the heroine's closet holds from the start. The
/// choice is saved as the closet's own.
class FreeLooks : public Behaviour {
 public:
  struct Look {
    int hair = 0, dress = 0;  ///< Closet indices.
    Ref<Object> wornMark;
  };

  std::vector<Look> looks;
  Ref<MainCharacterAppearance> heroine;

  void Wear(int index);

 private:
  void OnStart() override { MarkWorn(); }
  void MarkWorn() const;
};

}  // namespace vow
