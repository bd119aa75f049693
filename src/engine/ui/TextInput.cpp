/*
 * Edits one line of text while it has the focus, and shows as much of its end as fits in the
 * label. Typing and Backspace go through SetValue, which filters and stores the value and
 * refreshes the label before it tells the listeners. Focus has to change through SetFocus, which
 * keeps the input's shared typing flag in step.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/ui/Utf8.h"

namespace vow {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretGap = 6;

}  // namespace

void TextInput::SetValue(std::string_view utf8) {
  std::u32string codes = DecodeUtf8(utf8);
  // Filtering comes before the limit, so characters that cannot be shown use up none of it.
  std::erase_if(codes, [font = label->font](char32_t code) { return !CanShow(font, code); });
  if (characterLimit > 0 && std::ssize(codes) > characterLimit) codes.resize(characterLimit);
  const std::string value = EncodeUtf8(codes);
  if (value == value_) return;
  value_ = value;
  ShowValue();
  onValueChanged(value);
}

void TextInput::SetFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  TheInput().typing = focused;
}

void TextInput::OnUpdate() {
  if (focused_) {
    const Input& input = TheInput();
    if (!input.TypedText().empty()) SetValue(value_ + input.TypedText());
    if (input.KeyDown(Key::Backspace) && !value_.empty()) {
      // Decoded first, so that a whole character goes and not one byte of it.
      std::u32string codes = DecodeUtf8(value_);
      codes.pop_back();
      SetValue(EncodeUtf8(codes));
    }
    const bool entered = input.KeyDown(Key::Enter);
    if (entered || input.KeyDown(Key::Escape) || !interactable || (input.pointer.down && !IsPressed())) SetFocus(false);
    // The focus is already gone here, so a listener may take it again.
    if (entered) onSubmit(value_);
  }
  if (placeholder) placeholder->SetActive(value_.empty() && !focused_);
  if (caret) caret->SetActive(focused_ && std::fmod(Time().realNow, kBlinkSeconds) < kBlinkSeconds * 0.6);
}

void TextInput::ShowValue() {
  const float room = label->GetObject().Get<UiRect>().Size().x;
  const std::u32string codes = DecodeUtf8(value_);
  // No letter is narrower than this, so a long paste is not measured over and over.
  const auto mostLetters = std::size_t(room / (label->fontSize * 0.1f));
  std::u32string_view shown = codes;
  // The front is dropped because typing happens at the end. A room of 300 at size 30 keeps 100
  // letters at most.
  if (shown.size() > mostLetters) shown.remove_prefix(shown.size() - mostLetters);
  const auto width = [&] { return LayOutText(EncodeUtf8(shown), label->font, label->fontSize).size.x; };
  while (width() > room) shown.remove_prefix(1);
  label->text = EncodeUtf8(shown);
  // Measured from the label's centre: with a room of 300 and a text 100 wide, the caret is at 56
  // when centred and at -44 when kept left.
  if (caret)
    caret->SetLocalPosition({(label->align.x - 0.5f) * room + (1 - label->align.x) * width() + kCaretGap, 0, 0});
}

}  // namespace vow
