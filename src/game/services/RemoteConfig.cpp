/*
 * Fetches the intervals between interstitials and stores them as text in RemoteConfig's fields.
 * After a short wait it checks the dependencies, hands the present fields to the service as
 * defaults, and fetches; Apply then takes over the usable values and sets InterstitialManager's
 * normal timer. That instance must exist when the answer comes.
 */
#include "game/services/RemoteConfig.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "game/services/InterstitialManager.h"
#include "game/services/ServiceManagers.h"
#include "platform/AnalyticsService.h"
#include "platform/RemoteConfigService.h"

namespace vow {
namespace {

constexpr float kCooldownAfterFailedFetch = 60;

// The member pointer lets one table serve both the defaults and the fetched values.
struct Interval {
  const char* key;
  const char* logName;
  std::string RemoteConfig::*field;
};

constexpr Interval kIntervals[] = {
    {"NORMAL_INTERSTITIAL_AD_INTERVAL_CD", "Normal", &RemoteConfig::normalInterstitialAdInterval},
    {"MINIGAME_INTERSTITIAL_AD_INTERVAL_CD", "MiniGame", &RemoteConfig::miniGameInterstitialAdInterval},
    {"DATE_INTERSTITIAL_AD_INTERVAL_CD", "Date", &RemoteConfig::dateInterstitialAdInterval},
};

RemoteConfigService& Service() { return TheEngine().Get<RemoteConfigService>(); }

/// Digits that fit an int, with at most a sign before them and blanks around.
std::optional<int> ParseWholeNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For blank text the search gives npos, which min turns into the full length, leaving an empty
  // view that from_chars refuses.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // from_chars takes a minus but no plus, so a plus is dropped here; "+-5" keeps its plus and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int number = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, number);
  // " +45 " gives 45, while "45s" stops before the end and a number too large for int sets an
  // error; both give nullopt.
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return number;
}

}  // namespace

void RemoteConfig::OnCreate() { BecomeTheOnlyOne(*this); }

Routine RemoteConfig::ServiceStart() {
  // Just over AnalyticsManager's 0.5 seconds, so when both start together its check is made first.
  co_await Seconds(0.51f);
  TheEngine().Get<AnalyticsService>().CheckDependencies([self = Ref(this)](const DependencyStatus& status) {
    // A failed check is only logged, and the setup still goes ahead.
    if (!status.available) Log(LogLevel::Error, "Remote configuration is not available: " + status.name);
    if (self && !self->working) self->RemoteConfigSetup();
  });
}

void RemoteConfig::RemoteConfigSetup() {
  RemoteConfigService::Values defaults;
  for (const Interval& interval : kIntervals) defaults[interval.key] = this->*interval.field;
  Service().SetDefaults(std::move(defaults));
  FetchRemoteConfig();
}

void RemoteConfig::FetchRemoteConfig() {
  Service().FetchAndActivate([self = Ref(this)](const std::optional<std::string>& error) {
    if (self) self->Apply(error);
  });
}

void RemoteConfig::Apply(const std::optional<std::string>& error) {
  if (error) {
    LogWarning("Remote Config Data Fetch Error: {}", *error);
    // Counts as 60 seconds already waited: with an interval of 90, 30 remain; with 60 or less, the
    // next update makes one due.
    InterstitialManager::instance->cooldownTimer = kCooldownAfterFailedFetch;
    return;
  }
  for (const Interval& interval : kIntervals) {
    const std::string fetched = Service().Value(interval.key);
    // Text that doesn't parse leaves the field as it was.
    if (const auto seconds = ParseWholeNumber(fetched)) this->*interval.field = std::to_string(*seconds);
    LogInfo("{} Interstitial Ad Interval: {}", interval.logName, fetched);
  }
  // The timer starts at the full interval, so a normal interstitial is due from the next update;
  // the dating timer is untouched.
  InterstitialManager::instance->cooldownTimer = float(NormalLevelTimer());
  working = true;
}

void AnalyticsCheck::OnUpdate() {
  if (RemoteConfig::instance) text->text = std::to_string(RemoteConfig::instance->NormalLevelTimer());
}

}  // namespace vow
