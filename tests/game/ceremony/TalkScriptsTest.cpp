/*
 * Times two kinds of talk in the bare hall: one tied to a couple's arrival, which hands back to
 * the judgement, and an intro that leads to a minigame.
 */
#include "game/ceremony/TalkScripts.h"

#include "game/ceremony/BareHall.h"

namespace vow {
namespace {

class TalkScriptsTest : public BareHallTest {
 protected:
  EventTalkScript& AddArrivalTalk() {
    CoupleEvent& event = AddCouple(true);
    event.haveEventTalk = true;
    event.EventGameObject = AddHidden(Root());
    auto& talk = event.EventGameObject->Add<EventTalkScript>();
    talk.bubble1 = AddHidden(Root());
    // Differs from the 4 s of a single line, so a bubble that followed this timer under oneTalk
    // would be noticed.
    talk.timerFortalk1 = 10;
    talk.contiuneJudgement = true;
    Begin();
    return talk;
  }
};

TEST_F(TalkScriptsTest, OneLineLastsFourSecondsAndHandsBack) {
  EventTalkScript& talk = AddArrivalTalk();
  talk.oneTalk = true;
  SecondsUntilShown(talk.bubble1);
  EXPECT_NEAR(SecondsUntilShown(talk.bubble1, false), 4, 0.05f);
  EXPECT_NEAR(SecondsUntilShown(hall->JudgementUI), 2, 0.05f);
}

TEST_F(TalkScriptsTest, HandingBackToAMissingHallIsReported) {
  AddArrivalTalk().twoTalk = true;
  RunFor(20);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("hall")));
  EXPECT_FALSE(hall->JudgementUI->IsShown());
}

TEST_F(TalkScriptsTest, AnIntroWithAButtonWaitsForIt) {
  auto& intro = Add().Add<GeneralFirstTalk>();
  // One object plays all three parts, so hiding the map at the end hides the talker too.
  intro.talker = intro.walkPose = intro.weddingMap = Add();
  intro.talkerAnim = AddBlankAnimator(*intro.talker, {"Walk", "Talk"});
  intro.minigameMap = AddHidden(Root());
  intro.MinigameSkip = AddHidden(Root());
  intro.talk3 = intro.minigameButton = true;
  // The waits add up to 18 s. The 5 s run after them shows that nothing goes on until HelpMinigame
  // is called.
  EXPECT_NEAR(SecondsUntilShown(intro.MinigameSkip), 1 + 3 + 4 + 4.5f + 4.5f + 1, 0.05f);
  RunFor(5);
  EXPECT_FALSE(GameManager::instance->speedUpButton->IsShown());
  intro.HelpMinigame();
  EXPECT_NEAR(SecondsUntilShown(intro.minigameMap), 1, 0.05f);
  EXPECT_FALSE(intro.weddingMap->IsShown());
}

}  // namespace
}  // namespace vow
