#pragma once

#include "platform/AdService.h"

namespace vow {

/// A full-screen house advert, as its presenter sees it.
struct HouseAdvert {
  AdFormat format = AdFormat::Interstitial;
  int serial = 0;     ///< Adverts shown before this one, to take the businesses in turn.
  float seconds = 0;  ///< It closes by itself after this long.
  Action click;       ///< For a tap on the advert.
  Action close;       ///< For its close button. A rewarded advert then pays nothing.
};

/// Draws the house adverts; install one with Engine::Install<AdPresenter>. Without one no house advert loads.
///
/// Its objects must be persistent, since a scene may change behind an advert, and must take all touches. The clock
/// is frozen while a full-screen advert is open, so what moves on it is moved by ShowCountdown or by real-time tweens.
class AdPresenter : public System {
 public:
  virtual void Open(const HouseAdvert& advert) = 0;
  /// Every frame while it is open.
  virtual void ShowCountdown(float secondsLeft) = 0;
  virtual void Close() = 0;

  virtual void ShowBanner(int serial, Color background) = 0;
  virtual void HideBanner() = 0;
};

}  // namespace vow
