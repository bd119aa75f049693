/*
 * Tests the built-in adverts, which run on the engine's own clock and draw through a presenter.
 * Showing a full-screen advert freezes the game until its countdown ends or the player closes it,
 * and the listeners hear of it afterwards. A banner freezes nothing. The fixture records the
 * notices in order, so tests can check both what was heard and when.
 */
#include "platform/builtin/HouseAds.h"

#include "platform/AdPresenter.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

using testing::ElementsAre;

// Keeps the open advert with its click and close callbacks, so a test can press them as a player
// would.
struct Presenter : AdPresenter {
  std::optional<HouseAdvert> open;
  float secondsLeft = 0;
  bool banner = false;

  void Open(const HouseAdvert& advert) override { open = advert; }
  void ShowCountdown(float seconds) override { secondsLeft = seconds; }
  void Close() override { open.reset(); }
  void ShowBanner(int /*serial*/, Color /*background*/) override { banner = true; }
  void HideBanner() override { banner = false; }
};

struct UpdateCounter : Component {
  int updates = 0;
  void OnUpdate() override { ++updates; }
};

class HouseAdsTest : public EngineTest {
 protected:
  HouseAdsTest() {
    AdNotices& notices = ads.Notices(AdFormat::Rewarded);
    notices.displayFailed.Add([this](const AdInfo&) { heard.emplace_back("failed"); });
    notices.clicked.Add([this](const AdInfo&) { heard.emplace_back("clicked"); });
    notices.rewardReceived.Add([this](const AdInfo&) { heard.emplace_back("reward"); });
    notices.hidden.Add([this](const AdInfo&) { heard.emplace_back("hidden"); });
    ads.Load(AdFormat::Rewarded, "unit");
    ads.Load(AdFormat::AppOpen, "unit");
    // Loading takes time, so both adverts are ready only after this.
    RunFor(1);
  }

  // Members are set up in the order they are declared, so the presenter is installed before the
  // adverts and both before the constructor's body subscribes.
  Presenter& presenter = static_cast<Presenter&>(engine.Install<AdPresenter>(std::make_unique<Presenter>()));
  AdService& ads = engine.Install<AdService>(std::make_unique<HouseAds>());
  std::vector<std::string> heard;
};

TEST_F(HouseAdsTest, AVideoHoldsTheGameForFiveSecondsAndThenPays) {
  const auto& counter = Add().Add<UpdateCounter>();
  const double before = Time().now;
  ads.Show(AdFormat::Rewarded, "unit");
  // Changed during the advert: the countdown must still take five real seconds, with 0.1 left
  // after 4.9, and the new scale must hold once the game goes on.
  Time().scale = 1.55f;
  RunFor(4.9f);
  EXPECT_EQ(Time().now, before);
  EXPECT_EQ(counter.updates, 0);
  EXPECT_NEAR(presenter.secondsLeft, 0.1f, 0.01f);
  EXPECT_TRUE(heard.empty());

  RunFor(0.2f);
  EXPECT_THAT(heard, ElementsAre("reward", "hidden"));
  EXPECT_FALSE(presenter.open);
  EXPECT_GT(counter.updates, 0);
  EXPECT_FLOAT_EQ(Time().delta, 1.55f * kFrameSeconds);
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(HouseAdsTest, ClosingEarlyPaysNothing) {
  ads.Show(AdFormat::Rewarded, "unit");
  RunFor(2);
  presenter.open->click();
  presenter.open->close();
  // The click and the close are not passed on at once but when the engine runs again.
  EXPECT_TRUE(heard.empty());
  // Runs past the full five seconds, so a countdown that had outlived the close would show up as a
  // reward.
  RunFor(5);
  EXPECT_THAT(heard, ElementsAre("clicked", "hidden"));
  EXPECT_FALSE(Time().frozen);
}

TEST_F(HouseAdsTest, OneAdvertNeverOpensOverAnother) {
  ads.Show(AdFormat::AppOpen, "unit");
  ads.Show(AdFormat::Rewarded, "unit");
  Frames(1);
  EXPECT_THAT(heard, ElementsAre("failed"));
  EXPECT_EQ(presenter.open->format, AdFormat::AppOpen);
}

TEST_F(HouseAdsTest, TheBannerShowsOnceLoadedAndLetsTheGameRun) {
  ads.CreateBanner("unit", kBlack);
  // Asked for before the banner has loaded, so the wish has to be remembered until it has.
  ads.SetBannerShown("unit", true);
  RunFor(1);
  EXPECT_TRUE(presenter.banner);
  EXPECT_FALSE(Time().frozen);
  ads.SetBannerShown("unit", false);
  Frames(1);
  EXPECT_FALSE(presenter.banner);
}

TEST_F(HouseAdsTest, ARoutineThatRunsEveryFrameRestsBehindAnAdvert) {
  int polls = 0;
  Add().Add<Behaviour>().StartRoutine(Until([&] { return ++polls == 3; }));
  ads.Show(AdFormat::Rewarded, "unit");
  RunFor(4.9f);
  // The one poll comes from starting the routine. None follow in 4.9 seconds behind the advert,
  // and the remaining two come in the frames after it ends.
  EXPECT_EQ(polls, 1);
  RunFor(0.3f);
  EXPECT_EQ(polls, 3);
}

}  // namespace
}  // namespace vow
