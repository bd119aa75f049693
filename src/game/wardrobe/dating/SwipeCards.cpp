/*
 * Turns a drag or a button press on a card into a single like or pass, saves it under the person's
 * keys and flies the card away. The drag handlers share dragging_ and the start point, and both
 * kinds of input meet in Choose, where decided_ lets the first decision through and turns later
 * ones away. The flight is a coroutine that ends in a date for a like and in a hidden parent for a
 * pass. The pile relinks its remaining cards when it is enabled, and ChooseEnd reads those links
 * to tell whether its card is the last.
 */
#include "game/wardrobe/dating/SwipeCards.h"

#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiTweens.h"
#include "game/wardrobe/dating/DateCloset.h"
#include "game/wardrobe/dating/DatingKeys.h"
#include "game/wardrobe/dating/MatchList.h"

namespace vow {
namespace {

using namespace dating;

constexpr float kIconFade = 0.25f;
constexpr float kFlyMove = 0.75f, kFlyTurn = 0.35f, kFlyWait = 0.8f;

// Exactly 1 counts as set, so the 0 that a pass stores reads the same as no like.
bool IsSet(const std::string& key) { return Prefs().GetInt(key) == 1; }
bool IsSet(const char* key) { return Prefs().GetInt(key) == 1; }

}  // namespace

void Tinder_Card::OnCreate() {
  auto& control = GetObject().Get<Control>();
  control.onDragBegin.Add(*this, &Tinder_Card::OnBeginDrag);
  control.onDrag.Add(*this, &Tinder_Card::OnDragTo);
  control.onDragEnd.Add(*this, &Tinder_Card::OnEndDrag);
}

void Tinder_Card::OnEnable() {
  matchedPerson = thePerson->Get<Tinder_MatchedListElementController>();
  source = GetObject().TryGet<AudioSource>();
  if (!isLast) SwitchView();
}

// Leaves the view alone and returns false until one of the two flags is set. After that exactly
// one of matchList and rematchPanel is active, by kAllMatchDoneKey.
bool Tinder_Card::SwitchView() const {
  if (!IsSet(kFirstMatchDoneKey) && !IsSet(kDateEndKey)) return false;
  firstMatches->Hide();
  matchList->SetActive(!IsSet(kAllMatchDoneKey));
  rematchPanel->SetActive(IsSet(kAllMatchDoneKey));
  return true;
}

void Tinder_Card::OnStart() {
  originalPosition = Vec2(GetObject().LocalPosition());
  originalRotation = GetObject().LocalRotation();
}

void Tinder_Card::OnBeginDrag(Vec2 pointer) {
  if (decided_.Taken()) return;
  dragging_ = true;
  dragStartPosition = pointer;
}

void Tinder_Card::OnDragTo(Vec2 pointer) {
  if (decided_.Taken() || !dragging_) return;
  const float dx = pointer.x - dragStartPosition.x;
  // The offset is added to the rest position, not to the current one, so a card caught while it
  // glides back continues from rest. Vertical movement of the pointer is ignored.
  GetObject().SetLocalPosition({originalPosition.x + dx, originalPosition.y, 0});
  // At least 1, so that a threshold of 0 can't divide by zero.
  const float threshold = std::max(swipeDistanceThreshold, 1.f);
  // With a threshold of 100 and a maximum of 10, dx = 50 tilts by -5 degrees, and dx = 250 is
  // clamped to -10.
  const float tilt = -maxRotationAngle * std::clamp(dx / threshold, -1.f, 1.f);
  GetObject().SetLocalRotation(originalRotation * FromEuler({0, 0, tilt}));
  FadeIcons(dx > swipeDistanceThreshold ? 1 : 0, dx < -swipeDistanceThreshold ? 1 : 0);
}

void Tinder_Card::OnEndDrag(Vec2 pointer) {
  // Ignores an end without a begin. The flag must be cleared before the glide starts, because the
  // glide's loop stops while dragging_ is set.
  if (decided_.Taken() || !std::exchange(dragging_, false)) return;
  const float dx = pointer.x - dragStartPosition.x;
  if (dx > swipeDistanceThreshold) {
    Choose(true);
  } else if (dx < -swipeDistanceThreshold) {
    Choose(false);
  } else {
    StartRoutine(ReturnToOriginalPosition());
  }
  FadeIcons(0, 0);
}

void Tinder_Card::LikeBTN() { Choose(true); }
void Tinder_Card::DislikeBTN() { Choose(false); }

void Tinder_Card::Choose(bool like) {
  // Once this is taken the drag handlers return early too, so a button pressed in mid-drag also
  // ends the drag's hold on the card.
  if (!decided_.Take()) return;
  Prefs().SetInt(PersonKey(kMatchedKey, index), like ? 1 : 0);
  StartRoutine(ChooseEnd(like));
}

void Tinder_Card::FadeIcons(float like, float dislike) const {
  tween::Fade(*likeIcon, like, kIconFade);
  tween::Fade(*dislikeIcon, dislike, kIconFade);
}

Routine Tinder_Card::ChooseEnd(bool like) {
  if (source) source->Play();
  if (auto* buzz = GetObject().TryGet<HapticSource>()) buzz->Play();
  // No next card means the last of the pile; the links are set in Tinder_CardStack::OnEnable.
  const bool last = !nextOne;
  const Object& way = like ? *likeTransform : *dislikeTransform;
  tween::LocalMove(GetObject(), way.LocalPosition(), kFlyMove);
  tween::LocalRotate(GetObject(), way.LocalEuler(), kFlyTurn);
  // Waits 0.05 s longer than the move takes, so the card has arrived before it is hidden or the
  // date opens.
  co_await Seconds(kFlyWait);
  if (like) {
    // This is the key by which the pile drops a card. A pass doesn't write it, so the pile shows
    // that card's parent again when it is next enabled.
    Prefs().SetInt(PersonKey(kChosenKey, index), 1);
    GoDate();
  } else {
    if (last) rematchPanel->Show();
  }
  if (last) {
    // Both flags together make SwitchView open the rematch panel, also when the last card was
    // liked and the panel wasn't shown here.
    Prefs().SetInt(kFirstMatchDoneKey, 1);
    Prefs().SetInt(kAllMatchDoneKey, 1);
  }
  // The date goes on on the person's element, so the card may go.
  if (!like) Holder().Hide();
}

void Tinder_Card::GoDate() {
  Prefs().SetInt(PersonKey(kDatedKey, index), 1);
  StartRoutine(OpenDate(matchedPerson, true));
}

// Covers a share of the remaining distance each frame, so the glide slows towards its end: at
// speed 5 and a frame of 0.02 s the step is 0.1, and 80 units become 72. The clamp keeps a long
// frame from overshooting.
Routine Tinder_Card::ReturnToOriginalPosition() {
  Object& card = GetObject();
  while (!dragging_ && glm::distance(Vec2(card.LocalPosition()), originalPosition) > 0.01f) {
    const float step = std::clamp(Time().delta * returnSpeed, 0.f, 1.f);
    const Vec2 at = Lerp(Vec2(card.LocalPosition()), originalPosition, step);
    card.SetLocalPosition({at.x, at.y, 0});
    card.SetLocalRotation(glm::slerp(card.LocalRotation(), originalRotation, std::clamp(Time().delta * 3, 0.f, 1.f)));
    co_await NextFrame();
  }
  // A new drag has taken the card over, so it must not be snapped back.
  if (dragging_) co_return;
  // The loop ends on distance alone, at 0.01 units, while the rotation eases at its own rate; this
  // sets both exactly.
  card.SetLocalPosition({originalPosition.x, originalPosition.y, 0});
  card.SetLocalRotation(originalRotation);
}

// The pile

void Tinder_CardStack::OnEnable() {
  // The nearest earlier card still in the pile. Liked cards are skipped, so with A, B, C and B
  // liked, A links to C and C back to A.
  Tinder_Card* above = nullptr;
  for (const Ref<Tinder_Card>& card : cards) {
    const bool liked = IsSet(PersonKey(kChosenKey, card->index));
    card->GetObject().Parent()->SetActive(!liked);
    if (liked) continue;
    // Drops a link from an earlier pass through here, so that the last remaining card really has
    // no next one.
    card->nextOne = {};
    card->backOne = above ? Ref<Object>(above->GetObject()) : Ref<Object>();
    if (above) above->nextOne = card->GetObject();
    above = card.Get();
  }
  if (above || cards.empty()) return;
  // Called directly, so the card's isLast doesn't hold it back. The match list below is the
  // fallback when neither flag is set.
  if (cards.front()->SwitchView()) return;
  GetObject().Hide();
  matchList->Show();
}

// Wiring

void Tinder_Card::CheckWiring(Wiring& wiring) const {
  wiring.Need(likeIcon, "likeIcon");
  wiring.Need(dislikeIcon, "dislikeIcon");
  wiring.Need(thePerson, "thePerson");
  wiring.Need(firstMatches, "firstMatches");
  wiring.Need(matchList, "matchList");
  wiring.Need(rematchPanel, "rematchPanel");
  wiring.Need(likeTransform, "likeTransform");
  wiring.Need(dislikeTransform, "dislikeTransform");
  wiring.Holds(GetObject().TryGet<Control>() != nullptr, "the card takes drags");
  wiring.Holds(thePerson && thePerson->TryGet<Tinder_MatchedListElementController>(), "the person has an element");
}

void Tinder_CardStack::CheckWiring(Wiring& wiring) const {
  wiring.Need(matchList, "matchList");
  wiring.Need(rematchPanel, "rematchPanel");
  wiring.Holds(!cards.empty(), "a pile of cards");
}

}  // namespace vow
