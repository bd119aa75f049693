/*
 * Plays the part of an advertising service by counting frames, while the AdPresenter does the
 * drawing. Calls from the game change the slots, the showing or the wanted banner, and queue
 * notices; Step then runs the counters down and delivers the queue. At most one full-screen advert
 * is open, and the clock stays frozen from Show until StepShowing ends it.
 */
#include "platform/builtin/HouseAds.h"

#include "platform/AdPresenter.h"

namespace vow {
namespace {

AdPresenter& Presenter() { return TheEngine().Get<AdPresenter>(); }

}  // namespace

HouseAds::HouseAds() {
  TheEngine().AddStep(Phase::Input, [this] { Step(); });
}

void HouseAds::Start() {
  if (!std::exchange(started_, true)) notices_.emplace_back([this] { started(); });
}

void HouseAds::Load(AdFormat format, const std::string& adUnitId) {
  Slot& slot = SlotOf(format);
  // Asking again for a unit that is loaded or loading neither restarts the count nor sends another
  // notice. A different id replaces the slot, and with it an advert already loaded.
  if (slot.adUnitId == adUnitId && (slot.loaded || slot.loadFramesLeft > 0)) return;
  slot = {.adUnitId = adUnitId, .loadFramesLeft = kLoadFrames};
}

bool HouseAds::IsReady(AdFormat format, const std::string& adUnitId) const {
  const Slot& slot = slots_[std::size_t(format)];
  return slot.loaded && slot.adUnitId == adUnitId && !showing_;
}

void HouseAds::Show(AdFormat format, const std::string& adUnitId) {
  if (!IsReady(format, adUnitId)) return Notify(format, &AdNotices::displayFailed);

  SlotOf(format).loaded = false;
  showing_ = Showing{format};
  Time().frozen = true;
  const Action click = [this] {
    if (showing_) Notify(showing_->format, &AdNotices::clicked);
  };
  const Action close = [this] {
    if (showing_) showing_->dismissed = true;
  };
  Presenter().Open(
      {.format = format, .serial = serial_++, .seconds = kShowFrames * kFrameSeconds, .click = click, .close = close});
  Notify(format, &AdNotices::displayed);
  Notify(format, &AdNotices::revenuePaid);
}

void HouseAds::CreateBanner(const std::string& adUnitId, Color background) {
  bannerBackground_ = background;
  Load(AdFormat::Banner, adUnitId);
}

void HouseAds::SetBannerShown(const std::string& /*adUnitId*/, bool shown) { bannerWanted_ = shown; }

void HouseAds::Step() {
  for (std::size_t format = 0; format < kAdFormatCount; ++format) StepLoad(AdFormat(format));
  if (showing_) StepShowing();
  RefreshBanner();
  // The queue is swapped out first, so a handler that calls Load or Show adds to a fresh list and
  // not to the one being walked.
  for (const Action& notice : std::exchange(notices_, {})) notice();
}

void HouseAds::StepLoad(AdFormat format) {
  Slot& slot = SlotOf(format);
  // Zero means that nothing is loading. A count set to 15 ends on the 15th step.
  if (slot.loadFramesLeft == 0 || --slot.loadFramesLeft > 0) return;
  slot.loaded = TheEngine().TryGet<AdPresenter>() != nullptr;
  Notify(format, slot.loaded ? &AdNotices::loaded : &AdNotices::loadFailed);
}

void HouseAds::StepShowing() {
  // The countdown shows 299 frames down to 1, and the 300th step ends the advert unless its close
  // button did so sooner.
  if (!showing_->dismissed && --showing_->framesLeft > 0) {
    return Presenter().ShowCountdown(float(showing_->framesLeft) * kFrameSeconds);
  }
  const Showing ended = *std::exchange(showing_, std::nullopt);
  Time().frozen = false;
  // The reward is queued before `hidden`, so a listener knows of it when the advert goes.
  if (ended.format == AdFormat::Rewarded && !ended.dismissed) Notify(ended.format, &AdNotices::rewardReceived);
  Notify(ended.format, &AdNotices::hidden);
  Presenter().Close();
}

void HouseAds::RefreshBanner() {
  const bool shown = bannerWanted_ && SlotOf(AdFormat::Banner).loaded;
  // Acts on changes only. Loading another banner id clears `loaded`, which hides the banner until
  // the new one is in.
  if (shown == std::exchange(bannerShown_, shown)) return;
  if (!shown) return Presenter().HideBanner();
  Presenter().ShowBanner(serial_++, bannerBackground_);
  Notify(AdFormat::Banner, &AdNotices::revenuePaid);
}

void HouseAds::Notify(AdFormat format, AdNotices::Notice AdNotices::*notice) {
  const AdInfo info{.format = format, .adUnitId = SlotOf(format).adUnitId, .network = "House"};
  // The id is copied now, since the slot may hold another by the time of delivery.
  notices_.emplace_back([this, info, notice] { (Notices(info.format).*notice)(info); });
}

}  // namespace vow
