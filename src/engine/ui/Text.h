#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace vow {

/// UTF-8 text with colour emoji, wrapped in its element's rectangle. Text that does not fit there, or that has a
/// character which no font has, is a wiring fault.
class Text : public Graphic {
 public:
  std::string text;
  Font font = Font::Rounded;
  float fontSize = 48;
  float minFontSize = 0;         ///< When above 0, the text shrinks as far as this to fit.
  Vec2 align = anchor::kCentre;  ///< The side or corner of the rectangle that it keeps to.
  bool wrap = true;
  bool strikethrough = false;

  // In font sizes.
  float thickness = 0.028f;  ///< Added around each stroke.
  float outline = 0.125f;    ///< From the unthickened stroke; at most 0.18.
  float drop = 0.08f;        ///< How far the outline also reaches down.
  Color outlineColor = kClear;

  /// The text as it is now set.
  const TextLayout& Layout();

  void Draw(UiPainter& painter, const Rect& bounds) override;

 private:
  /// What a layout depends on, besides the text.
  struct Setting {
    Font font{};
    float fontSize = 0;
    float minFontSize = 0;
    bool wrap = false;
    Vec2 box{0};

    bool operator==(const Setting&) const = default;
  };

  void OnLateUpdate() override;
  bool Fits() const;

  Ref<UiRect> rect_;
  std::string laidOut_;
  Setting setting_;
  TextLayout layout_;
  bool checked_ = false;
};

Text& AddText(Object& parent, std::string name, std::string text, float fontSize, const Place& place = Filling());

}  // namespace vow
