/*
 * Drives the game's advert, reporting, remote setting, connection and tracking code through the
 * fixture's fake ads, web, device and reports, then checks what was shown, reported or saved.
 * OpenDay brings the managers up, so a failure meant to hit their start has to be set before it,
 * and one meant for a later call after it. Taking the reports also empties them, so a second take
 * sees just what came in between. Waits are crossed by running the engine with Frames and RunFor.
 */
#include "engine/base/Log.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/InternetConnectionChecker.h"
#include "game/services/InterstitialManager.h"
#include "game/services/RemoteConfig.h"
#include "game/services/Rewarded.h"
#include "game/services/Starters.h"
#include "platform/Settings.h"
#include "support/GameTest.h"

namespace vow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using ServicesTest = GameTest;

// The count lives outside the component, so a test can still read it once the scene and the
// requester are gone. The pointer must be set before the first grant.
struct Requester : Behaviour {
  int* grants = nullptr;
  void Grant() { ++*grants; }
};

TEST_F(ServicesTest, TheLoaderStartsOneSetOfManagersAndNeverShowsTheKey) {
  TheSettings().serviceKey = "secret";
  // The listener stays in place for the whole test, so the lines logged by both openings of the
  // loader are searched for the key.
  const LogListener listener([](LogLevel, std::string_view line) { EXPECT_EQ(line.find("secret"), line.npos); });
  Open(0);
  RunFor(2);
  // One opening reports the level pair twice, around the four reports of the services starting.
  // The second opening below gives the two pairs alone, because the services are already up.
  EXPECT_THAT(reports.Take(), ElementsAre("level_start_1", "start:Level:1", "start", "initialize", "user",
                                          "events_worked", "level_start_1", "start:Level:1"));
  const Ref<AdManager> first = AdManager::instance;

  Open(0);
  RunFor(2);
  EXPECT_EQ(AdManager::instance, first);
  // Hidden objects are searched too, so a second manager that was merely switched off would still
  // be counted.
  EXPECT_EQ(FindAll<AdManager>(Search::IncludeHidden).size(), 1U);
  EXPECT_THAT(reports.Take(), ElementsAre("level_start_1", "start:Level:1", "level_start_1", "start:Level:1"));
}

TEST_F(ServicesTest, LoadsAreRetriedWithDoublingWaitsOnOneCounter) {
  OpenDay(5);
  ads.failsToLoad = true;
  // Loads made while the day opened are dropped, so the first entry is the one that follows the
  // close.
  ads.loads.clear();
  ads.Close(AdFormat::Rewarded);
  // The seven waits add up to 190 seconds, and an eighth of 64 would end at 254, so 192 seconds
  // hold exactly eight loads.
  RunFor(192);
  std::vector<long> waits;
  for (std::size_t i = 1; i < ads.loads.size(); ++i)
    waits.push_back(std::lround(ads.loads[i].second - ads.loads[i - 1].second));
  EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));

  // The failures were all of rewarded videos, yet a loaded interstitial clears the counter, since
  // the formats share it.
  ads.Fire(AdFormat::Interstitial, &AdNotices::loaded);
  EXPECT_EQ(AdManager::instance->retryAttempt, 0);
}

TEST_F(ServicesTest, WithoutTheServiceAnOfferDoesNothing) {
  ads.failsToStart = true;
  OpenDay(5);
  EXPECT_FALSE(PlayRewarded({.placement = "p", .event = "e"}, [] { FAIL(); }));
  AdManager::instance->ShowRewarded("p");
  EXPECT_THAT(reports.Take(), IsEmpty());
  EXPECT_EQ(Prefs().GetInt("RewardedImpressions"), 0);
}

TEST_F(ServicesTest, ReportsOfAVideoComeInTheirOrderWithTheMilestones) {
  // Starting from 27, the four videos are numbers 28 to 31. The third one is the 30th, which is
  // why its case alone expects the two milestone reports, and why the cases can't be reordered
  // freely.
  Prefs().SetInt("RewardedImpressions", 27);
  OpenDay(5);
  const std::pair<VideoReports, std::vector<std::string>> cases[] = {
      {VideoReports::ShowEvent, {"reward_show_e"}},
      {VideoReports::ShowAttributionEvent, {"rewardadshow", "reward_show_e"}},
      {VideoReports::AttributionShowEvent, {"rewardadshow", "rewarded_30", "rewarded_show30", "reward_show_e"}},
      {VideoReports::EventShowAttribution, {"reward_show_e", "rewardadshow"}},
  };
  for (const auto& [order, names] : cases) {
    EXPECT_TRUE(PlayRewarded({.placement = "p", .event = "e", .reports = order}));
    ads.FinishVideo();
    Frames(1);
    EXPECT_EQ(reports.Take(), names);
  }
  EXPECT_EQ(Prefs().GetInt("RewardedImpressions"), 31);
}

