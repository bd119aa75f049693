/*
 * Finds the element under the pointer and turns the pointer's state into presses, drags and clicks
 * on controls. Once a frame, Step searches the canvases from the topmost down, then passes the
 * result to Press, Drag and Release. These share three references: the control touched, the one
 * pressed and the one dragged. EndPress clears all three, however the press ends. The free
 * functions below do the geometry, with rays that serve screen and world canvases alike.
 */
#include "engine/ui/UiSystem.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace vow {
namespace {

/// How far a finger may wander and still be tapping.
constexpr float kDragThreshold = 18;

bool IsInWorld(const Object& element) {
  const Canvas* canvas = element.FindInParents<Canvas>();
  return canvas && canvas->space == Canvas::Space::World;
}

/// The pointer's line of sight to the canvas that `element` is on.
std::optional<Ray> SightLine(const Object& element, Vec2 point) {
  if (!IsInWorld(element)) return Ray{.origin = Vec3(point, -1e3f)};
  const Camera* camera = Camera::TryMain();
  return camera ? std::optional(camera->ScreenRay(point)) : std::nullopt;
}

/// Where a ray meets the element's plane, in its own space.
std::optional<Vec2> Meet(const Object& element, const Ray& ray) {
  const Mat4& world = element.WorldMatrix();
  // Solves for the point where the ray crosses the plane: x and y are the element's own
  // coordinates, and z is how far along the ray it lies. A determinant of zero means that the ray
  // runs parallel to the plane or that the element is scaled flat. A negative z lies behind the
  // ray's start and is no hit.
  const glm::mat3 axes{Vec3(world[0]), Vec3(world[1]), -ray.direction};
  if (glm::determinant(axes) == 0) return std::nullopt;
  const Vec3 met = glm::inverse(axes) * (ray.origin - Vec3(world[3]));
  return met.z >= 0 ? std::optional(Vec2(met)) : std::nullopt;
}

bool Covers(const Object& element, const Ray& ray) {
  const UiRect* rect = element.TryGet<UiRect>();
  const std::optional<Vec2> local = rect ? Meet(element, ray) : std::nullopt;
  return local && rect->Bounds().Contains(*local);
}

bool Blocks(const Object& element) {
  const Control* control = element.TryGet<Control>();
  const Graphic* graphic = element.TryGet<Graphic>();
  return (control && control->IsEnabled()) || (graphic && graphic->IsEnabled() && graphic->blocksPointer);
}

Object* TopmostIn(Object& element, const Ray& ray) {
  if (!element.IsActive()) return nullptr;
  // Such a group lets the pointer through to what is behind, along with everything inside it.
  if (const UiGroup* group = element.TryGet<UiGroup>(); group && !group->blocksPointer) return nullptr;
  if (element.TryGet<UiClip>() && !Covers(element, ray)) return nullptr;
  // Children are painted in order after their parent, so the search runs backwards and comes to
  // the element itself last.
  for (auto child = element.Children().rbegin(); child != element.Children().rend(); ++child) {
    if (Object* found = TopmostIn(**child, ray)) return found;
  }
  return Blocks(element) && Covers(element, ray) ? &element : nullptr;
}

/// Sorts as a walk of the scene and then of the persistent objects would meet them.
std::vector<std::ptrdiff_t> HierarchyOrder(const Object& object) {
  const auto indexIn = [&](const Object& parent) {
    return std::find(parent.Children().begin(), parent.Children().end(), &object) - parent.Children().begin();
  };
  // The list that does not hold the object gives its own length as the index. With three objects
  // at the top of the scene, the second one starts with 1 and any persistent one with 3, so the
  // persistent ones sort last.
  if (!object.Parent())
    return {indexIn(TheEngine().ActiveScene().Root()), indexIn(TheEngine().PersistentScene().Root())};
  std::vector<std::ptrdiff_t> order = HierarchyOrder(*object.Parent());
  order.push_back(indexIn(*object.Parent()));
  return order;
}

/// The screen box around an element's rectangle; an empty one when it reaches behind the camera.
Rect ScreenBox(const Object& element, const Rect& bounds) {
  const bool inWorld = IsInWorld(element);
  const Camera* camera = Camera::TryMain();
  if (inWorld && !camera) return {};
  // Starts inside out, so that the first corner sets both ends.
  Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    Vec3 point = element.ToWorld(Vec3(bounds.min + corner * bounds.Size(), 0));
    if (inWorld) point = camera->WorldToScreen(point);
    if (inWorld && point.z <= 0) return {};
    box = {glm::min(box.min, Vec2(point)), glm::max(box.max, Vec2(point))};
  }
  return box;
}

Control* ControlOf(const Object* element) { return element ? element->FindInParents<Control>() : nullptr; }

}  // namespace

UiSystem::UiSystem() : screenSize_(ScreenSize()) {
  TheInput();
  TheEngine().AddStep(Phase::Ui, [this] { Step(); });
}

void UiSystem::Register(Canvas& canvas) {
  std::erase_if(canvases_, std::logical_not());
  canvases_.emplace_back(canvas);
}

void UiSystem::Register(UiInputSwitch& inputSwitch) {
  std::erase_if(switches_, std::logical_not());
  switches_.emplace_back(inputSwitch);
}

