/*
 * Finds objects by path or by text, works out the screen point where one shows, and tells what
 * would stop a touch at that point. PlaceOf is the base of the rest: Obstacle starts from its
 * point and then asks the UI or a ray into the world, while Texts and Touchables filter whole
 * collections through these checks. Nothing is kept between calls, so an answer holds for the
 * scene as it is at that moment.
 */
#include "player/Sight.h"

#include "engine/input/Screen.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace vow::sight {
namespace {

constexpr float kSmallestSeen = 8;  ///< Screen units.
constexpr float kFaintestSeen = 0.05f;

// Eats `names` from its end while climbing, and skips ancestors that do not match, so a path may
// leave levels out. For "menu/close" the object's own name is gone already and "menu" may be any
// ancestor.
bool HasAncestors(const Object& object, std::string_view names) {
  for (const Object* above = object.Parent(); above && !names.empty(); above = above->Parent()) {
    const std::size_t slash = names.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole of `names` is compared; a match then
    // leaves it empty, which ends the climb.
    if (above->name == names.substr(slash + 1)) names = names.substr(0, slash == names.npos ? 0 : slash);
  }
  return names.empty();
}

// Alphas multiply up the tree: a group at 0.5 inside another at 0.5 gives 0.25.
float Opacity(const Object& element) {
  const auto* group = element.TryGet<UiGroup>();
  return (group ? group->alpha : 1) * (element.Parent() ? Opacity(*element.Parent()) : 1);
}

std::vector<Text*> ShowingTexts() {
  std::vector<Text*> texts;
  for (Canvas* canvas : TheUi().Canvases()) {
    for (Text* text : canvas->GetObject().FindAllInChildren<Text>()) {
      if (text->IsLive() && !text->text.empty() && text->color.a > kFaintestSeen && PlaceOf(text->GetObject())) {
        texts.push_back(text);
      }
    }
  }
  return texts;
}

// An element with no control above or below it is blocked only by something unrelated on top. With
// a control, that very control must be the one at the place, and must be usable.
std::string UiObstacle(const Object& element, Vec2 place) {
  const Control* wanted = element.FindInParents<Control>();
  if (!wanted) wanted = element.FindInChildren<Control>();
  const Object* top = TheUi().ElementAt(place);
  if (!wanted) return !top || top->IsUnder(element) || element.IsUnder(*top) ? "" : "covered by " + top->Path();
  if (TheUi().ControlAt(place) != wanted) return top ? "covered by " + top->Path() : "not taking touches";
  return wanted->IsUsable() && TheUi().TakesInput() ? "" : "switched off";
}

// Any UI element at the place wins over the world. An object without a collider has nothing for
// the ray to hit, so it passes here.
std::string WorldObstacle(const Object& object, Vec2 place) {
  if (const Object* top = TheUi().ElementAt(place)) return "covered by " + top->Path();
  if (!object.FindInChildren<Collider>()) return "";
  const std::optional<RayHit> hit = Raycast(Camera::Main().ScreenRay(place));
  if (!hit) return "not taking touches";
  return hit->object->IsUnder(object) ? "" : "behind " + hit->object->Path();
}

}  // namespace

std::vector<Object*> Named(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  std::vector<Object*> found = FindAllNamed(name.substr(slash + 1));
  if (slash != name.npos) {
    std::erase_if(found, [&](const Object* object) { return !HasAncestors(*object, name.substr(0, slash)); });
  }
  if (!found.empty()) return found;
  // Compares the full `name`, slash included, so "1/2" can still find a text that reads 1/2.
  for (Text* text : FindAll<Text>()) {
    if (text->text == name) found.push_back(&text->GetObject());
  }
  return found;
}

std::optional<Vec2> PlaceOf(const Object& object) {
  if (!object.IsActive()) return std::nullopt;
  if (object.TryGet<UiRect>()) {
    const std::optional<Rect> rect = VisibleRect(object);
    // The shorter side decides: a strip of 100 by 6 counts as unseen.
    if (!rect || std::min(rect->Size().x, rect->Size().y) < kSmallestSeen || Opacity(object) < kFaintestSeen) {
      return std::nullopt;
    }
    return rect->Centre();
  }
  const Camera* camera = Camera::TryMain();
  if (!camera) return std::nullopt;
  if (const auto* renderer = object.TryGet<MeshRenderer>(); renderer && !renderer->IsEnabled()) return std::nullopt;
  const auto* collider = object.TryGet<Collider>();
  const Vec3 place = camera->WorldToScreen(collider ? collider->WorldCentre() : object.Position());
  // The depth test is needed as well as the rectangle, since a point behind the camera can still
  // project inside the screen.
  if (place.z <= camera->nearPlane || !Rect{{}, ScreenSize()}.Contains(Vec2(place))) return std::nullopt;
  return Vec2(place);
}

std::string Obstacle(const Object& object) {
  const std::optional<Vec2> place = PlaceOf(object);
  if (!place) return "out of sight";
  return object.TryGet<UiRect>() ? UiObstacle(object, *place) : WorldObstacle(object, *place);
}

std::vector<std::string> Texts() {
  std::vector<std::string> lines;
  for (const Text* text : ShowingTexts()) lines.push_back(text->text);
  return lines;
}

std::vector<Object*> Touchables() {
  std::vector<Object*> all;
  for (const Control* control : FindAll<Control>()) all.push_back(&control->GetObject());
  for (const Collider* collider : FindAll<Collider>()) all.push_back(&collider->GetObject());
  std::erase_if(all, [](const Object* object) { return !Obstacle(*object).empty(); });
  return all;
}

}  // namespace vow::sight
