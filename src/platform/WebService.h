#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Engine.h"

namespace vow {

struct WebRequest {
  std::string url;
  std::chrono::milliseconds timeout{8000};
  /// A longer body is an error. Unset, the body is thrown away.
  std::optional<std::size_t> maxBodyBytes;
};

struct WebResult {
  std::optional<std::string> error;  ///< An error status from the server counts as one.
  std::string body;
};

class WebService : public System {
 public:
  using Done = std::function<void(const WebResult&)>;

  /// Returns at once; `done` runs on the main loop, whatever the time scale.
  virtual void Get(WebRequest request, Done done) = 0;
};

}  // namespace vow
