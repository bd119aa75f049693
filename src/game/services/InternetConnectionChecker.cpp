/*
 * Probes a web address and, if the request fails, stops game time and shows the popup. A routine
 * waits frame by frame for the answer, and PlayOffline can end that wait.
 */
#include "game/services/InternetConnectionChecker.h"

#include "platform/Settings.h"
#include "platform/WebService.h"

namespace vow {
namespace {

/// Holds whether the request failed, once it has ended.
std::shared_ptr<std::optional<bool>> StartProbe() {
  // Shared by the callback and the routine, so an answer that comes after the routine was stopped
  // still has somewhere to be written.
  auto failed = std::make_shared<std::optional<bool>>();
  TheEngine().Get<WebService>().Get({.url = TheSettings().probeUrl},
                                    [failed](const WebResult& result) { *failed = result.error.has_value(); });
  return failed;
}

}  // namespace

Routine InternetConnectionChecker::CheckInternetConnection() {
  const auto failed = StartProbe();
  while (!failed->has_value()) co_await NextFrame();
  NoInternet = failed->value();
  SetBlocked(NoInternet);
}

void InternetConnectionChecker::PlayOffline() {
  // Stopped first, so a late failure can't block the game again.
  StopAllRoutines();
  SetBlocked(false);
}

void InternetConnectionChecker::SetBlocked(bool blocked) {
  Time().scale = blocked ? 0 : 1;
  popUp->SetActive(blocked);
}

}  // namespace vow
