/*
 * Builds the parts of a list row as children of the row object. Heading and note share one column
 * and differ only in height, and a picture may start empty and get its portrait later.
 */
#include "content/screens/menus/MenuRows.h"

#include "content/kit/figure/Portraits.h"
#include "content/kit/staging/Cues.h"

namespace vow::row {

Image& AddPicture(Object& row, const Hue& hue, Picture picture) {
  Object& frame =
      AddImage(row, "frame", style::Chip(hue, 36), {.anchor = anchor::kLeft, .at = {110, 0}, .size = Vec2(176)})
          .GetObject();
  const float margin = picture.coats.empty() ? 4 : 24;
  return AddImage(frame, "picture", std::move(picture), Filling(Vec2(margin)));
}

void ShowPortraitIn(Image& image, Person (*person)(), const char* gesture) {
  // The person is made only when the image's object starts. Until then the callback holds a
  // reference to the image and the bare gesture pointer, so both must live that long.
  WhenStarted(image.GetObject(), [&image, person, gesture] {
    image.picture = PortraitOf(TheEngine().ActiveScene().Root(), person(), Framing::Bust, gesture);
  });
}

Text& AddHeading(Object& row, std::string text, float y) {
  Text& heading = AddLabel(row, std::move(text), Middle(y, 66), 50);
  heading.align = anchor::kLeft;
  heading.thickness = 0.04f;
  return heading;
}

Text& AddNote(Object& row, std::string text) {
  Text& note = AddLabel(row, std::move(text), Middle(-36, 96), 36, hue::kGrey.outline);
  note.align = anchor::kTopLeft;
  return note;
}

}  // namespace vow::row
