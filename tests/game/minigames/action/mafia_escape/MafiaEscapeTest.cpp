/*
 * Taps a captive's chair until it breaks and checks that the chair then hands over to the fight by
 * itself. AddChair wires one chair with nothing to follow it, and the test feeds quick taps,
 * waits, and looks at what is shown and whether the chair has switched itself off.
 */
#include <gmock/gmock.h>

#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "game/minigames/action/mafia_escape/MafiaChairPart.h"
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
    // Captive and chair share one animator here, so the parameter declared below exists for both.
    chair.animChar = chair.animChair = AddBlankAnimator(object, {"Swing", "Escape"});
    chair.animChair->Declare("AnimationSpeed");
    chair.progressBar = AddBlankImage(Root());
    for (Ref<Object>* part : {&chair.tutorial, &chair.fightCharacter, &chair.fightCamera}) *part = AddHidden(Root());
    chair.chairCharacter = Root().AddChild("captive");
    chair.mafia2 = Root().AddChild("guard");
    return chair;
  }
};

TEST_F(MafiaEscapeTest, ABrokenChairTakesNoMoreTapsAndHandsOverWithoutScrews) {
  OpenDay(11);
  const MafiaChairPart& chair = AddChair();
  for (int tap = 0; tap < 12; ++tap) {
    // Press and release arrive before the same frame, so a tap this short has to count too.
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
