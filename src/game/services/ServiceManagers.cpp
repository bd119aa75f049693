/*
 * Builds the one object that carries the service managers, so that they share a lifetime: when a
 * manager finds its slot taken, BecomeTheOnlyOne hides and destroys this whole object, with the
 * components that have no slot of their own.
 */
#include "game/services/ServiceManagers.h"

#include "game/services/AdManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AppOpenManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/InterstitialManager.h"
#include "game/services/RemoteConfig.h"
#include "game/services/Starters.h"

namespace vow {

Object& AddServiceManagers(Scene& scene) {
  Object& services = scene.Add("Services");
  services.Add<AdManager>();
  services.Add<InterstitialManager>();
  services.Add<RemoteConfig>();
  services.Add<AppOpenManager>();
  services.Add<AnalyticsManager>();
  services.Add<AttributionManager>();
  services.Add<ProgressionAnalyticsStarter>();
  services.Add<SdkManager>();
  services.Add<RateApp>();
  services.Add<NotificationManager>();
  return services;
}

}  // namespace vow
