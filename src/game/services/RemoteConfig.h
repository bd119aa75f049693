#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace vow {

class Text;

/// The interstitial intervals, fetched once at start.
class RemoteConfig : public Behaviour {
 public:
  static inline Ref<RemoteConfig> instance;

  // Whole seconds, as decimal text.
  std::string normalInterstitialAdInterval = "60";
  std::string miniGameInterstitialAdInterval = "60";
  std::string dateInterstitialAdInterval = "1000";

  bool working = false;  ///< Remote values have been applied.

  int NormalLevelTimer() const { return std::stoi(normalInterstitialAdInterval); }
  int DateLevelTimer() const { return std::stoi(dateInterstitialAdInterval); }
  Routine ServiceStart();

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(ServiceStart()); }
  void RemoteConfigSetup();
  void FetchRemoteConfig();
  void Apply(const std::optional<std::string>& error);
};

/// Shows the normal interval on screen.
class AnalyticsCheck : public Behaviour {
 public:
  Ref<Text> text;

 private:
  void OnUpdate() override;
};

}  // namespace vow
