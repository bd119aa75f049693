#include "game/core/flow/LevelRoute.h"

#include "engine/base/Saturate.h"

namespace vow {

namespace {

// After a wrap, the saved level stays one behind the scene until the game is started again.
constexpr int kLevelSavedByWrap = 2;
constexpr int kSceneLoadedByWrap = 3;

}  // namespace

Destination RouteTo(Destination wanted, int sceneCount) {
  if (wanted.scene == kDatingScene) {
    wanted = {SaturatingAdd(wanted.day, 1), SaturatingAdd(wanted.currentLevel, 1), kDatingScene + 1};
  }
  if (std::max(wanted.scene, wanted.currentLevel) <= LastLevel(sceneCount)) return wanted;
  return {.day = wanted.day, .currentLevel = kLevelSavedByWrap, .scene = kSceneLoadedByWrap, .wrapped = true};
}

Destination RouteToSaved(int day, int savedLevel, int sceneCount) {
  const int level = std::max(kFirstLevel, std::min(savedLevel, LastLevel(sceneCount)));
  // Only the second lap saves the day off's number, while the level after it is played: go on there, with the
  // counters as they are. Starting the game again counts no day.
  if (level == kDatingScene) return {.day = day, .currentLevel = level, .scene = kDatingScene + 1};
  return RouteTo({.day = day, .currentLevel = level, .scene = level}, sceneCount);
}

}  // namespace vow
