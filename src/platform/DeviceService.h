#pragma once

#include <string>

#include "engine/scene/Engine.h"

namespace vow {

class DeviceService : public System {
 public:
  /// The same at every start.
  virtual std::string UniqueId() const = 0;
  /// Whether the system makes an app ask before it tracks, as iOS does.
  virtual bool AsksBeforeTracking() const = 0;
};

}  // namespace vow
