#pragma once

#include "engine/scene/Component.h"

// The small components that only start something.
namespace vow {

class ProgressionAnalyticsStarter : public Component {
 private:
  void OnStart() override;
};

/// Settles the tracking question on devices that ask it.
class SdkManager : public Component {
 public:
  static inline bool IsInit = false;

  static void Init();
  static void DoInit() { IsInit = true; }

 private:
  void OnStart() override { Init(); }
};

/// Marks where a store's rating prompt belongs.
class RateApp : public Component {};

/// Marks where a phone's notifications belong.
class NotificationManager : public Component {};

}  // namespace vow
