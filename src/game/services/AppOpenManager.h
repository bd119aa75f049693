#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

struct AdInfo;

/// Shows an advert when the game comes back from the background.
class AppOpenManager : public Behaviour {
 public:
  /// Saved as 1 once the loader has opened a level.
  static constexpr const char* kFirstAppOpenKey = "FirstAppOpen";

  static bool IsAdReady();
  /// Asks for one to be loaded when there is none.
  void ShowAdIfReady();

 private:
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnServiceStarted();
  void OnAppOpenDismissedEvent(const AdInfo& adInfo);
};

}  // namespace vow
