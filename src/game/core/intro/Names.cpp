/*
 * Trims the player's name at each change, saves and echoes it, and filters it once more when it is
 * read back for display. The name kept by NameHolder has its own key and goes through neither
 * step.
 */
#include "game/core/intro/Names.h"

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace vow {

namespace {

constexpr const char* kPlayerNameKey = "NameSave";
constexpr const char* kHeldNameKey = "Name";

/// As many whole characters as fit into `units` UTF-16 units.
std::string CutToFit(std::string_view utf8, int units) {
  std::u32string kept;
  for (const char32_t code : DecodeUtf8(utf8)) {
    // Code points above 0xFFFF take a surrogate pair in UTF-16. With 3 units left and two of them
    // to come, the count goes to 1 and then to -1, so the second is dropped whole.
    units -= code > 0xFFFF ? 2 : 1;
    if (units < 0) break;
    kept += code;
  }
  return EncodeUtf8(kept);
}

}  // namespace

std::string SavedPlayerName() {
  // A damaged save may hold what could never have been typed.
  std::u32string codes = DecodeUtf8(Prefs().GetString(kPlayerNameKey));
  std::erase_if(codes, [](char32_t code) { return code < U' ' || !CanShow(Font::Rounded, code); });
  // Cut after the filter, so that dropped characters use up none of the limit. The limit here is
  // the usual one, even if a NameScript allows more.
  const std::string name = CutToFit(EncodeUtf8(codes), NameScript::kUsualLimit);
  return name.empty() ? "New Judge" : name;
}

void NameScript::OnStart() {
  if (!inputField) return;
  inputField->characterLimit = maxCharacterCount;
  inputField->onValueChanged.Add(*this, &NameScript::OnNameChanged);
  NameUIButton->interactable = !inputField->Value().empty();
}

void NameScript::OnNameChanged(const std::string& typed) {
  const std::string name = CutToFit(typed, maxCharacterCount);
  inputField->SetValue(name);
  Prefs().SetString(kPlayerNameKey, name);
  Prefs().Flush();
  text->text = name;
  NameUIButton->interactable = !name.empty();
}

void NameScript::CloseNameUI() {
  NameUI->Hide();
  newTimeline->Show();
  currentTimeline->Hide();
}

void PlayerName::OnStart() { text->text = SavedPlayerName(); }

void NameHolder::SaveName() {
  Prefs().SetString(kHeldNameKey, inputField->Value());
  Prefs().Flush();
  LogInfo("Name Saved");
}

std::string NameHolder::LoadName() {
  LogInfo("Name Loaded");
  return Prefs().GetString(kHeldNameKey);
}

}  // namespace vow
