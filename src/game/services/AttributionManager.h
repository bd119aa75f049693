#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/AttributionService.h"

namespace vow {

/// Starts the attribution service and sends its events.
class AttributionManager : public Behaviour {
 public:
  static inline Ref<AttributionManager> instance;

  void AttributionBannerShowEvent() { Send({.name = "bannershow"}); }
  void AttributionInterAdShowEvent() { Send({.name = "interadshow"}); }
  void AttributionInterClickShowEvent() { Send({.name = "interadclick"}); }
  void AttributionRewardedShowEvent() { Send({.name = "rewardadshow"}); }
  void AttributionRewardedClickEvent() { Send({.name = "rewardadclick"}); }
  void AttributionRewardedCloseEvent() { Send({.name = "rewardadclose"}); }

  // These three send only at a milestone.
  void AttributionLevelEvent(int day);
  void AttributionInterstitial(int count);
  void AttributionRewarded(int count);

  /// Sends `event` under the token that the settings give its name.
  void Send(AttributionEvent event);

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace vow
