#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/AnalyticsService.h"

namespace vow {

struct AttributionConfig {
  std::string appToken;
  std::string environment;
  int consentWaitSeconds = 0;
  std::string externalDeviceId;
  bool sendInBackground = false;
};

struct Revenue {
  double amount = 0;
  std::string currency = "USD";
};

struct AttributionEvent {
  std::string name;  ///< The game's own name for the token.
  std::string token;
  std::vector<ReportParameter> callbackParameters;
  std::optional<Revenue> revenue;
};

/// Earned through the advertising service.
struct AdRevenue {
  Revenue revenue;
  std::string network;
  std::string unit;
  std::string placement;
};

/// The player's answer to the tracking prompt. The numbers are reported.
enum class TrackingStatus { NotAnswered = 0, Restricted = 1, Denied = 2, Authorized = 3 };

/// Events by token, and advert revenue.
class AttributionService : public System {
 public:
  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& record) = 0;

  // For devices that ask before tracking; see DeviceService.

  virtual void AddSessionPartnerParameter(const std::string& name, const std::string& value) = 0;
  virtual TrackingStatus GetTrackingStatus() const = 0;
  virtual void CheckForNewTrackingStatus() = 0;
  /// `answered` runs on the main loop.
  virtual void RequestTrackingAuthorization(std::function<void(TrackingStatus)> answered) = 0;
};

}  // namespace vow
