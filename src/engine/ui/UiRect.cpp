/*
 * Derives each element's size and anchor point from its parent's rectangle. Arrange runs from
 * parent to child, because a child reads its parent's finished bounds.
 */
#include "engine/ui/UiRect.h"

namespace vow {

Place UiRect::GetPlace() const {
  Place place = place_;
  // The object may have been moved since SetPlace, so its own position counts.
  place.at = GetObject().LocalPosition();
  return place;
}

void UiRect::SetPlace(const Place& place) {
  place_ = place;
  GetObject().SetLocalPosition(Vec3(place.at, 0));
  Arrange();
}

void UiRect::SetSize(Vec2 size) {
  place_.size = size;
  Arrange();
}

void UiRect::Arrange() {
  Object& object = GetObject();
  const UiRect* parent = object.Parent() ? object.Parent()->TryGet<UiRect>() : nullptr;
  const Rect around = parent ? parent->Bounds() : Rect{};
  // Filling with a margin of 10 in a parent 200 wide gives -20 + 200 = 180.
  size_ = place_.size + place_.stretch * around.Size();
  object.SetLocalOrigin(Vec3(around.min + place_.anchor * around.Size(), 0));
  for (const Object* child : object.Children()) {
    if (auto* rect = child->TryGet<UiRect>()) rect->Arrange();
  }
}

Object& AddElement(Object& parent, std::string name, const Place& place) {
  Object& element = parent.AddChild(std::move(name));
  element.Add<UiRect>().SetPlace(place);
  return element;
}

}  // namespace vow
