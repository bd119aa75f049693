#include "walkthroughs/Way.h"

#include "engine/storage/Preferences.h"
#include "walkthroughs/Steps.h"

namespace vow {
namespace {

std::optional<Outcome> PanelOutcome(const Player& player) {
  if (player.Sees("fail panel")) return Outcome::Fail;
  return player.Sees("win panel") ? std::optional(Outcome::Win) : std::nullopt;
}

std::vector<Way>& Table() {
  static std::vector<Way> ways;
  return ways;
}

}  // namespace

Walkthrough::Walkthrough(const std::vector<Way>& ways) {
  for (const Way& way : ways) {
    const auto later = [&](const Way& other) { return other.scene > way.scene; };
    Table().insert(std::find_if(Table().begin(), Table().end(), later), way);
  }
}

const std::vector<Way>& AllWays() { return Table(); }

const char* NameOf(Outcome outcome) {
  constexpr const char* kNames[] = {"win", "fail", "next", "return"};
  return kNames[int(outcome)];
}

SavedValues SaveFor(const Way& way) { return SaveAtDay(way.fromDay.value_or(way.scene), way.save); }

WayResult PlayWay(const Way& way, Player& player) {
  WayResult result;
  bool visited = player.SceneIndex() == way.scene;
  bool left = false;
  Tracked watcher;
  TheEngine().sceneChanged.Add(watcher, [&] {
    left = visited;
    visited = visited || player.SceneIndex() == way.scene;
  });
  const int day = Prefs().GetInt("Day");
  try {
    player.WaitForScene(way.fromDay.value_or(way.scene));
    const double start = Time().now;
    way.play(player);
    player.WaitUntil([&] { return left || (visited && PanelOutcome(player)); }, "the ending");
    result.gameSeconds = float(Time().now - start);
    const bool sameDay = way.scene != 0 && Prefs().GetInt("Day") == day;
    result.outcome = !left ? *PanelOutcome(player) : sameDay ? Outcome::Return : Outcome::Next;
    if (!left) {
      player.Wait(0.1f);
      Expect(!player.HearsMusic(), "the music to fall silent as the panel opens");
    }
    // Long enough for the ending to show itself, and for any error that it holds.
    player.Wait(1.5f);
  } catch (const std::exception& failure) {
    result.failure = failure.what();
  }
  return result;
}

}  // namespace vow
