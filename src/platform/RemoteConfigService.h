#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Engine.h"

namespace vow {

/// Values that can be tuned after the game has shipped.
class RemoteConfigService : public System {
 public:
  using Values = std::map<std::string, std::string>;
  /// Gets the error's text, or nothing when the fetch worked.
  using Done = std::function<void(const std::optional<std::string>& error)>;

  virtual void SetDefaults(Values defaults) = 0;
  /// `done` runs on the main loop.
  virtual void FetchAndActivate(Done done) = 0;
  /// The fetched text, or else the default, or else nothing.
  virtual std::string Value(const std::string& key) const = 0;
};

}  // namespace vow
