/*
 * Turns calls from the game into named events on the analytics service. Half a second after the
 * start it asks the service about its dependencies, and a good answer sends a first event and sets
 * analyticsWork. That flag holds back none of the sends here.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/base/Log.h"
#include "game/services/Milestones.h"
#include "game/services/ServiceManagers.h"
#include "platform/AnalyticsService.h"

namespace vow {
namespace {

AnalyticsService& Service() { return TheEngine().Get<AnalyticsService>(); }

}  // namespace

void AnalyticsManager::OnCreate() { BecomeTheOnlyOne(*this); }

Routine AnalyticsManager::ServiceStart() {
  co_await Seconds(0.5f);
  // The answer may come after the component has gone, so the callback holds a Ref and tests it
  // before use. The status is tested first, so a failure is logged even then.
  Service().CheckDependencies([self = Ref(this)](const DependencyStatus& status) {
    if (!status.available) return Log(LogLevel::Error, "Analytics is not available: " + status.name);
    if (!self) return;
    self->SendEvent("events_worked");
    self->analyticsWork = true;
  });
}

void AnalyticsManager::SendEvent(const std::string& name) { Service().LogEvent(name, {}); }

void AnalyticsManager::AnalyticsInterstitial(int count) {
  // A count of 3 sends "interstitial_show3"; a count of 4 is no milestone and sends nothing.
  if (IsImpressionMilestone(count)) SendEvent(fmt::format("interstitial_show{}", count));
}

void AnalyticsManager::AnalyticsRewarded(int count) {
  if (IsImpressionMilestone(count)) SendEvent(fmt::format("rewarded_show{}", count));
}

void AnalyticsManager::TrackAdImpressionEvent(const std::string& adPlatform, const std::string& adFormat,
                                              const std::string& adUnitName, const std::string& currency,
                                              double value) {
  Service().LogEvent(AnalyticsService::kAdImpressionEvent, {{"AD_PLATFORM", adPlatform},
                                                            {"AD_FORMAT", adFormat},
                                                            {"AD_UNIT_NAME", adUnitName},
                                                            {"CURRENCY", currency},
                                                            {"VALUE", value}});
}

}  // namespace vow
