/*
 * Fills the settings from a source of named variables, keeping a default wherever the source has
 * no answer, and looks event tokens up on demand in the same source.
 */
#include "platform/Settings.h"

#include <cctype>
#include <cstdlib>

namespace vow {

Settings::Settings(Source source) : source_(std::move(source)) {
  const std::pair<const char*, std::string*> variables[] = {
      {"VOW_AD_SERVICE_KEY", &serviceKey},         {"VOW_AD_UNIT_INTERSTITIAL", &interstitialUnit},
      {"VOW_AD_UNIT_REWARDED", &rewardedUnit},     {"VOW_AD_UNIT_BANNER", &bannerUnit},
      {"VOW_AD_UNIT_APP_OPEN", &appOpenUnit},      {"VOW_ATTRIBUTION_APP_TOKEN", &attributionAppToken},
      {"VOW_REMOTE_CONFIG_URL", &remoteConfigUrl}, {"VOW_PROBE_URL", &probeUrl},
  };
  for (const auto& [variable, field] : variables) *field = source_(variable).value_or(*field);
}

std::optional<std::string> Settings::FromEnvironment(const std::string& variable) {
  const char* value = std::getenv(variable.c_str());
  // A variable that is set but empty counts as unset, so it cannot blank out a default.
  if (!value || !*value) return std::nullopt;
  return value;
}

std::string Settings::EventToken(std::string_view event) const {
  if (!source_) return {};
  std::string variable = "VOW_TOKEN_";
  // "level_up" asks for VOW_TOKEN_LEVEL_UP. The letter is unsigned because toupper is undefined
  // for negative characters.
  for (const unsigned char letter : event) variable += char(std::toupper(letter));
  return source_(variable).value_or("");
}

}  // namespace vow
