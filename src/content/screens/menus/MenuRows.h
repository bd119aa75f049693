#pragma once

#include "content/kit/figure/Person.h"
#include "content/kit/widgets/Widgets.h"

// The parts of a row in a menu's list: a picture on the left, a heading over a note, and a button on the right.
namespace vow::row {

inline constexpr float kWidth = 880;
inline constexpr Place kButton{.anchor = anchor::kRight, .at = {-145, 0}, .size = {240, 112}};

/// A place in the middle column, `y` above the row's middle.
inline Place Middle(float y, float height) { return {.anchor = anchor::kLeft, .at = {410, y}, .size = {380, height}}; }

/// A rounded frame with a picture in it, which is returned.
Image& AddPicture(Object& row, const Hue& hue, Picture picture = {});
/// Gives `image` the person's portrait when it is first shown.
void ShowPortraitIn(Image& image, Person (*person)(), const char* gesture = "Stand");
Text& AddHeading(Object& row, std::string text, float y = 44);
Text& AddNote(Object& row, std::string text);

}  // namespace vow::row
