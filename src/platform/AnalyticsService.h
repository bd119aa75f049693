#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Engine.h"

namespace vow {

struct ReportParameter {
  std::string name;
  std::variant<std::string, double> value;

  bool operator==(const ReportParameter&) const = default;
};

struct DependencyStatus {
  bool available = true;
  std::string name = "Available";
};

/// Named events. Nothing is answered and no failure reaches the game.
class AnalyticsService : public System {
 public:
  /// The service's own name for an advert that was shown.
  static constexpr const char* kAdImpressionEvent = "ad_impression";

  /// `done` runs on the main loop.
  virtual void CheckDependencies(std::function<void(const DependencyStatus&)> done) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<ReportParameter>& parameters) = 0;
};

}  // namespace vow
