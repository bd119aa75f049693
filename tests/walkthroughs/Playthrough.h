#pragma once

#include <map>
#include <optional>

#include "engine/storage/SavedValue.h"
#include "player/Player.h"
#include "player/TempFolder.h"

namespace vow {

struct PlaythroughConfig {
  SavedValues save;
  std::uint64_t seed = 1;
  glm::ivec2 window{720, 1280};
  /// In place of the environment's variables. The game is offline unless they give it an address to probe.
  std::map<std::string, std::string> settings;
  bool unreliableAds = false;
};

/// The whole game, with a throwaway save and the built-in providers, in the hands of a player.
class Playthrough : public Player {
 public:
  /// The loader is about to open.
  explicit Playthrough(PlaythroughConfig config = {});

  /// Quits, and starts the game again on the same save after `away` on the calendar.
  void Relaunch(std::chrono::hours away = {});

  /// Holds the save and the reports.
  const std::filesystem::path& Folder() const { return folder_.Path(); }

 private:
  void Launch();

  PlaythroughConfig config_;
  TempFolder folder_;
  LocalTime launchedAt_;
  std::optional<Engine> engine_;
};

/// The save of a player who has come as far as the day of that scene, with `more` on top.
SavedValues SaveAtDay(int scene, SavedValues more = {});

/// A playthrough that has just come to the day of its save.
class SavedDay : public Playthrough {
 public:
  explicit SavedDay(int scene, SavedValues more = {}, std::map<std::string, std::string> settings = {});

  /// Relaunches, and waits for the scene that is open now.
  void ComeBack(std::chrono::hours away = {});
};

}  // namespace vow
