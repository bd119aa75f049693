#pragma once

#include <memory>

#include "platform/AnalyticsService.h"

namespace vow {

struct Report {
  std::string service;  ///< "analytics", "attribution" or "progression".
  std::string name;
  std::vector<ReportParameter> parameters;
};

/// Where the built-in reporters write.
class ReportSink : public System {
 public:
  virtual void Write(const Report& report) = 0;
};

/// Installs `sink`, and an analytics, an attribution and a progression service that write to it and nowhere else.
void InstallLocalReporters(std::unique_ptr<ReportSink> sink);

}  // namespace vow