bool UiSystem::TakesInput() const {
  // One switch that is not live is enough to stop input; those that are gone do not count.
  return std::none_of(switches_.begin(), switches_.end(), [](const auto& link) { return link && !link->IsLive(); });
}

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<Canvas*> live;
  for (const Ref<Canvas>& canvas : canvases_) {
    if (canvas && canvas->IsLive()) live.push_back(canvas.Get());
  }
  const Camera* camera = Camera::TryMain();
  const Vec3 eye = camera ? camera->GetObject().Position() : Vec3(0);
  const auto rank = [&](const Canvas* canvas) {
    const bool onScreen = canvas->space == Canvas::Space::Screen;
    // Lower ranks are painted first: world canvases before screen ones, then by sort order, then
    // the farther before the nearer, as -10 is less than -4. Equal ranks fall back to the
    // hierarchy, which keeps the order steady.
    return std::tuple(onScreen, canvas->sortOrder, onScreen ? 0 : -glm::distance(eye, canvas->GetObject().Position()));
  };
  std::sort(live.begin(), live.end(), [&](const Canvas* a, const Canvas* b) {
    return rank(a) != rank(b) ? rank(a) < rank(b) : HierarchyOrder(a->GetObject()) < HierarchyOrder(b->GetObject());
  });
  return live;
}

Object* UiSystem::ElementAt(Vec2 point) const {
  const std::vector<Canvas*> canvases = Canvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    Object& root = (*canvas)->GetObject();
    const std::optional<Ray> ray = SightLine(root, point);
    if (Object* found = ray ? TopmostIn(root, *ray) : nullptr) return found;
  }
  return nullptr;
}

Control* UiSystem::ControlAt(Vec2 point) const { return ControlOf(ElementAt(point)); }

void UiSystem::Step() {
  FitScreen();
  PointerState& pointer = TheInput().pointer;
  // Kept as a Ref because listeners run by Press or Drag may destroy the element before Release
  // needs it.
  const Ref<Object> element = pointer.held || pointer.up ? ElementAt(pointer.position) : nullptr;
  pointer.overUi = bool(element);
  // Decided only when the pointer goes down, so the claim holds if the pointer later slides off
  // the element. While game time stands still, every press is claimed.
  if (pointer.down) pointer.claimed = element || Time().delta == 0;
  if (!TakesInput()) {
    // Lets go of a press already under way, without a click.
    EndPress();
    return;
  }
  // Press comes before Release, so a tap that goes down and up within one frame still clicks.
  if (pointer.down) Press(element.Get(), pointer.position);
  if (pointer.delta != Vec2(0)) Drag(pointer.position);
  if (pointer.up) Release(ControlOf(element.Get()));
}

void UiSystem::FitScreen() {
  if (std::exchange(screenSize_, ScreenSize()) == ScreenSize()) return;
  for (const Ref<Canvas>& canvas : canvases_) {
    if (canvas) canvas->FitScreen();
  }
}

void UiSystem::Press(Object* element, Vec2 point) {
  pressPoint_ = point;
  // Kept even when the control is not usable, because a drag that starts on it may still go to a
  // control above it.
  touched_ = ControlOf(element);
  if (!touched_ || !touched_->IsUsable()) return;
  Control& control = *touched_;
  pressed_ = control;
  control.pressed_ = true;
  Guarded(&control, [&] { control.Pressed(point); });
  control.onPress();
}

void UiSystem::Drag(Vec2 point) {
  if (touched_ && glm::distance(point, pressPoint_) > kDragThreshold) BeginDrag();
  if (!dragged_ || !dragged_->IsUsable()) return;
  Control& control = *dragged_;
  Guarded(&control, [&] { control.Dragged(point); });
  control.onDrag(point);
}

void UiSystem::BeginDrag() {
  // Emptied here, so one press looks for a control to drag only once. If none takes drags, the
  // press goes on and can still end as a click.
  Control* control = std::exchange(touched_, nullptr).Get();
  while (control && !(control->IsUsable() && control->TakesDrags())) control = ControlOf(control->GetObject().Parent());
  if (!control) return;
  // When a control further up takes the drag, the pressed one is released first. This must come
  // before dragged_ is set, since EndPress clears that too.
  if (control != pressed_.Get()) EndPress();
  dragged_ = control;
  Guarded(control, [&] { control->DragBegan(pressPoint_); });
  control->onDragBegin(pressPoint_);
}

void UiSystem::Release(Control* under) {
  // Worked out before EndPress clears what it depends on. A click needs the pointer to come up
  // over the control it went down on, with no drag begun.
  const bool clicked = under && under == pressed_.Get() && !dragged_ && under->IsUsable();
  EndPress();
  if (clicked) Guarded(under, [&] { under->Clicked(); });
}

void UiSystem::EndPress() {
  touched_ = nullptr;
  // Each reference is emptied before its listeners run, so a listener that ends the press again
  // finds nothing left to end.
  if (Control* control = std::exchange(pressed_, nullptr).Get()) {
    control->pressed_ = false;
    control->onRelease();
  }
  if (Control* control = std::exchange(dragged_, nullptr).Get()) {
    control->DragEnded();
    // DragEnded may have switched the control off, and then the listeners are not told.
    if (control->IsLive()) control->onDragEnd(Pointer().position);
  }
}

std::optional<Vec2> ScreenToElement(const Object& element, Vec2 point) {
  const std::optional<Ray> ray = SightLine(element, point);
  return ray ? Meet(element, *ray) : std::nullopt;
}

std::optional<Rect> VisibleRect(const Object& element) {
  const UiRect* rect = element.TryGet<UiRect>();
  if (!rect || !element.IsActive()) return std::nullopt;
  Rect box = Intersection(ScreenBox(element, rect->Bounds()), {{0, 0}, ScreenSize()});
  for (const Object* above = element.Parent(); above; above = above->Parent()) {
    // Each clipping element above cuts the box further, so what is left is the part that can show.
    if (above->TryGet<UiClip>()) box = Intersection(box, ScreenBox(*above, above->Get<UiRect>().Bounds()));
  }
  // The strict comparison also rules out boxes that only touch along an edge.
  return box.min.x < box.max.x && box.min.y < box.max.y ? std::optional(box) : std::nullopt;
}

}  // namespace vow
