#pragma once

#include "engine/base/Random.h"
#include "platform/WebService.h"
#include "platform/builtin/HouseAds.h"

namespace vow {

/// House adverts of which one in four fails to load, and one in four of the rest to show.
class UnreliableAds : public HouseAds {
 public:
  explicit UnreliableAds(std::uint64_t seed) : random_(seed) {}

  void Load(AdFormat format, const std::string& adUnitId) override {
    if (format == AdFormat::Banner || !random_.Chance(kFailures)) return HouseAds::Load(format, adUnitId);
    Notify(format, &AdNotices::loadFailed);
  }

  void Show(AdFormat format, const std::string& adUnitId) override {
    if (!random_.Chance(kFailures)) return HouseAds::Show(format, adUnitId);
    Notify(format, &AdNotices::displayFailed);
  }

 private:
  static constexpr float kFailures = 0.25f;

  Random random_;
};

/// Fails every request on the next frame, so that a run never depends on how long a real one takes.
class OfflineWeb : public WebService {
 public:
  OfflineWeb() {
    TheEngine().AddStep(Phase::Input, [this] {
      for (const Done& done : std::exchange(waiting_, {})) done({.error = "offline"});
    });
  }

  void Get(WebRequest /*request*/, Done done) override { waiting_.push_back(std::move(done)); }

 private:
  std::vector<Done> waiting_;
};

}  // namespace vow
