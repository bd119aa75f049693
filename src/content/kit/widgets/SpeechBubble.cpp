/*
 * Puts speech bubbles on the screen and keeps them beside their speakers. AddBubble builds a
 * hidden tree of objects whose root holds the working component. Being shown measures the heads
 * once; after that, late updates refit the body if its text has changed, gather obstacles, pick a
 * spot, ease toward it and aim the tail. Bubbles know of one another through one shared list,
 * entered on showing and left on hiding, and its order settles which bubble makes way.
 */
#include "content/kit/widgets/SpeechBubble.h"

#include "content/kit/figure/Figure.h"
#include "content/kit/widgets/BlotSilhouette.h"
#include "content/kit/widgets/BubblePlacing.h"
#include "content/kit/widgets/Labels.h"
#include "content/kit/widgets/Motions.h"
#include "content/kit/widgets/Screens.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace vow {
namespace {

constexpr float kFontSize = 48;
constexpr float kWidestText = 720;
constexpr Vec2 kPadding{44, 28};
constexpr float kCornerRadius = 57;
constexpr float kBorder = 8;
constexpr float kSideMargin = 28;
constexpr float kTagHeight = 52;
constexpr float kHairReach = 1.25f;    ///< In head radii.
constexpr float kLongestTail = 2.6f;   ///< Times its usual length.
constexpr float kFollowShare = 0.16f;  ///< Of the way to its spot, each frame.

/// The elements that bubbles keep off, bubbles among them, in the order in which they were shown.
class TakenSpace : public System {
 public:
  std::vector<Ref<Object>> elements;
};

// Joins at the end on each showing, so an element that is hidden and shown again moves behind the
// others. Survey relies on that order.
class SpaceTaker : public Component {
  void OnEnable() override { TheEngine().Get<TakenSpace>().elements.emplace_back(GetObject()); }
  void OnDisable() override { std::erase(TheEngine().Get<TakenSpace>().elements, Ref(GetObject())); }
};

/// A head, and how far its hair and hat stand above its middle, in head radii.
struct Head {
  Ref<Object> object;
  float crown = kHairReach;
};

/// Goes by what has been drawn, so that nothing is meshed for it.
Head Measured(Ref<Object> object) {
  Head head{object};
  if (!object || !object->TryGet<Face>()) return head;
  for (const MeshRenderer* part : object->FindAllInChildren<MeshRenderer>()) {
    const float top = part->mesh ? part->mesh.KnownTop() : 0;
    // The two scales turn a top in the part's own units into head radii: a top of 1.5 at scale 1.2
    // on a head of scale 1 gives 1.8. A part without a mesh gives 0 and changes nothing.
    head.crown = std::max(head.crown, top * part->GetObject().Scale().y / object->Scale().y);
  }
  return head;
}

/// The screen box of a head; nothing when it is hidden or behind the camera.
std::optional<Rect> HeadBox(const Head& measured, float radius) {
  const Object* head = measured.object.Get();
  const std::optional<Vec2> centre = head && head->IsActive() ? ScreenPointOf(*head) : std::nullopt;
  if (!centre) return std::nullopt;
  // A UI head uses `radius` as it is. For one in the world, a second point a radius higher is
  // projected too, and the difference in height is the radius on the screen.
  if (!head->TryGet<UiRect>()) {
    if (head->TryGet<Face>()) radius = head->Scale().y * kHairReach;
    const Camera& camera = Camera::Main();
    radius = camera.WorldToScreen(head->Position() + camera.GetObject().Up() * radius).y - centre->y;
  }
  // The crown raises the top alone: radius 100 and crown 2.5 reach 100 to the sides and below, but
  // 200 above.
  return Rect{*centre - radius, *centre + radius * Vec2(1, measured.crown / kHairReach)};
}

class SpeechBubble : public Component {
 public:
  BubbleSpeaker speaker;
  Ref<UiRect> pop;
  Ref<Object> tail;
  Ref<Object> tag;  ///< Optional.
  Ref<Text> text;

