#pragma once

#include "platform/RemoteConfigService.h"

namespace vow {

/// A flat JSON object at a URL, fetched through the WebService. With no URL, a fetch succeeds with the defaults.
class JsonRemoteConfig : public RemoteConfigService {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{64} * 1024;

  explicit JsonRemoteConfig(std::string url) : url_(std::move(url)) {}

  void SetDefaults(Values defaults) override { defaults_ = std::move(defaults); }
  void FetchAndActivate(Done done) override;
  std::string Value(const std::string& key) const override;

 private:
  /// Returns the error, if any.
  std::optional<std::string> Activate(const std::string& json);

  std::string url_;
  Values defaults_;
  Values fetched_;
};

}  // namespace vow
