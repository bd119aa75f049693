/*
 * Starts the progression service under the device's unique id, and marks the tracking question as
 * settled.
 */
#include "game/services/Starters.h"

#include "platform/AttributionService.h"
#include "platform/DeviceService.h"
#include "platform/ProgressionService.h"

namespace vow {

void ProgressionAnalyticsStarter::OnStart() {
  auto& service = TheEngine().Get<ProgressionService>();
  service.Initialize();
  service.SetUserId(TheEngine().Get<DeviceService>().UniqueId());
}

void SdkManager::Init() {
  if (IsInit) return;
  // Without a question IsInit is set at once; otherwise when the answer comes, whatever it is.
  if (!TheEngine().Get<DeviceService>().AsksBeforeTracking()) return DoInit();
  TheEngine().Get<AttributionService>().RequestTrackingAuthorization([](TrackingStatus) { DoInit(); });
}

}  // namespace vow
