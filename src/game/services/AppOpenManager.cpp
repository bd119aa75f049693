/*
 * Shows an app-open advert when the service has started and on each return from the background, if
 * one is ready. Otherwise it requests one, and dismissing an advert requests the next.
 */
#include "game/services/AppOpenManager.h"

#include "engine/storage/Preferences.h"
#include "game/services/AdManager.h"
#include "platform/AdService.h"
#include "platform/Settings.h"

namespace vow {
namespace {

AdService& Service() { return TheEngine().Get<AdService>(); }

void LoadAd() { Service().Load(AdFormat::AppOpen, TheSettings().appOpenUnit); }

}  // namespace

bool AppOpenManager::IsAdReady() { return Service().IsReady(AdFormat::AppOpen, TheSettings().appOpenUnit); }

void AppOpenManager::ShowAdIfReady() {
  // An advert requested here isn't shown on arrival, as no loaded notice is joined; it waits for a
  // later call.
  if (!IsAdReady()) return LoadAd();
  Service().Show(AdFormat::AppOpen, TheSettings().appOpenUnit);
}

void AppOpenManager::OnStart() {
  Service().started.Add(*this, &AppOpenManager::OnServiceStarted);
  Service().SetKey(AdManager::SDK_Key());
  Service().Start();
}

void AppOpenManager::OnServiceStarted() {
  Service().Notices(AdFormat::AppOpen).hidden.Add(*this, &AppOpenManager::OnAppOpenDismissedEvent);
  ShowAdIfReady();
}

void AppOpenManager::OnAppOpenDismissedEvent(const AdInfo& /*adInfo*/) { LoadAd(); }

void AppOpenManager::OnPause(bool paused) {
  // Until the saved flag is 1, coming back neither shows nor loads an advert.
  if (!paused && Prefs().GetInt(kFirstAppOpenKey) == 1) ShowAdIfReady();
}

}  // namespace vow
