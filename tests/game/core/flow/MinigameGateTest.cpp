/*
 * Puts a gate that asks for a video or a ticket in front of a minigame, and counts how often the
 * minigame starts. The gate is opened by hand in a running day; a press, then a popup choice or a
 * closed ad, leads after a short delay to its next callback. The ticket count, the shown ads and
 * the scene index tell how the way on was paid for.
 */
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/MinigameGate.h"
#include "support/GameTest.h"

namespace vow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MinigameGateTest : public GameTest {
 protected:
  MinigameGate& OpenGate(int day = 11) {
    OpenDay(day);
    auto& gate = Root().AddChild("gate rules").Add<MinigameGate>();
    gate.rvPanel = AddHidden(Root(), "gate");
    gate.video = {.placement = "RV_PlayMinigame"};
    // Counts the starts instead of starting anything, so a double start would show up as 2.
    gate.next = [this] { ++started; };
    gate.Open();
    return gate;
  }
  int started = 0;
};

TEST_F(MinigameGateTest, TheGateStaysOpenUntilThereIsAVideoAndTheShowPaysForIt) {
  MinigameGate& gate = OpenGate();
  // Without a loaded video or a ticket the press leads nowhere, and the gate has to stay up for
  // another try.
  ads.Unload(AdFormat::Rewarded);
  gate.PlayMinigame();
  RunFor(0.2f);
  EXPECT_TRUE(gate.rvPanel->IsShown());
  EXPECT_EQ(started, 0);

  ads.Load(AdFormat::Rewarded, "unit");
  Frames(2);
  gate.PlayMinigame();
  ads.Close(AdFormat::Rewarded);
  // Half the delay has passed and nothing may have started; the next run takes it to one and a
  // half.
  RunFor(MinigameGate::kStartDelay / 2);
  EXPECT_EQ(started, 0);
  RunFor(MinigameGate::kStartDelay);
  EXPECT_THAT(ads.shown, ElementsAre(AdFormat::Rewarded));
  EXPECT_FALSE(gate.rvPanel->IsShown());
  EXPECT_EQ(started, 1) << "a video that is closed early counts too";
}

TEST_F(MinigameGateTest, ATicketStartsTheMinigameOnceHoweverOftenItIsAnswered) {
  Prefs().SetInt("Ticket", 2);
  MinigameGate& gate = OpenGate();
  gate.PlayMinigame();
  ChooseTicket();
  gate.PlayMinigame();  // The button pressed again during the panel's shrink.
  // A late answer to a gate that is already paid: there is still one start, and one of the two
  // tickets is left.
  ChooseVideo();
  RunFor(0.5f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(TicketManager::instance->ticket, 1);
}

TEST_F(MinigameGateTest, AVideoOnlyGateOffersNoTicket) {
  Prefs().SetInt("Ticket", 2);
  MinigameGate& gate = OpenGate();
  // Two tickets are at hand, yet the press goes straight to the video and both are kept.
  gate.videoOnly = true;
  gate.PlayMinigame();
  EXPECT_FALSE(PopupIsOpen());
  ads.Close(AdFormat::Rewarded);
  RunFor(0.5f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(TicketManager::instance->ticket, 2);
}

TEST_F(MinigameGateTest, DecliningOffersThePaidSkipAndTheGateStandsUntilItIsBought) {
  Prefs().SetInt("Ticket", 1);
  MinigameGate& gate = OpenGate();
  GameManager& game = *GameManager::instance;
  gate.Decline();
  Frames(2);
  EXPECT_TRUE(game.skipUI->IsShown());
  EXPECT_FALSE(gate.rvPanel->IsShown());
  EXPECT_EQ(Time().scale, 0);
  // Closing the skip panel brings the gate back in the same scene. The way past it has to be paid
  // for, below with the single ticket, and the minigame is then never started.
  game.CloseSkip();
  Frames(2);
  EXPECT_TRUE(gate.rvPanel->IsShown()) << "no free day";
  EXPECT_EQ(SceneIndex(), 11);

  gate.Decline();
  LevelManager::instance->SkipLevel();
  ChooseTicket();
  Frames(3);
  EXPECT_EQ(SceneIndex(), 12);
  EXPECT_EQ(TicketManager::instance->ticket, 0);
  EXPECT_EQ(started, 0);
}

TEST_F(MinigameGateTest, DirectPlayPassesTheGateOver) {
  // Set before the gate opens, since opening decides whether the panel shows or the minigame
  // starts without it.
  SetDirectPlay(true);
  const MinigameGate& gate = OpenGate();
  RunFor(0.2f);
  EXPECT_FALSE(gate.rvPanel->IsShown());
  EXPECT_EQ(started, 1);
  EXPECT_THAT(ads.shown, IsEmpty());
}

}  // namespace
}  // namespace vow
