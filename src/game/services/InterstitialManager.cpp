/*
 * Paces interstitials with two independent timers, normal and dating. OnUpdate runs each up to its
 * interval, and a show request acts only once that is reached.
 */
#include "game/services/InterstitialManager.h"

#include "game/services/AdManager.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ServiceManagers.h"

namespace vow {
namespace {

void Count(bool& ready, float& timer, int interval) {
  if (ready) return;
  timer += Time().delta;
  ready = timer >= float(interval);
}

void ShowIfDue(bool& ready, float& timer) {
  if (!ready) return;
  AdManager::instance->ShowInterstitial();
  // Both must be reset: Count adds no time while `ready` is true.
  timer = 0;
  ready = false;
}

}  // namespace

void InterstitialManager::OnCreate() { BecomeTheOnlyOne(*this); }

void InterstitialManager::OnUpdate() {
  // Read every frame, so a newly fetched interval applies to a count already running.
  Count(interstitialReady, cooldownTimer, RemoteConfig::instance->NormalLevelTimer());
  Count(interstitialReadyDate, cooldownTimerDate, RemoteConfig::instance->DateLevelTimer());
}

void InterstitialManager::ShowInterstitial() { ShowIfDue(interstitialReady, cooldownTimer); }

void InterstitialManager::ShowInterstitialDating() { ShowIfDue(interstitialReadyDate, cooldownTimerDate); }

}  // namespace vow
