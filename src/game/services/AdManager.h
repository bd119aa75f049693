#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "platform/AdService.h"

namespace vow {

/// The game's one gateway to the advertising service. Screens ask for videos through Rewarded.h.
class AdManager : public Behaviour {
 public:
  static constexpr const char* RewardedImpressionsKey = "RewardedImpressions";
  static constexpr const char* InterstitialImpressionsKey = "InterstitialImpressions";

  static inline Ref<AdManager> instance;
  /// Fires at every earned reward, whoever asked for the video. Join with `Add(*this, &Mine::Grant)`, which joins at
  /// most once and ends with the component; leave with `Remove(*this, &Mine::Grant)`.
  static inline Event<> RewardedVideoCompleted;

  // From the settings.
  std::string interstitialID, bannerAdUnitId, rvAdUnitID;
  /// A secret: never logged or reported.
  static const std::string& SDK_Key();

  int retryAttempt = 0;  ///< Load failures in a row, of either format.
  int rewardedAdImpressions = 0;
  int interstitialAdImpressions = 0;

  bool IsRewardedAdReady() const;
  /// `placement` is only logged.
  void ShowRewarded(const std::string& placement);
  /// Whether the video last asked for has paid its reward.
  bool IsRewardedVideoDone() const { return rewardedDone_; }
  void LoadRewardedAd();

  bool IsInterstitialAdReady() const;
  /// Unpaced; see InterstitialManager.
  void ShowInterstitial();
  /// Shows an interstitial as soon as one is loaded.
  void ShowInterstitialForReady() { StartRoutine(ShowRewardedAfterReady()); }
  Routine ShowRewardedAfterReady();
  void LoadInterstitial();

  void ShowBanner();

  // Revenue and impression records.

  void OnAdRevenuePaidEvent(const AdInfo& adInfo);
  void TiktokAdImpressions(const AdInfo& adInfo, const std::string& adFormat, int contentId);
  void FacebookAdImpression(const AdInfo& adInfo);
  void GeneralAdImpression(const AdInfo& adInfo);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnServiceStarted();

  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  /// After a wait that doubles with each failure in a row.
  void RetryLater(void (AdManager::*load)());

  // The service's notices.
  void OnRewardedAdLoadedEvent(const AdInfo&) { retryAttempt = 0; }
  void OnRewardedAdLoadFailedEvent(const AdInfo&) { RetryLater(&AdManager::LoadRewardedAd); }
  void OnRewardedAdFailedToDisplayEvent(const AdInfo&) { LoadRewardedAd(); }
  void OnRewardedAdHiddenEvent(const AdInfo&) { LoadRewardedAd(); }
  void OnRewardedAdClickedEvent(const AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const AdInfo& adInfo);
  void OnInterstitialLoadedEvent(const AdInfo&) { retryAttempt = 0; }
  void OnInterstitialLoadFailedEvent(const AdInfo&) { RetryLater(&AdManager::LoadInterstitial); }
  void OnInterstitialAdFailedToDisplayEvent(const AdInfo&) { LoadInterstitial(); }
  void OnInterstitialHiddenEvent(const AdInfo&) { LoadInterstitial(); }
  void OnInterstitialDisplayedEvent(const AdInfo& adInfo);
  void OnBannerAdLoadedEvent(const AdInfo& adInfo);

  // Notices that need no answer.
  void OnRewardedAdDisplayedEvent(const AdInfo&) {}
  void OnRewardedAdRevenuePaidEvent(const AdInfo&) {}
  void OnInterstitialClickedEvent(const AdInfo&) {}
  void OnBannerAdLoadFailedEvent(const AdInfo&) {}
  void OnBannerAdClickedEvent(const AdInfo&) {}
  void OnBannerAdExpandedEvent(const AdInfo&) {}
  void OnBannerAdCollapsedEvent(const AdInfo&) {}
  void OnBannerAdRevenuePaidEvent(const AdInfo&) {}

  void TrackRewardedAdImpressions();
  void TrackInterstitialAdImpressions();
  void SendNetworkImpressions(const AdInfo& adInfo, int contentId);

  bool rewardedDone_ = false;
};

}  // namespace vow
