/*
 * Plays at random until the time is up or something is wrong. Each round of Play acts, waits a
 * random while, then looks: Act picks typing or a touch, and Check compares the view with the last
 * one and throws on a fault. The two share tapped_, which Act fills and Check empties when the
 * view changes, so that a dead end is reported only after everything touchable has been tried.
 */
#include "walkthroughs/Monkey.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/Screen.h"
#include "engine/storage/Preferences.h"
#include "player/Sight.h"

namespace vow {
namespace {

constexpr double kDeadEndSeconds = 60;
// Awkward input on purpose: a lone space, multi-byte letters, an emoji, an overlong name, invalid
// UTF-8, and quotes with a percent sign and a newline.
constexpr std::array kWords{"a", "Zoë", "f", " ", "💍", "a name that is far too long", "\xff\xfe", "%s'\"\n", "名前"};

}  // namespace

Monkey::Monkey(Player& player, std::uint64_t seed)
    : player_(player),
      random_(seed),
      lowestMoney_(std::min(0, Prefs().GetInt("PlayerMoney"))),
      lowestTickets_(std::min(0, Prefs().GetInt("Ticket"))) {
  player.touching.Add(*this, [this] { ++touches_; });
}

void Monkey::Play(float minutes) {
  // Both clocks start here, so that time before the run counts neither towards a scene nor towards
  // a dead end.
  viewSince_ = lastLook_ = Time().realNow;
  for (const double end = Time().realNow + minutes * 60; Time().realNow < end;) {
    Act();
    player_.Wait(random_.Chance(0.1f) ? random_.Range(1.f, 6.f) : random_.Range(0.f, 0.5f));
    Check();
  }
}

void Monkey::Act() {
  // While a field takes typing, 42% of the actions type a word and 18% press a key. The other 40%
  // touch the screen as usual, so the monkey can also leave the field.
  if (TheInput().typing && random_.Chance(0.6f)) {
    if (random_.Chance(0.7f)) return player_.Type(kWords[random_.Range(0, int(kWords.size()))]);
    return player_.PressKey(random_.Chance(0.7f) ? Key::Backspace : Key::Enter);
  }
  std::string aimedAt;
  const Vec2 place = random_.Chance(0.5f) ? Target(aimedAt) : Anywhere();
  const float kind = random_.Value();
  // Below 0.7 lie the single taps (55%) and double taps (15%). Drags and holds do not count as
  // trying a thing, and a place from Anywhere has no name to record.
  if (kind < 0.7f && !aimedAt.empty()) tapped_.insert(aimedAt);
  if (kind < 0.55f) {
    player_.TapAt(place);
  } else if (kind < 0.7f) {
    player_.TapAt(place);
    player_.TapAt(place);
  } else if (kind < 0.9f) {
    const std::vector<Vec2> points{place, Anywhere(), Anywhere()};
    player_.Drag(points, random_.Range(0.1f, 1.2f));
  } else {
    player_.Hold(place, random_.Range(0.3f, 3.f));
  }
}

Vec2 Monkey::Anywhere() { return Vec2{random_.Value(), random_.Value()} * ScreenSize(); }

Vec2 Monkey::Target(std::string& name) {
  const std::vector<Object*> all = sight::Touchables();
  if (all.empty()) return Anywhere();
  const Object& target = *all[random_.Range(0, int(all.size()))];
  name = target.name;
  return *sight::PlaceOf(target);
}

bool Monkey::TappedAll() const {
  const auto touchables = sight::Touchables();
  // True for an empty list as well, so a still view with nothing to touch also becomes a dead end.
  return std::all_of(touchables.begin(), touchables.end(),
                     [this](const Object* touchable) { return tapped_.contains(touchable->name); });
}

bool Monkey::EndedTwice() {
  int shown = 0;
  for (const char* panel : {"win panel/backdrop", "fail panel/backdrop"}) {
    for (const Object* found : sight::Named(panel)) shown += sight::PlaceOf(*found).has_value();
  }
  bool again = false;
  // Acts only when an ending comes into view, so a panel that stays up is counted once. If it goes
  // and one shows again under the same scene root, that is the second ending; a newly loaded scene
  // has another root.
  if (shown > 0 && !endingShown_) {
    Object& level = TheEngine().ActiveScene().Root();
    again = endedLevel_.Get() == &level;
    endedLevel_ = &level;
  }
  endingShown_ = shown > 0;
  return shown > 1 || again;
}

void Monkey::Check() {
  // The whole time since the last look goes to the scene that is open now, even if it changed in
  // between.
  seconds_[player_.SceneIndex()] += Time().realNow - lastLook_;
  lastLook_ = Time().realNow;
  std::vector<std::string> view = sight::Texts();
  for (const Object* touchable : sight::Touchables()) view.push_back(touchable->name);
  if (view != view_) {
    // Any change of text or touchables restarts the minute, and earlier taps no longer count.
    viewSince_ = Time().realNow;
    tapped_.clear();
  }
  view_ = std::move(view);

  // The first fault that applies is named. EndedTwice keeps state between looks, but it is skipped
  // only when an earlier fault is about to throw anyway.
  const char* fault = ErrorCount() > 0                                               ? "a reported error"
                      : Prefs().GetInt("PlayerMoney") < lowestMoney_                 ? "negative money"
                      : Prefs().GetInt("Ticket") < lowestTickets_                    ? "negative tickets"
                      : EndedTwice()                                                 ? "an ending reached twice"
                      : Time().realNow - viewSince_ > kDeadEndSeconds && TappedAll() ? "a dead end"
                                                                                     : nullptr;
  if (!fault) return;
  throw PlayFailure(fmt::format("{} in scene {}, {:.1f} s in, among: {}", fault, player_.SceneIndex(), Time().realNow,
                                fmt::join(view_, " | ")));
}

}  // namespace vow
