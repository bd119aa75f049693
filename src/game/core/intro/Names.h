#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace vow {

class Button;
class Text;
class TextInput;

/// "New Judge" until the player has given a name.
std::string SavedPlayerName();

/// Saves the player's name as it is typed.
class NameScript : public Behaviour {
 public:
  static constexpr int kUsualLimit = 10;

  Ref<TextInput> inputField;
  Ref<Text> text;                       ///< Echoes the saved name.
  Ref<Button> NameUIButton;             ///< The confirm button; usable only with a name.
  int maxCharacterCount = kUsualLimit;  ///< In UTF-16 units, so most emoji count as two.

  // For an intro that is a cut-scene.
  Ref<Object> NameUI;
  Ref<Object> currentTimeline, newTimeline;

  /// Closes the panel and goes on to the next cut-scene.
  void CloseNameUI();

 private:
  void OnStart() override;
  void OnNameChanged(const std::string& typed);
};

/// Shows the player's name.
class PlayerName : public Behaviour {
 public:
  Ref<Text> text;

 private:
  void OnStart() override;
};

/// Keeps a second name, apart from the player's.
class NameHolder : public Behaviour {
 public:
  Ref<TextInput> inputField;

  void SaveName();
  std::string LoadName();
};

}  // namespace vow
