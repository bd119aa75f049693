/*
 * Plays a fist fight without real animation: the tests call the punch and kick events that clips
 * would fire, and check whose turn follows. The constructor builds both fighters on a hidden stage
 * and shows it last. Hits go from an events component to the shared MafiaFight, which changes
 * health and turns in its next frame, so a frame is run between a hit and its check. The fight
 * ends in a hand-over to the escape or in the fail panel.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/flow/GameManager.h"
#include "game/minigames/action/mafia_fight/MafiaFight.h"
#include "support/GameTest.h"

namespace vow {
namespace {

class MafiaFightTest : public GameTest {
 protected:
  MafiaFightTest() {
    OpenDay(54);
    // Hidden until the end of the constructor, so the fight starts with its fields already filled.
    Object& stage = AddHidden(Root(), "fight stage");
    fight = &stage.Add<MafiaFight>();
    Object& heroine = stage.AddChild("heroine");
    Object& guard = stage.AddChild("guard");
    AddBoxCollider(guard, Vec3(0.5f));
    AddKinematicBody(guard);
    fight->charMain = heroine;
    // The animator sits on a child figure, while the events component and the guard's collider sit
    // on the parent.
    fight->mainCharacter = Fighter(heroine.AddChild("figure"));
    fight->enemyCharacter = Fighter(guard.AddChild("figure"));
    fight->enemyCharacter->Declare("AttackType");
    Object& bars = AddScreenCanvas(Root(), "bars");
    bars.Hide();
    fight->enemyHB = AddImage(bars, "his", RoundedRect{});
    fight->playerHB = AddImage(bars, "hers", RoundedRect{});
    for (Ref<Object>* part : {&fight->tutorial, &fight->fightCam, &fight->escapeCam, &fight->tavan, &fight->escapeChar,
                              &fight->floatingJoystick, &fight->tutorial2}) {
      *part = AddHidden(Root());
    }
    // Each side gets the other's animator as its opponent.
    her = &Events(heroine, false, *fight->enemyCharacter);
    him = &Events(guard, true, *fight->mainCharacter);
    stage.Show();
    Frames(1);
  }

  static Animator& Fighter(Object& object) {
    Animator& animator = AddBlankAnimator(object, {"Fight", "Dead", "HitOne", "HitTwo"});
    animator.Declare("Fight");
    animator.Declare("Dead");
    return animator;
  }

  MafiaAnimatorEvents& Events(Object& object, bool enemy, Animator& opponent) {
    auto& events = object.Add<MafiaAnimatorEvents>();
    events.isEnemy = enemy;
    events.mafiaFight = *fight;
    events.enemyAnimator = opponent;
    events.source = object.Add<AudioSource>();
    return events;
  }

  // Runs a frame for the press and another for the release, so that the next tap is a fresh one.
  void Tap() {
    TheInput().FeedPress({540, 900});
    Frames(1);
    TheInput().FeedRelease({540, 900});
    Frames(1);
  }

  bool Attacking(const Ref<Animator>& fighter) const { return fighter->GetBool("Fight"); }

  Ref<MafiaFight> fight;
  Ref<MafiaAnimatorEvents> her, him;
};

TEST_F(MafiaFightTest, TurnsGoByHitsAndFiveDecideItWithNeitherBeatingTheFallen) {
  // The bars were hidden in the constructor, so the fight itself has shown them.
  EXPECT_TRUE(fight->enemyHB->GetObject().Parent()->IsShown());
  Tap();
  EXPECT_TRUE(Attacking(fight->mainCharacter));
  EXPECT_FALSE(fight->tutorial->IsShown());
  her->Punch();
  her->Kick();
  Frames(1);
  EXPECT_TRUE(Attacking(fight->enemyCharacter));  // Two hits: his turn.
  EXPECT_FALSE(Attacking(fight->mainCharacter));
  Tap();  // Does nothing in his turn.
  EXPECT_FALSE(Attacking(fight->mainCharacter));

  him->Kick();  // After his kick one hit of hers is enough for his next turn.
  Frames(1);
  EXPECT_FALSE(Attacking(fight->enemyCharacter));
  // One hit costs 20, so from 100 it takes five to fall.
  EXPECT_FLOAT_EQ(fight->playerHealth, 80);
  Tap();
  // Her third hit; it is enough alone because his last blow was a kick.
  her->Punch();
  Frames(1);
  EXPECT_TRUE(Attacking(fight->enemyCharacter));
  him->Punch();  // After his punch she needs two.
  Frames(1);
  Tap();
  her->Punch();
  Frames(1);
  // Her fourth hit leaves him at 20, and after his punch one hit does not yet pass the turn.
  EXPECT_FALSE(Attacking(fight->enemyCharacter));
  // The second hit of this turn is also her fifth in all: 5 x 20 = 100. The fall must win over the
  // turn he would otherwise get.
  her->Punch();
  Frames(1);
  EXPECT_FLOAT_EQ(fight->enemyHealth, 0);
  EXPECT_TRUE(fight->dead);
  EXPECT_TRUE(fight->enemyCharacter->GetBool("Dead"));
  EXPECT_FALSE(Attacking(fight->mainCharacter) || Attacking(fight->enemyCharacter));
  EXPECT_FALSE(fight->enemyCharacter->GetObject().Parent()->Get<Collider>().IsEnabled());

  // The pause and the swap follow one another, so both have to pass before the escape is in place.
  RunFor(MafiaFight::kPauseSeconds + MafiaFight::kSwapSeconds + 0.1f);
  EXPECT_FALSE(fight->charMain->IsShown());
  EXPECT_TRUE(fight->escapeChar->IsShown() && fight->floatingJoystick->IsShown() && fight->tutorial2->IsShown());
  EXPECT_FALSE(fight->tavan->IsShown());
  EXPECT_FALSE(fight->IsEnabled());
  EXPECT_FALSE(GameManager::instance->FailUI->IsShown());
}

TEST_F(MafiaFightTest, FiveQuietSecondsGiveHimATurnAndWhenBothFallTheFailWins) {
  RunFor(MafiaFight::kGuardWaits - 0.1f);
  EXPECT_FALSE(Attacking(fight->enemyCharacter));
  RunFor(0.2f);
  EXPECT_TRUE(Attacking(fight->enemyCharacter));
  // The waiting time starts again with his turn; left running, it would be above 5 here.
  EXPECT_LT(fight->fightTime, 0.2f);

  // One hit left for each. Both land before the next frame, so the fight finds both at zero at
  // once and has to choose.
  fight->enemyHealth = fight->playerHealth = 20;
  him->Punch();
  her->Punch();
  Frames(1);
  EXPECT_TRUE(fight->mainCharacter->GetBool("Dead"));
  EXPECT_FALSE(fight->enemyCharacter->GetBool("Dead"));
  RunFor(MafiaFight::kFailSeconds + 0.1f);
  EXPECT_TRUE(GameManager::instance->FailUI->IsShown());
  EXPECT_TRUE(fight->charMain->IsShown());  // No hand-over.
}

}  // namespace
}  // namespace vow
