#pragma once

// Where the level flow goes. The build list is the loader, the levels, and then the two shops.
namespace vow {

/// The loader, 56 days and the two shops. Day N is scene N.
inline constexpr int kSceneCount = 59;
inline constexpr int kLoaderScene = 0;
inline constexpr int kFirstLevel = 1;
/// Stands among the levels but is none: the flow steps over it, as the heroine's day off.
inline constexpr int kDatingScene = 39;

constexpr int LastLevel(int sceneCount) { return sceneCount - 3; }
constexpr int SkinShopScene(int sceneCount) { return sceneCount - 2; }
constexpr int HallShopScene(int sceneCount) { return sceneCount - 1; }

constexpr bool IsLevel(int scene, int sceneCount) {
  return scene >= kFirstLevel && scene <= LastLevel(sceneCount) && scene != kDatingScene;
}

/// The counters to save and the scene to load.
struct Destination {
  int day = 1;
  int currentLevel = kFirstLevel;
  int scene = kFirstLevel;
  bool wrapped = false;  ///< The last level was passed.

  bool operator==(const Destination&) const = default;
};

/// Steps over the day off, and wraps to the early levels after the last one.
Destination RouteTo(Destination wanted, int sceneCount);
/// Where a saved game goes on: at the level nearest to `savedLevel`, with the day as saved.
Destination RouteToSaved(int day, int savedLevel, int sceneCount);

}  // namespace vow