TEST_F(ServicesTest, ARequestGrantsInTheOrderItNames) {
  // The handler leaves the event at its first grant, so one request can't be paid again by later
  // videos. A new request has to join again.
  struct Asker : Behaviour {
    int grants = 0;
    void Grant() {
      ++grants;
      AdManager::RewardedVideoCompleted.Remove(*this, &Asker::Grant);
    }
  };
  // Grants after: a request with no video ready and then someone else's video; its own show; its own video's end.
  const std::pair<Grant, std::array<int, 3>> cases[] = {
      {Grant::AtShow, {0, 1, 1}},
      {Grant::OnCompletionJoinedBeforeShow, {1, 1, 2}},
      {Grant::OnCompletionJoinedAfterShow, {0, 0, 1}},
  };
  // With the handler joined before the show, the failed request stays joined and is paid by the
  // other video (1), its own show adds nothing (1), and its own end pays again (2). Joined after
  // the show, the failed request leaves nothing behind, so only its own end pays (0, 0, 1).
  // Granting at the show pays without waiting for the end (0, 1, 1).
  for (const auto& [grant, expected] : cases) {
    OpenDay(5);
    auto& asker = Add().Add<Asker>();
    const RewardRequest request{.video = {.placement = "p"}, .grant = grant};
    std::array<int, 3> grants{};
    // Without a loaded video the request returns false, which is the moment where the three orders
    // begin to differ.
    ads.Unload(AdFormat::Rewarded);
    EXPECT_FALSE(RequestReward(asker, &Asker::Grant, request));
    ads.Load(AdFormat::Rewarded, "unit");
    Frames(1);
    PlayRewarded({.placement = "other"});
    ads.FinishVideo();
    Frames(1);
    grants[0] = asker.grants;
    EXPECT_TRUE(RequestReward(asker, &Asker::Grant, request));
    grants[1] = asker.grants;
    ads.FinishVideo();
    grants[2] = asker.grants;
    EXPECT_EQ(grants, expected) << int(grant);
  }
}

TEST_F(ServicesTest, APendingRewardIsGrantedOnceAndOnlyForItsOwnVideo) {
  OpenDay(5);
  PendingReward<int> pending;
  ASSERT_TRUE(RequestReward({.video = {.placement = "hair"}}));
  pending.Ask(3);
  // A predicate that refuses leaves the reward pending, so the plain take after it still gets 3.
  // That take empties it, and a further one finds nothing.
  EXPECT_EQ(pending.TakeIf([](int asked) { return asked == 4; }), std::nullopt);
  EXPECT_EQ(pending.Take(), 3);
  EXPECT_EQ(pending.Take(), std::nullopt);

  // The first pass asks for 3 along with the hair video. The second pass closes that video before
  // starting the daily one and asks for nothing, so 3 must not survive to be paid by the daily
  // video.
  for (const char* placement : {"hair", "daily"}) {
    ads.Close(AdFormat::Rewarded);  // The hair's video is closed early,
    Frames(1);
    ASSERT_TRUE(RequestReward({.video = {.placement = placement}}));
    // The comparison goes through std::string because comparing two char pointers would compare
    // addresses, not text.
    if (placement == std::string("hair")) pending.Ask(3);
  }
  ads.FinishVideo();
  EXPECT_EQ(pending.Take(), std::nullopt) << "and the next was watched for something else";
}

TEST_F(ServicesTest, OnlyAnEarnedRewardReachesOnlyLivingHandlers) {
  OpenDay(5);
  int grants = 0;
  auto& requester = Add().Add<Requester>();
  requester.grants = &grants;
  AdManager::RewardedVideoCompleted.Add(requester, &Requester::Grant);

  // A show that fails must not pay, and a video is ready again two frames later. Closing without a
  // reward pays nothing either.
  ads.failsToShow = true;
  PlayRewarded({});
  Frames(2);
  EXPECT_TRUE(IsVideoReady());
  ads.Close(AdFormat::Rewarded);
  EXPECT_EQ(grants, 0);

  reports.Take();
  ads.FinishVideo();
  EXPECT_EQ(grants, 1);
  EXPECT_THAT(reports.Take(), ElementsAre("rewardadclose"));

  // The new day replaces the scene and the requester with it, while the event is static and lives
  // on. Finishing a video now must not call the handler of the destroyed component, so the count
  // stays at 1.
  OpenDay(6);
  ads.FinishVideo();
  EXPECT_EQ(grants, 1);
  EXPECT_THAT(reports.Take(), IsEmpty());
}

TEST_F(ServicesTest, TheBannerAndRevenueAreReportedOnce) {
  OpenDay(5);
  EXPECT_FALSE(ads.bannerShown);
  ads.network = "Pangle";
  // Three calls produce a single banner report, and that one carries the content id 3.
  for (int walk = 0; walk < 3; ++walk) {
    AdManager::instance->ShowBanner();
    Frames(1);
  }
  EXPECT_TRUE(ads.bannerShown);
  EXPECT_THAT(reports.all.back().parameters, Contains(ReportParameter{"content_id", "3"}));
  ads.Fire(AdFormat::Banner, &AdNotices::revenuePaid);
  EXPECT_THAT(reports.all.back().parameters, Contains(ReportParameter{"VALUE", 0.25}));
  EXPECT_THAT(reports.Take(), ElementsAre("bannershow", "pangle_impression", "ad_revenue", "ad_impression"));
}

