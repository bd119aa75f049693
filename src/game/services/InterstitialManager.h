#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// Keeps RemoteConfig's interval of play between two interstitials. The dating mode has a pace of its own.
class InterstitialManager : public Behaviour {
 public:
  static inline Ref<InterstitialManager> instance;

  bool interstitialReady = false;  ///< The interval has passed.
  float cooldownTimer = 0;         ///< Seconds of play since the last one.
  bool interstitialReadyDate = false;
  float cooldownTimerDate = 0;

  // Each shows one if it is due, and then starts its interval again, even when none was loaded.
  void ShowInterstitial();
  void ShowInterstitialDating();

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace vow
