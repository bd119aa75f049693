#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/AttributionService.h"

namespace vow {

/// Starts the attribution service and sends its events.
class AttributionManager : public Behaviour {
 public:
  static inline Ref<AttributionManager> instance;

  const AttributionEvent eventtoken_bannershow{.name = "bannershow"};
  const AttributionEvent eventtoken_interadshow{.name = "interadshow"};
  const AttributionEvent eventtoken_interadclick{.name = "interadclick"};
  const AttributionEvent eventtoken_rewardadshow{.name = "rewardadshow"};
  const AttributionEvent eventtoken_rewardadclick{.name = "rewardadclick"};
  const AttributionEvent eventtoken_rewardadclose{.name = "rewardadclose"};

  void AttributionBannerShowEvent() { Send(eventtoken_bannershow); }
  void AttributionInterAdShowEvent() { Send(eventtoken_interadshow); }
  void AttributionInterClickShowEvent() { Send(eventtoken_interadclick); }
  void AttributionRewardedShowEvent() { Send(eventtoken_rewardadshow); }
  void AttributionRewardedClickEvent() { Send(eventtoken_rewardadclick); }
  void AttributionRewardedCloseEvent() { Send(eventtoken_rewardadclose); }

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
