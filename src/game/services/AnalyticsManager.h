#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace vow {

/// Sends the game's named events, each at once, whether or not the service is ready.
class AnalyticsManager : public Behaviour {
 public:
  static inline Ref<AnalyticsManager> instance;

  bool analyticsWork = false;  ///< The service has said that it is ready.

  void SendEvent(const std::string& name);

  void LevelStartEvent(const std::string& levelNum) { SendEvent("level_start_" + levelNum); }
  void LevelFinishEvent(const std::string& levelNum) { SendEvent("level_finish_" + levelNum); }
  void LevelWinEvent(const std::string& levelNum) { SendEvent("level_win_" + levelNum); }
  void LevelFailEvent(const std::string& levelNum) { SendEvent("level_fail_" + levelNum); }
  void LevelSkipEvent(const std::string& levelNum) { SendEvent("level_skip_" + levelNum); }
  void RewardedEvent(const std::string& rewardName) { SendEvent("reward_show_" + rewardName); }

  // These two send only at a milestone.
  void AnalyticsInterstitial(int count);
  void AnalyticsRewarded(int count);

  void TrackAdImpressionEvent(const std::string& adPlatform, const std::string& adFormat, const std::string& adUnitName,
                              const std::string& currency, double value);

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(ServiceStart()); }
  Routine ServiceStart();
};

}  // namespace vow
