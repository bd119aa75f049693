#pragma once

#include <optional>
#include <vector>

#include "platform/AdService.h"

namespace vow {

/// The game's own adverts, drawn by the AdPresenter. They need no account and earn nothing.
class HouseAds : public AdService {
 public:
  static constexpr int kLoadFrames = 15;
  static constexpr int kShowFrames = 300;

  HouseAds();

  void SetKey(const std::string& /*key*/) override {}
  void SetUserId(const std::string& /*userId*/) override {}
  void Start() override;

  void Load(AdFormat format, const std::string& adUnitId) override;
  /// Nothing is ready while an advert fills the screen.
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Show(AdFormat format, const std::string& adUnitId) override;

  void CreateBanner(const std::string& adUnitId, Color background) override;
  void SetBannerShown(const std::string& adUnitId, bool shown) override;

 protected:
  /// Delivered on the next frame.
  void Notify(AdFormat format, AdNotices::Notice AdNotices::*notice);

 private:
  struct Slot {
    std::string adUnitId;
    int loadFramesLeft = 0;
    bool loaded = false;
  };
  struct Showing {
    AdFormat format;
    int framesLeft = kShowFrames;
    bool dismissed = false;
  };

  Slot& SlotOf(AdFormat format) { return slots_[std::size_t(format)]; }
  void Step();
  void StepLoad(AdFormat format);
  void StepShowing();
  void RefreshBanner();

  bool started_ = false;
  std::array<Slot, kAdFormatCount> slots_;
  std::optional<Showing> showing_;
  int serial_ = 0;
  Color bannerBackground_;
  bool bannerWanted_ = false;
  bool bannerShown_ = false;
  std::vector<Action> notices_;  ///< Not yet delivered.
};

}  // namespace vow
