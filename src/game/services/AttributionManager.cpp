/*
 * Starts the attribution service with the app's settings and sends it named events. The ad and
 * level methods all end in Send, which finds the token for the event's name; those that take a
 * count or a day first pass it through the milestone tests.
 */
#include "game/services/AttributionManager.h"

#include "engine/base/Log.h"
#include "game/services/Milestones.h"
#include "game/services/ServiceManagers.h"
#include "platform/DeviceService.h"
#include "platform/Settings.h"

namespace vow {
namespace {

AttributionService& Service() { return TheEngine().Get<AttributionService>(); }

void LogTrackingAnswer(TrackingStatus status) {
  // There is no default case, so a compiler can warn when a new status is left out.
  switch (status) {
    case TrackingStatus::NotAnswered:
      return LogInfo("The user has not responded to the access prompt yet.");
    case TrackingStatus::Restricted:
      return LogInfo("Access to app-related data is blocked at the device level.");
    case TrackingStatus::Denied:
      return LogInfo("The user has denied access to app-related data for device tracking.");
    case TrackingStatus::Authorized:
      return LogInfo("The user has approved access to app-related data for device tracking.");
  }
}

}  // namespace

void AttributionManager::OnCreate() { BecomeTheOnlyOne(*this); }

void AttributionManager::OnStart() {
  const auto& device = TheEngine().Get<DeviceService>();
  if (device.AsksBeforeTracking()) {
    // Added before Start so that the parameter is in place when the session begins. The status
    // travels as its enum number in text.
    Service().AddSessionPartnerParameter("status", std::to_string(int(Service().GetTrackingStatus())));
    Service().CheckForNewTrackingStatus();
  }
  Service().Start({.appToken = TheSettings().attributionAppToken,
                   .environment = "production",
                   .consentWaitSeconds = 6,
                   .externalDeviceId = device.UniqueId(),
                   .sendInBackground = true});
  // The prompt comes after Start, which was given a consent wait of 6 seconds; the answer is only
  // logged here.
  if (device.AsksBeforeTracking()) Service().RequestTrackingAuthorization(LogTrackingAnswer);
}

void AttributionManager::AttributionLevelEvent(int day) {
  // Day 5 sends "level_complete_5", day 6 sends nothing, and day 10 sends again.
  if (IsMilestoneDay(day)) Send({.name = fmt::format("level_complete_{}", day)});
}

void AttributionManager::AttributionInterstitial(int count) {
  if (IsImpressionMilestone(count)) Send({.name = fmt::format("interstitial_{}", count)});
}

void AttributionManager::AttributionRewarded(int count) {
  if (IsImpressionMilestone(count)) Send({.name = fmt::format("rewarded_{}", count)});
}

// Takes its own copy, so filling in the token leaves the caller's constant events unchanged.
void AttributionManager::Send(AttributionEvent event) {
  event.token = TheSettings().EventToken(event.name);
  Service().TrackEvent(event);
}

}  // namespace vow
