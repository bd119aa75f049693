#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Button;
class Text;

/// Arrow buttons for the horizontal ScrollView on its object.
class HorizontallRoll : public Behaviour {
 public:
  Ref<Button> up, down;  ///< Bound to Up and Down; each is usable until the list is at that end.

  void Up() { ScrollBy(0.1f); }
  void Down() { ScrollBy(-0.1f); }

 private:
  void OnUpdate() override;
  void ScrollBy(float step);
};

/// The ticks of the language list.
class LocalizationManager : public Behaviour {
 public:
  Objects tick;  ///< One for each language's button.

  /// Shows that tick and no other.
  void SelectUI(Ref<Object> selected);
  /// The game has one language, so there is nothing to switch.
  void SetNewLocale(const std::string& /*language*/) {}
};

/// Unlocks a menu button once the early levels are behind the player. Build the button looking locked.
class ShopButtonManagers : public Behaviour {
 public:
  Ref<Button> button;
  Ref<Object> kilit;   ///< The lock.
  Ref<Object> text;    ///< The lock's caption.
  bool dress = false;  ///< The closet, which opens at level 6, rather than the shop, which opens at 12.

 private:
  void OnStart() override;
};

/// Marks the version label.
class versionNum : public Behaviour {
 public:
  Ref<Text> text;
};

}  // namespace vow