  void FitText() {
    fitted_ = text->text;
    // The 90 is twice the 45 that OnLateUpdate leaves beside the tag, so `aside` there does not
    // fall below 0. Words 300 wide with a tag 250 wide need 388 against 340, and 388 wins.
    const Vec2 least{tag ? tag->Get<UiRect>().Size().x + 90 : 200, kFontSize * kLineHeight + 2 * kPadding.y};
    const Vec2 words = LayOutBalanced(fitted_, Font::Rounded, kFontSize, kWidestText).size;
    GetObject().Get<UiRect>().SetSize(glm::max(words + 2.f * kPadding, least));
  }

 private:
  void OnEnable() override {
    // Marks the bubble as not yet placed, so that OnLateUpdate jumps to the spot instead of easing
    // there.
    spot_ = -1;
    faces_.clear();
    head_ = Measured(speaker.head);
    for (Face* face : FindAll<Face>()) {
      if (&face->GetObject() != speaker.head.Get()) faces_.push_back(Measured(face->GetObject()));
    }
    // Placed at once: shown late in a frame, as a cut scene's line is, it would else be drawn once where it last stood.
    if (Camera::TryMain()) OnLateUpdate();
  }

  void OnLateUpdate() override {
    if (text->text != fitted_) FitText();
    const std::optional<Rect> head = HeadBox(head_, speaker.radius);
    const BubbleSetting setting = Survey(head);
    const bool justShown = spot_ < 0;
    spot_ = BestBubbleSpot(setting, spot_);
    // Covers 16% of what is left per frame, whatever the frame's length: 100 units become 84, then
    // about 71.
    const Vec2 middle = Lerp(Vec2(GetObject().Position()), BubbleSpot(setting, spot_), justShown ? 1 : kFollowShare);
    GetObject().SetPosition(Vec3(middle, 0));

    tail->SetActive(head.has_value());
    const Vec2 root = head ? PointTail({head->min - middle, head->max - middle}, setting.size / 2.f) : Vec2(0);
    // Anchor and pivot share the tail's root, so the pop grows out of it. On a 400 by 200 bubble,
    // a root at (100, -88) gives (0.75, 0.06).
    if (justShown)
      pop->SetPlace({.anchor = root / setting.size + 0.5f, .stretch = {1, 1}, .pivot = root / setting.size + 0.5f});
    if (tag) {
      const float aside = (setting.size.x - tag->Get<UiRect>().Size().x) / 2 - 45;
      tag->SetLocalPosition({root.y > 0 && root.x < 0 ? aside : -aside, kBorder, 0});
    }
  }

  BubbleSetting Survey(const std::optional<Rect>& head) const {
    const Vec2 screen = ScreenSize();
    const Vec2 overhead{screen.x / 2, screen.y};
    BubbleSetting setting{
        .size = GetObject().Get<UiRect>().Size(),
        .room = {{kSideMargin, kButtonBandHeight}, screen - Vec2(kSideMargin, kHudHeight + kTagHeight * 0.75f)},
        .head = head.value_or(Rect{overhead, overhead})};
    if (!head) setting.head.min.y = setting.room.max.y + kBubbleTailLength;
    for (const Head& face : faces_) {
      // The small faces of the crowd behind may be covered.
      const std::optional<Rect> box = HeadBox(face, 0);
      // Beside a speaker's head 200 wide, a face counts when wider than 144. Without a head, the
      // floor of 100 decides.
      if (box && box->Size().x > std::max(0.72f * setting.head.Size().x, 100.f)) setting.obstacles.push_back(*box);
    }
    // Turns true at this bubble's own entry. Bubbles listed earlier are obstacles, while itself
    // and later ones are not, so two bubbles do not keep dodging each other. Other elements count
    // wherever they stand.
    bool shownLater = false;
    for (const Ref<Object>& element : TheEngine().Get<TakenSpace>().elements) {
      shownLater |= element.Get() == &GetObject();
      if (!element || (shownLater && element->TryGet<SpeechBubble>())) continue;
      const Vec2 gap{20, kTagHeight};
      if (const std::optional<Rect> box = VisibleRect(*element))
        setting.obstacles.push_back({box->min - gap, box->max + gap});
    }
    return setting;
  }

