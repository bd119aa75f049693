#include "walkthroughs/Way.h"

#include "engine/storage/Preferences.h"
#include "game/core/flow/SavedKeys.h"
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
  const int startScene = way.fromDay.value_or(way.scene);
  try {
    player.WaitForScene(startScene);
    const double start = Time().now;
    way.play(player);
    player.WaitUntil([&] { return left || (visited && PanelOutcome(player)); }, "the ending");
    result.gameSeconds = float(Time().now - start);
    // Back where it began, from a scene of its own: the shops and direct play.
    const bool back = way.scene != startScene && player.SceneIndex() == startScene;
    result.outcome = !left ? *PanelOutcome(player) : back ? Outcome::Return : Outcome::Next;
    if (!left) {
      player.Wait(0.1f);
      Expect(!player.HearsMusic(), "the music to fall silent as the panel opens");
    }
    // Long enough for the ending to show itself, and for any error that it holds.
    player.Wait(1.5f);
    // The hostile-save test fills every key of the table, so a key that it lacks would go untested.
    for (const auto& [key, value] : Prefs().Values()) {
      Expect(IsSavedKey(key), "the table of saved keys to hold \"" + key + "\"");
    }
  } catch (const std::exception& failure) {
    result.failure = failure.what();
  }
  return result;
}

}  // namespace vow
