#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// The connection check. Belongs on an object that stays shown, since its answer comes later.
class InternetConnectionChecker : public Behaviour {
 public:
  Ref<Object> popUp;        ///< The no-internet popup; the game stands still while it is shown.
  bool NoInternet = false;  ///< The last probe failed.

  /// Starts a probe. For the settings' button and the popup's retry button.
  void TryAgain() { StartRoutine(CheckInternetConnection()); }
  /// For the popup's other button: closes it, gives up any probe, and lets the game run.
  void PlayOffline();

 private:
  Routine CheckInternetConnection();
  void SetBlocked(bool blocked);
};

}  // namespace vow
