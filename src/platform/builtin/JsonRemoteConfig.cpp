/*
 * Fetches a JSON object and keeps its plain values as text, which Value prefers to the defaults.
 */
#include "platform/builtin/JsonRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/WebService.h"

namespace vow {

void JsonRemoteConfig::FetchAndActivate(Done done) {
  if (url_.empty()) return done(std::nullopt);
  TheEngine().Get<WebService>().Get({.url = url_, .maxBodyBytes = kMaxBytes},
                                    [this, done = std::move(done)](const WebResult& result) {
                                      // Activate runs first, so `done` already sees the new
                                      // values.
                                      done(result.error ? result.error : Activate(result.body));
                                    });
}

std::string JsonRemoteConfig::Value(const std::string& key) const {
  if (fetched_.contains(key)) return fetched_.at(key);
  return defaults_.contains(key) ? defaults_.at(key) : "";
}

std::optional<std::string> JsonRemoteConfig::Activate(const std::string& json) {
  const nlohmann::json object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  // Text that does not parse gives a discarded value, which is no object either. Returning before
  // the clear keeps the values of the last good fetch.
  if (!object.is_object()) return "The answer is not a JSON object";

  fetched_.clear();
  for (const auto& item : object.items()) {
    const nlohmann::json& value = item.value();
    // Skipped entries fall back to their defaults. Of the rest, 3 becomes "3" and true "true",
    // while a string is taken without the quotes that dump would add.
    if (value.is_structured() || value.is_null()) continue;
    fetched_[item.key()] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return std::nullopt;
}

}  // namespace vow
