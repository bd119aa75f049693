#include <gmock/gmock.h>

#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "game/minigames/action/mafia_escape/MafiaChairPart.h"
#include "game/minigames/action/mafia_escape/MafiaEscape.h"
#include "support/GameTest.h"

namespace vow {
namespace {

class MafiaEscapeTest : public GameTest {
 protected:
  /// With no screws after it.
  MafiaChairPart& AddChair() {
    Object& object = Root().AddChild("chair");
    auto& chair = object.Add<MafiaChairPart>();
    object.Add<HapticSource>();
    chair.source = object.Add<AudioSource>();
    chair.animChar = chair.animChair = AddBlankAnimator(object, {"Swing", "Escape"});
    chair.animChair->Declare("AnimationSpeed");
    chair.progressBar = AddBlankImage(Root());
    for (Ref<Object>* part : {&chair.tutorial, &chair.fightCharacter, &chair.fightCamera}) *part = AddHidden(Root());
    chair.chairCharacter = Root().AddChild("captive");
    chair.mafia2 = Root().AddChild("guard");
    return chair;
  }
};

TEST_F(MafiaEscapeTest, TheGateStaysOpenUntilThereIsAVideo) {
  OpenDay(11);
  auto& escape = Root().AddChild("escape").Add<MafiaEscape>();
  escape.SetEnabled(false);
  escape.rvMenu = Root().AddChild("gate");
  escape.chairPart = AddChair();
  escape.chairPart->SetEnabled(false);

  ads.Unload(AdFormat::Rewarded);
  escape.PlayMinigame();
  RunFor(0.2f);
  EXPECT_TRUE(escape.rvMenu->IsShown());
  EXPECT_FALSE(escape.chairPart->IsEnabled());

  ads.Load(AdFormat::Rewarded, "unit");
  Frames(2);
  escape.PlayMinigame();
  ads.Close(AdFormat::Rewarded);
  RunFor(0.2f);
  EXPECT_THAT(ads.shown, testing::ElementsAre(AdFormat::Rewarded));
  EXPECT_FALSE(escape.rvMenu->IsShown());
  EXPECT_TRUE(escape.chairPart->IsEnabled()) << "a video that is closed early counts too";
}

TEST_F(MafiaEscapeTest, ABrokenChairTakesNoMoreTapsAndHandsOverWithoutScrews) {
  OpenDay(11);
  const MafiaChairPart& chair = AddChair();
  for (int tap = 0; tap < 12; ++tap) {
    TheInput().FeedPress({});
    TheInput().FeedRelease({});
    Frames(3);
  }
  EXPECT_NEAR(chair.animationSpeed, 2.6f, 1e-4f);
  RunFor(4);
  EXPECT_FALSE(chair.tutorial->IsShown());
  EXPECT_TRUE(chair.fightCharacter->IsShown());
  EXPECT_FALSE(chair.IsEnabled());
}

}  // namespace
}  // namespace vow
