#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/Engine.h"

namespace vow {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };
inline constexpr std::size_t kAdFormatCount = 4;

/// As written in reports.
constexpr std::string_view AdFormatName(AdFormat format) {
  constexpr std::array<std::string_view, kAdFormatCount> kNames{"interstitial", "rewarded", "app_open", "banner"};
  return kNames[std::size_t(format)];
}

struct AdInfo {
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  std::string network;
  std::string placement;
  double revenue = 0;  ///< US dollars.
};

/// What the service tells about one format.
struct AdNotices {
  using Notice = Event<const AdInfo&>;

  Notice loaded, loadFailed, displayed, displayFailed, clicked, hidden, rewardReceived, revenuePaid;
  Notice expanded, collapsed;  ///< For a banner that can open out.
};

/// The advertising service. Its notices arrive on the main loop, never inside the call that caused them.
class AdService : public System {
 public:
  /// Fires once, however often Start is called.
  Event<> started;
  AdNotices& Notices(AdFormat format) { return notices_[std::size_t(format)]; }

  virtual void SetKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void Start() = 0;

  // Full-screen formats. Showing uses the loaded advert up.

  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

  /// At the bottom centre of the screen. It loads by itself; asking again keeps the one there is.
  virtual void CreateBanner(const std::string& adUnitId, Color background) = 0;
  virtual void SetBannerShown(const std::string& adUnitId, bool shown) = 0;

 private:
  std::array<AdNotices, kAdFormatCount> notices_;
};

}  // namespace vow
