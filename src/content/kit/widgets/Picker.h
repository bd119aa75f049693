#pragma once

#include <array>
#include <string>

#include "content/kit/widgets/Tiles.h"

namespace vow {

class PremiumPicker;

struct PickerLook {
  std::string name;                                     ///< Of the tray.
  std::array<TileLook, 3> options;                      ///< The last is the premium one, and wears a video badge.
  ButtonLook confirm{.label = "Next", .throbs = true};  ///< Shown at the first pick.
};

struct Picker {
  Ref<Object> tray;
  std::array<Tile, 3> tiles;
  Ref<Object> badge;
  Ref<Button> confirm;
};

/// Three tiles in a row over the bottom of the screen, and a confirm button under them, wired to `picker`. The
/// tray starts shown; hide it until its stage.
Picker AddPicker(Object& screen, PremiumPicker& picker, const PickerLook& look);

}  // namespace vow
