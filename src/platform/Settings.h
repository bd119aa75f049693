#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Engine.h"

namespace vow {

/// Keys, ids and addresses of the outside services. docs/settings.md lists them.
class Settings : public System {
 public:
  /// Answers with the value of a variable such as "VOW_PROBE_URL".
  using Source = std::function<std::optional<std::string>(const std::string& variable)>;

  /// All defaults.
  Settings() = default;
  explicit Settings(Source source);
  static std::optional<std::string> FromEnvironment(const std::string& variable);

  std::string serviceKey;  ///< A secret: never logged or reported.
  std::string interstitialUnit = "0000000000000001";
  std::string rewardedUnit = "0000000000000002";
  std::string bannerUnit = "0000000000000003";
  std::string appOpenUnit = "0000000000000004";
  std::string attributionAppToken;
  std::string remoteConfigUrl;  ///< Empty keeps the defaults.
  std::string probeUrl = "https://example.com/";

  /// The token of an attribution event; empty when it has none.
  std::string EventToken(std::string_view event) const;

 private:
  Source source_;
};

inline Settings& TheSettings() { return TheEngine().Get<Settings>(); }

}  // namespace vow