TEST_F(ServicesTest, InterstitialsKeepTheirIntervalOfPlay) {
  OpenDay(5);
  InterstitialManager& pacing = *InterstitialManager::instance;
  // Play time is 57 seconds, then 10 seconds pass with the time scale at zero. Those don't count,
  // so nothing is due at 67 seconds of running, but 3 more of play make 60 and it is.
  RunFor(57);
  Time().scale = 0;
  RunFor(10);
  pacing.ShowInterstitial();
  EXPECT_THAT(ads.shown, IsEmpty());

  Time().scale = 1;
  RunFor(3);
  pacing.ShowInterstitialDating();
  // Two requests in a row show one advert, because showing it clears the ready flag and puts the
  // timer back to 0.
  pacing.ShowInterstitial();
  EXPECT_THAT(ads.shown, ElementsAre(AdFormat::Interstitial));
  EXPECT_THAT(reports.Take(), ElementsAre("interadshow", "interstitial_1", "interstitial_show1"));
  EXPECT_FALSE(pacing.interstitialReady);
  EXPECT_EQ(pacing.cooldownTimer, 0);
}

TEST_F(ServicesTest, TheAppOpenAdvertWaitsForTheFirstLevel) {
  OpenDay(5);
  engine.SetPaused(false);
  EXPECT_THAT(ads.shown, IsEmpty());
  // The same return from a pause shows nothing while this key is unset and the app open advert
  // once it is 1.
  Prefs().SetInt("FirstAppOpen", 1);
  engine.SetPaused(true);
  engine.SetPaused(false);
  EXPECT_THAT(ads.shown, ElementsAre(AdFormat::AppOpen));
}

TEST_F(ServicesTest, OnlyWholeNumbersBecomeIntervals) {
  OpenDay(5);
  RemoteConfig& config = *RemoteConfig::instance;
  // The accepted " +045 " comes second so that each later case, being refused, must leave 45 in
  // place. The last number is one more than a 32-bit int can hold.
  const std::pair<const char*, const char*> cases[] = {
      {"90", "90"}, {" +045 ", "45"}, {"30s", "45"}, {"1.5", "45"}, {"+-3", "45"}, {"", "45"}, {"2147483648", "45"}};
  for (const auto& [fetched, held] : cases) {
    // Zeroing the timer first proves that an answer sets it again even when the held interval
    // doesn't change.
    InterstitialManager::instance->cooldownTimer = 0;
    web.Answer({.body = fmt::format(R"({{"NORMAL_INTERSTITIAL_AD_INTERVAL_CD": "{}"}})", fetched)});
    EXPECT_EQ(config.normalInterstitialAdInterval, held) << fetched;
    EXPECT_EQ(InterstitialManager::instance->cooldownTimer, std::stof(held));
    // The routine is started again by hand so that a fetch is waiting for the next case's answer.
    config.working = false;
    config.StartRoutine(config.ServiceStart());
    RunFor(1);
  }
  EXPECT_EQ(config.DateLevelTimer(), 1000);
}

TEST_F(ServicesTest, AFailedFetchMakesAnInterstitialDue) {
  OpenDay(5);
  // A failed fetch must still end the work and let interstitials go ahead, or play without a
  // connection would leave both waiting.
  web.Answer({.error = "offline"});
  Frames(1);
  EXPECT_TRUE(InterstitialManager::instance->interstitialReady);
  EXPECT_FALSE(RemoteConfig::instance->working);
}

TEST_F(ServicesTest, AFailedProbeHoldsTheGameUntilOneWorksOrThePlayerGoesOn) {
  OpenDay(5);
  auto& checker = Add().Add<InternetConnectionChecker>();
  checker.popUp = AddHidden(Root());
  const auto expectBlocked = [&](bool blocked) {
    Frames(1);
    EXPECT_EQ(checker.popUp->IsShown(), blocked);
    EXPECT_EQ(Time().scale, blocked ? 0 : 1);
  };
  // The last probe fails, so the part below starts from a blocked game.
  for (const bool offline : {true, false, true}) {
    checker.TryAgain();
    web.Answer(offline ? WebResult{.error = "offline"} : WebResult{});
    expectBlocked(offline);
  }
  // A retry that is still on its way does not bring the popup back.
  checker.TryAgain();
  // The player goes on after the retry was sent and before its failure arrives, so the late answer
  // has to be ignored.
  checker.PlayOffline();
  web.Answer({.error = "offline"});
  expectBlocked(false);
}

TEST_F(ServicesTest, ADeviceThatAsksBeforeTrackingReportsItsAnswer) {
  device.asksBeforeTracking = true;
  // The flag is static and may still be set from an earlier start, so it is cleared to make this
  // opening ask again.
  SdkManager::IsInit = false;
  Open(0);
  EXPECT_TRUE(SdkManager::IsInit);
  EXPECT_THAT(reports.all, Contains(testing::Field(&Report::parameters, Contains(ReportParameter{"status", "1"}))));
}

}  // namespace
}  // namespace vow