  /// Returns where the tail leaves the bubble. That and `head` are measured from the bubble's middle.
  Vec2 PointTail(const Rect& head, Vec2 half) const {
    const Vec2 toHead = head.Centre();
    const float side = toHead.y > half.y ? 1 : -1;
    // Keeps the root off the round corners: a half width of 200 leaves 107 to either side. The
    // floor of 0 keeps the clamp's bounds in order on a narrow bubble.
    const float room = std::max(half.x - kCornerRadius - 36, 0.f);
    const Vec2 root{std::clamp(toHead.x * 0.8f, -room, room), side * (half.y - 12)};
    const Vec2 aim = toHead - root;
    const float lean = std::clamp(glm::degrees(std::atan2(aim.x, std::abs(aim.y))), -32.f, 32.f);
    tail->SetLocalPosition(Vec3(root, 0));
    // The tail's shape points down. Half a turn points it up, and subtracting the lean then keeps
    // it tilted toward the head.
    tail->SetLocalEuler({0, 0, side > 0 ? 180 - lean : lean});
    const float gap = (side > 0 ? head.min.y : -head.max.y) - half.y;
    tail->SetLocalScale({1, std::clamp(gap / kBubbleTailLength, 1.f, kLongestTail), 1});
    return root;
  }

  std::string fitted_;
  int spot_ = -1;
  Head head_;
  std::vector<Head> faces_;
};

Object& ScreenForBubbles(Object& parent) {
  if (parent.FindInParents<Canvas>()) return parent;
  for (Object* child : parent.Children()) {
    const Canvas* canvas = child->TryGet<Canvas>();
    if (canvas && child->name == "bubbles") return *child;
  }
  return AddScreen(parent, "bubbles", UiLayer::Bubbles);
}

Object& AddTag(Object& bubble, const BubbleSpeaker& speaker) {
  constexpr float kNameSize = 36;
  const float width = std::min(LayOutText(speaker.name, Font::Rounded, kNameSize).size.x + 72, 520.f);
  Object& tag = AddImage(bubble, "tag", style::Chip(speaker.hue), AtTop(0, 0, {width, kTagHeight})).GetObject();
  AddLabel(tag, speaker.name, Filling({16, 0}), kNameSize, kWhite);
  return tag;
}

}  // namespace

BubbleSpeaker SpeakerOf(const Figure& figure) {
  const bool woman = figure.person.build == Build::Woman || figure.person.build == Build::Curvy;
  return {.head = figure.head, .name = figure.person.name, .hue = woman ? hue::kPink : hue::kBlue};
}

Object& AddBubble(Object& parent, const BubbleSpeaker& speaker, std::string text) {
  Object& root = AddElement(ScreenForBubbles(parent), "bubble", {});
  // Comes before the component is added, because OnEnable leads to `text`, `tail` and `pop` being
  // used unchecked, and those are set further down.
  root.Hide();
  KeepBubblesOff(root);
  auto& bubble = root.Add<SpeechBubble>();
  bubble.speaker = speaker;
  Object& pop = AddElement(root, "pop");
  pop.Add<PopIn>().from = 0.3f;
  bubble.pop = pop.Get<UiRect>();

  const Color edge = Lerp(speaker.hue.top, speaker.hue.bottom, 0.35f);
  const Silhouette tail = SilhouetteOf([] {
    return Blot::Polygon({{-0.45f, 0.85f}, {0, -0.62f}, {0.45f, 0.85f}}).Grown(0.06f);
  });
  AddImage(pop, "border", style::Card(kCornerRadius, edge));
  bubble.tail = AddImage(pop, "tail", {{.source = Silhouette{tail.distance, 0.125f}, .color = edge}, {.source = tail}},
                         {.size = Vec2(128), .pivot = {0.5f, 0.75f}})
                    .GetObject();
  // Follows the border and the tail so as to cover the tail's base, which starts 12 inside the
  // edge, and to open the outline there.
  AddImage(pop, "paper", style::Flat(kWhite, kCornerRadius), Filling(Vec2(-0.5f)));
  bubble.text = AddLabel(pop, std::move(text), Filling(kPadding), kFontSize);
  if (!speaker.name.empty()) bubble.tag = AddTag(pop, speaker);
  bubble.FitText();
  return root;
}

void KeepBubblesOff(Object& element) { element.Add<SpaceTaker>(); }

}  // namespace vow
