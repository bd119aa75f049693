#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace vow {

/// Places in a parent's rectangle, from 0 to 1 across it.
namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// What two rectangles share. Its size is negative when they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

/// Where an element lies in its parent, in screen units with y up.
struct Place {
  Vec2 anchor = anchor::kCentre;
  Vec2 at{0};  ///< From the anchor to the pivot: the object's local position.
  Vec2 size{0};
  Vec2 stretch{0};               ///< The share of the parent's size that is added to `size`.
  Vec2 pivot = anchor::kCentre;  ///< The point of the element that is placed, and that it turns and grows about.
};

/// The whole parent, less a margin on each side.
inline Place Filling(Vec2 margin = {}) { return {.size = -2.f * margin, .stretch = {1, 1}}; }

/// The rectangle of a UI element. The element is an ordinary object: it is moved, turned and scaled like any other.
class UiRect : public Component {
 public:
  /// Stretch included.
  Vec2 Size() const { return size_; }
  /// In the object's own space.
  Rect Bounds() const { return {-place_.pivot * size_, (1.f - place_.pivot) * size_}; }

  Place GetPlace() const;
  void SetPlace(const Place& place);
  /// Sets the part of the size that does not come from stretching.
  void SetSize(Vec2 size);

 private:
  /// Follows the parent's rectangle, and has the children follow this one.
  void Arrange();

  Place place_;
  Vec2 size_{0};
};

/// Makes an empty element, to hold others or to be given components.
Object& AddElement(Object& parent, std::string name, const Place& place = Filling());

}  // namespace vow
