/*
 * Runs rewarded, interstitial and banner adverts through one advertising service. OnStart asks the
 * service to start, and its started notice joins the handlers of the two video formats and
 * requests a first load of each. From then on the notices drive a cycle: a load resets the retry
 * count, a failed load waits and tries again, and an advert that was hidden or failed to display
 * requests its successor. Showing a rewarded video or an interstitial raises a saved count that
 * goes to AttributionManager and AnalyticsManager, so both instances must exist by then.
 */
#include "game/services/AdManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/base/Saturate.h"
#include "engine/storage/Preferences.h"
#include "game/core/flow/LevelManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/ServiceManagers.h"
#include "platform/DeviceService.h"
#include "platform/Settings.h"

namespace vow {
namespace {

constexpr int kMaxRetryDoublings = 6;

// Content ids in the networks' impression records.
constexpr int kInterstitialContent = 1;
constexpr int kRewardedContent = 2;
constexpr int kBannerContent = 3;

AdService& Service() { return TheEngine().Get<AdService>(); }

void CountImpression(int& count, const char* key) {
  // Stays at the largest int instead of overflowing. `count` refers to the manager's own field, so
  // the field and the saved value move together.
  count = SaturatingAdd(count, 1);
  Prefs().SetInt(key, count);
  Prefs().Flush();
}

}  // namespace

// Static and read straight from the settings, so AppOpenManager can use it whether or not an
// AdManager exists yet.
const std::string& AdManager::SDK_Key() { return TheSettings().serviceKey; }

void AdManager::OnCreate() {
  if (!BecomeTheOnlyOne(*this)) return;
  interstitialID = TheSettings().interstitialUnit;
  bannerAdUnitId = TheSettings().bannerUnit;
  rvAdUnitID = TheSettings().rewardedUnit;
  // Counting goes on from the saved totals, so the milestones are reached across sessions rather
  // than within one.
  rewardedAdImpressions = Prefs().GetInt(RewardedImpressionsKey);
  interstitialAdImpressions = Prefs().GetInt(InterstitialImpressionsKey);
}

void AdManager::OnStart() {
  // Joined before Start, so the notice can't fire with nobody listening; the key and the user id
  // are also set ahead of it.
  Service().started.Add(*this, &AdManager::OnServiceStarted);
  Service().SetKey(SDK_Key());
  Service().SetUserId(TheEngine().Get<DeviceService>().UniqueId());
  Service().Start();
  Mixer().Reset();
}

void AdManager::OnServiceStarted() {
  InitializeInterstitialAds();
  InitializeRewardedAds();
  Service().SetBannerShown(bannerAdUnitId, false);
}

// Both video formats share retryAttempt, so failures of one lengthen the other's wait, and a
// successful load of either sets it back to 0.
void AdManager::RetryLater(void (AdManager::*load)()) {
  ++retryAttempt;
  // The first failure waits 1 << 1 = 2 seconds, the third 8, and from the sixth on the wait stays
  // at 1 << 6 = 64.
  Invoke(load, float(1 << std::min(kMaxRetryDoublings, retryAttempt)));
}

// Rewarded videos

void AdManager::InitializeRewardedAds() {
  AdNotices& notices = Service().Notices(AdFormat::Rewarded);
  notices.loaded.Add(*this, &AdManager::OnRewardedAdLoadedEvent);
  notices.loadFailed.Add(*this, &AdManager::OnRewardedAdLoadFailedEvent);
  notices.displayed.Add(*this, &AdManager::OnRewardedAdDisplayedEvent);
  notices.displayFailed.Add(*this, &AdManager::OnRewardedAdFailedToDisplayEvent);
  notices.clicked.Add(*this, &AdManager::OnRewardedAdClickedEvent);
  notices.hidden.Add(*this, &AdManager::OnRewardedAdHiddenEvent);
  notices.rewardReceived.Add(*this, &AdManager::OnRewardedAdReceivedRewardEvent);
  notices.revenuePaid.Add(*this, &AdManager::OnRewardedAdRevenuePaidEvent);
  // Revenue has two listeners: the format's own, and this one, shared by all three formats, which
  // does the reporting.
  notices.revenuePaid.Add(*this, &AdManager::OnAdRevenuePaidEvent);
  // Requested after the handlers are joined, so that neither its success nor its failure is
  // missed.
  LoadRewardedAd();
}

void AdManager::LoadRewardedAd() { Service().Load(AdFormat::Rewarded, rvAdUnitID); }

bool AdManager::IsRewardedAdReady() const { return Service().IsReady(AdFormat::Rewarded, rvAdUnitID); }

void AdManager::ShowRewarded(const std::string& placement) {
  // Cleared before the readiness test, so after a request that finds no video IsRewardedVideoDone
  // gives false, not the previous video's result.
  rewardedDone_ = false;
  if (!IsRewardedAdReady()) return LogInfo("Reward Not Ready");
  Service().Show(AdFormat::Rewarded, rvAdUnitID);
  Log(LogLevel::Info, placement);
  TrackRewardedAdImpressions();
}

void AdManager::TrackRewardedAdImpressions() {
  // Must come first, since the managers test the new total against the milestones. With 2 saved
  // this makes 3, which both report; the next, 4, is saved but not reported.
  CountImpression(rewardedAdImpressions, RewardedImpressionsKey);
  AttributionManager::instance->AttributionRewarded(rewardedAdImpressions);
  AnalyticsManager::instance->AnalyticsRewarded(rewardedAdImpressions);
  Mixer().Reset();
}

void AdManager::OnRewardedAdClickedEvent(const AdInfo& /*adInfo*/) {
  AttributionManager::instance->AttributionRewardedClickEvent();
}

void AdManager::OnRewardedAdReceivedRewardEvent(const AdInfo& adInfo) {
  // Set before the event fires, so a listener that asks IsRewardedVideoDone gets true.
  rewardedDone_ = true;
  // The close event goes out only when somebody has joined the reward event; the network record
  // below is sent either way.
  if (!RewardedVideoCompleted.Empty()) {
    RewardedVideoCompleted();
    AttributionManager::instance->AttributionRewardedCloseEvent();
  }
  SendNetworkImpressions(adInfo, kRewardedContent);
}

// Interstitials

void AdManager::InitializeInterstitialAds() {
  AdNotices& notices = Service().Notices(AdFormat::Interstitial);
  notices.loaded.Add(*this, &AdManager::OnInterstitialLoadedEvent);
  notices.loadFailed.Add(*this, &AdManager::OnInterstitialLoadFailedEvent);
  notices.displayed.Add(*this, &AdManager::OnInterstitialDisplayedEvent);
  notices.displayFailed.Add(*this, &AdManager::OnInterstitialAdFailedToDisplayEvent);
  notices.clicked.Add(*this, &AdManager::OnInterstitialClickedEvent);
  notices.hidden.Add(*this, &AdManager::OnInterstitialHiddenEvent);
  notices.revenuePaid.Add(*this, &AdManager::OnAdRevenuePaidEvent);
  LoadInterstitial();
}

void AdManager::LoadInterstitial() { Service().Load(AdFormat::Interstitial, interstitialID); }

bool AdManager::IsInterstitialAdReady() const { return Service().IsReady(AdFormat::Interstitial, interstitialID); }

void AdManager::ShowInterstitial() {
  if (!IsInterstitialAdReady()) return LogInfo("Interstitial Ad Not Ready");
  Service().Show(AdFormat::Interstitial, interstitialID);
  if (LevelManager::instance) LogInfo("Interstitial Ad shown on Level {}", LevelManager::instance->currentLevel);
  AttributionManager::instance->AttributionInterAdShowEvent();
  TrackInterstitialAdImpressions();
}

// Polls every half second with no time limit, then shows the interstitial. No wait lies between
// the last poll and ShowInterstitial, which tests readiness once more.
Routine AdManager::ShowRewardedAfterReady() {
  LogInfo("Waiting for Interstitial Ad to be ready...");
  while (!IsInterstitialAdReady()) co_await Seconds(0.5f);
  LogInfo("Interstitial Ad is ready. Showing now...");
  ShowInterstitial();
}

void AdManager::TrackInterstitialAdImpressions() {
  CountImpression(interstitialAdImpressions, InterstitialImpressionsKey);
  AttributionManager::instance->AttributionInterstitial(interstitialAdImpressions);
  AnalyticsManager::instance->AnalyticsInterstitial(interstitialAdImpressions);
  Mixer().Reset();
}

void AdManager::OnInterstitialDisplayedEvent(const AdInfo& adInfo) {
  // The network records go out at a different moment for each format: here on display, for
  // rewarded videos with the reward, for banners on load.
  SendNetworkImpressions(adInfo, kInterstitialContent);
}

// The banner

void AdManager::ShowBanner() {
  Service().CreateBanner(bannerAdUnitId, kBlack);
  InitializeBannerAds();
  Service().SetBannerShown(bannerAdUnitId, true);
}

void AdManager::InitializeBannerAds() {
  AdNotices& notices = Service().Notices(AdFormat::Banner);
  notices.loaded.Add(*this, &AdManager::OnBannerAdLoadedEvent);
  notices.loadFailed.Add(*this, &AdManager::OnBannerAdLoadFailedEvent);
  notices.clicked.Add(*this, &AdManager::OnBannerAdClickedEvent);
  notices.expanded.Add(*this, &AdManager::OnBannerAdExpandedEvent);
  notices.collapsed.Add(*this, &AdManager::OnBannerAdCollapsedEvent);
  notices.revenuePaid.Add(*this, &AdManager::OnBannerAdRevenuePaidEvent);
  notices.revenuePaid.Add(*this, &AdManager::OnAdRevenuePaidEvent);
}

void AdManager::OnBannerAdLoadedEvent(const AdInfo& adInfo) {
  AttributionManager::instance->AttributionBannerShowEvent();
  SendNetworkImpressions(adInfo, kBannerContent);
}

// Revenue and impression records

void AdManager::OnAdRevenuePaidEvent(const AdInfo& adInfo) {
  // One figure feeds both the attribution service and analytics, so the two rest on the same
  // notices.
  const Revenue revenue{adInfo.revenue};
  TheEngine().Get<AttributionService>().TrackAdRevenue(
      {.revenue = revenue, .network = adInfo.network, .unit = adInfo.adUnitId, .placement = adInfo.placement});
  AnalyticsManager::instance->TrackAdImpressionEvent(adInfo.network, std::string(AdFormatName(adInfo.format)),
                                                     adInfo.adUnitId, revenue.currency, revenue.amount);
}

// At most one of the two sends: each compares the network's name exactly and returns on a
// mismatch, so for other networks nothing goes out.
void AdManager::SendNetworkImpressions(const AdInfo& adInfo, int contentId) {
  TiktokAdImpressions(adInfo, std::string(AdFormatName(adInfo.format)), contentId);
  FacebookAdImpression(adInfo);
}

void AdManager::TiktokAdImpressions(const AdInfo& adInfo, const std::string& adFormat, int contentId) {
  if (adInfo.network != "Pangle") return;
  AttributionManager::instance->Send({.name = "pangle_impression",
                                      .callbackParameters = {{"content_type", adFormat},
                                                             {"content_id", std::to_string(contentId)},
                                                             {"description", "impressions"}},
                                      .revenue = Revenue{adInfo.revenue}});
}

void AdManager::FacebookAdImpression(const AdInfo& adInfo) {
  if (adInfo.network != "Facebook") return;
  AttributionManager::instance->Send({.name = "facebook_impression", .revenue = Revenue{adInfo.revenue}});
}

void AdManager::GeneralAdImpression(const AdInfo& adInfo) {
  for (const char* name : {"general_impression_1", "general_impression_2"}) {
    AttributionManager::instance->Send({.name = name, .revenue = Revenue{adInfo.revenue}});
  }
}

}  // namespace vow
