#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace vow {

/// A line that is typed or pasted in. A tap gives it the focus; Enter, Escape or a press elsewhere takes it away.
class TextInput : public Control {
 public:
  Ref<Text> label;          ///< Shows the value, or as much of its end as fits. Centred or kept left.
  Ref<Object> placeholder;  ///< Shown while the value is empty. Optional.
  Ref<Object> caret;        ///< An element in the label, anchored at its centre. Optional.
  int characterLimit = 0;   ///< In characters, not bytes; 0 for none.
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onSubmit;  ///< At Enter.

  const std::string& Value() const { return value_; }
  /// Leaves out what cannot be shown or is past the limit. Tells the listeners if that is a change.
  void SetValue(std::string_view utf8);

  void SetFocus(bool focused);

 private:
  void OnEnable() override { ShowValue(); }
  void OnDisable() override { SetFocus(false); }
  void OnUpdate() override;
  void Clicked() override { SetFocus(true); }
  void ShowValue();

  std::string value_;
  bool focused_ = false;
};

}  // namespace vow
