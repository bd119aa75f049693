/*
 * Moves a long content element behind its window by drag, glide or request. The content's local
 * position is the only record of how far it has travelled, and every move goes through SetTravel,
 * which stops it at the ends. Each update compares the travel with that of the frame before to
 * follow a drag's speed, and that speed carries the glide after release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace vow {
namespace {

constexpr float kGlideKept = 0.95f;    ///< Of the speed, each frame.
constexpr float kSpeedFollow = 0.35f;  ///< How much of a dragged frame's speed is taken over.
constexpr float kRestSpeed = 20;

}  // namespace

float ScrollView::NormalizedPosition() const {
  // Content that fits has no range to divide by and counts as at its start, which reads as 1 when
  // vertical.
  const float share = Range() > 0 ? Clamp01(Travel() / Range()) : 0;
  return axis == ScrollAxis::Vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
  speed_ = 0;
  SetTravel((axis == ScrollAxis::Vertical ? 1 - position : position) * Range());
}

void ScrollView::Reveal(const Object& element) {
  const Vec2 middle = GetObject().Get<UiRect>().Bounds().Centre();
  speed_ = 0;
  SetTravel(Travel() + Along(middle - Vec2(GetObject().ToLocal(element.Position()))));
}

void ScrollView::OnUpdate() {
  if (dragging_) {
    // From rest, a frame dragged at 1000 units per second gives 350. A finger that holds still
    // lets the speed fade, so that letting go then hardly glides.
    speed_ = Lerp(speed_, (Travel() - lastTravel_) / kFrameSeconds, kSpeedFollow);
  } else if (speed_ != 0) {
    SetTravel(Travel() + speed_ * kFrameSeconds);
    speed_ *= kGlideKept;
    // An unchanged travel means that the content has reached an end. A new press also stops the
    // glide.
    if (std::abs(speed_) < kRestSpeed || Travel() == lastTravel_ || Pointer().down) speed_ = 0;
  }
  lastTravel_ = Travel();
}

void ScrollView::DragBegan(Vec2 point) {
  dragging_ = true;
  speed_ = 0;
  grip_ = Along(ScreenToElement(GetObject(), point).value_or(Vec2(0)));
}

void ScrollView::Dragged(Vec2 point) {
  const std::optional<Vec2> local = ScreenToElement(GetObject(), point);
  if (!local) return;
  SetTravel(Travel() + Along(*local) - grip_);
  // Taken over even when the content was stopped at an end, so that it follows at once when the
  // finger turns back.
  grip_ = Along(*local);
}

float ScrollView::Range() const {
  const Vec2 excess = content->Size() - GetObject().Get<UiRect>().Size();
  return std::max(0.f, axis == ScrollAxis::Vertical ? excess.y : excess.x);
}

float ScrollView::Travel() const { return Along(content->GetObject().LocalPosition()); }

void ScrollView::SetTravel(float travel) {
  travel = std::clamp(travel, 0.f, Range());
  // Growing travel moves vertical content up but horizontal content left, hence the minus.
  content->GetObject().SetLocalPosition(axis == ScrollAxis::Vertical ? Vec3(0, travel, 0) : Vec3(-travel, 0, 0));
}

ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, ScrollAxis axis, float length) {
  Object& window = AddElement(parent, std::move(name), place);
  window.Add<UiClip>();
  const Vec2 along = axis == ScrollAxis::Vertical ? Vec2(0, 1) : Vec2(1, 0);
  const Vec2 start = axis == ScrollAxis::Vertical ? anchor::kTop : anchor::kLeft;
  auto& view = window.Add<ScrollView>();
  view.axis = axis;
  view.content =
      AddElement(window, "content", {.anchor = start, .size = along * length, .stretch = 1.f - along, .pivot = start})
          .Get<UiRect>();
  return view;
}

}  // namespace vow
