/*
 * Tests two parts of the superhero level: the last fight with the boss and the heroine's fire. The
 * fight fixture skips to the third roof and lets the boss strike by himself, while the tests set
 * health directly to choose who falls and when. Health controllers, the striker and the game flow
 * work together there, and the first fall settles the panel. The fire fixture has its own scene
 * and is driven by press, move and release.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/superhero/Superhero_AlienController.h"
#include "game/minigames/action/superhero/Superhero_GameFlow.h"
#include "game/minigames/action/superhero/Superhero_HealthController.h"
#include "game/minigames/action/superhero/Superhero_LoopFire.h"
#include "game/minigames/action/superhero/Superhero_TutorialController.h"
#include "support/GameTest.h"

namespace vow {
namespace {

/// The last roof: the heroine and the boss a metre from her, awake. The roofs before it are over.
class SuperheroFightTest : public GameTest {
 protected:
  // Also called from within a test to start over, so it opens the day again and replaces each
  // reference it hands out.
  void SetUp() override {
    OpenDay(16);
    RigOf(Root().AddChild("camera").Add<Camera>());  // For the blows' shakes.
    Object& carrier = Root().AddChild("carrier");
    flow = carrier.Add<Superhero_GameFlow>();
    // Marks the first two roofs as passed, so the flow deals with roof3 and its one enemy.
    flow->roof1Changed = flow->roof2Changed = true;
    flow->skills = Root().AddChild("skills");
    Image& bar = AddBlankImage(Root());
    // The flow gets the object around the bar, to hide it whole; the health controllers get the
    // image itself.
    flow->bossHealthBar = bar.GetObject().Parent();
    for (Ref<Object>* target :
         {&flow->roof2RunTarget, &flow->roof3RunTarget, &flow->roof2JumpTarget, &flow->roof3JumpTarget}) {
      *target = Root().AddChild("target");
    }
    Object& body = carrier.AddChild("body");
    body.tag = std::string(kPlayerTag);
    flow->anim = AddBlankAnimator(body, {"Run", "Jump", "Dead"});
    heroine = carrier.Add<Superhero_HealthController>();
    heroine->isPlayer = true;
    heroine->anim = flow->anim;
    heroine->bossHealthBar = bar;

    Object& enemy = Root().AddChild("boss", {0, 0, 1});
    boss = enemy.Add<Superhero_HealthController>();
    boss->isBoss = true;
    boss->health = 100;
    boss->bossHealthBar = bar;
    boss->anim = AddBlankAnimator(enemy, {"Walk", "Attack", "Dead", "Hit"});
    striker = enemy.Add<Superhero_AlienController>();
    striker->isBoss = true;
    striker->alienAnim = boss->anim;
    // Seconds of wind-up before a blow. With damage 10, a blow costs her 10 every half second.
    striker->attackAmount = 0.5f;
    striker->damage = 10;
    // He stands 1 m away, inside this limit, so he strikes from the start instead of walking up.
    striker->walkDistanceLimit = 2;
    striker->canAttack = true;
    flow->roof3 = {striker};
    Frames(1);
  }

  static bool Won() { return GameManager::instance->winUI->IsShown(); }
  static bool Failed() { return GameManager::instance->FailUI->IsShown(); }

  Ref<Superhero_GameFlow> flow;
  Ref<Superhero_HealthController> heroine, boss;
  Ref<Superhero_AlienController> striker;
};

TEST_F(SuperheroFightTest, TheBossStrikesOnceForEachWindUp) {
  RunFor(1.6f);  // Blows land at 0.5, 1 and 1.5 s.
  // Three blows of 10 from 100. Striking in each frame after a wind-up would take far more.
  EXPECT_FLOAT_EQ(heroine->health, 70);
}

TEST_F(SuperheroFightTest, TheFirstFallEndsTheFightAndTheOtherChangesNothing) {
  for (const bool bossFirst : {true, false}) {
    if (!bossFirst) SetUp();  // A fresh fight.
    (bossFirst ? boss : heroine)->health = 0;
    // Lets the first fall be noticed before the second, so the order is clear to the flow.
    Frames(2);
    (bossFirst ? heroine : boss)->health = 0;
    // Long enough for a late panel from the second fall to show, if it wrongly led to one.
    RunFor(6);
    EXPECT_EQ(Won(), bossFirst);
    EXPECT_EQ(Failed(), !bossFirst);
    EXPECT_FALSE(flow->skills->IsShown());
    EXPECT_FALSE(flow->bossHealthBar->IsShown());
  }
}

TEST_F(SuperheroFightTest, NoBlowLandsAfterTheBossHasFallen) {
  RunFor(0.7f);
  EXPECT_FLOAT_EQ(heroine->health, 90);
  // Falls 0.2 s into the second wind-up, which would have landed at 1 s. Below zero has to count
  // as fallen just like zero.
  boss->health = -5;
  RunFor(3);
  EXPECT_FLOAT_EQ(heroine->health, 90);
  EXPECT_TRUE(boss->isDead);
}

/// The fire chosen on its toggle after the lessons, and a button beside it.
class SuperheroFireTest : public GameTest {
 protected:
  void SetUp() override {
    OpenDay(16);
    RigOf(Root().AddChild("camera").Add<Camera>());
    auto& lessons = Root().AddChild("lessons").Add<Superhero_TutorialController>();
    // The lessons exist but do not run, and they report that none is playing, so they do not hold
    // the fire back.
    lessons.SetEnabled(false);
    lessons.isTutPlaying = false;
    lessons.skillTut2 = AddHidden(Root());
    lessons.loopTut = AddHidden(Root());

    Object& canvas = AddScreenCanvas(Root(), "canvas");
    auto& toggle = AddElement(canvas, "fire", {.at = {-300, 0}, .size = {150, 150}}).Add<SkillToggle>();
    // The fire has to be the chosen skill for a press on the world to light it.
    toggle.SetOn(true);
    AddElement(canvas, "button", {.at = {300, 0}, .size = {150, 150}}).Add<Button>();
    fire = toggle.GetObject().Add<Superhero_LoopFire>();
    fire->isTutPlayed = true;
    fire->attackDelay = 0.1f;
    Object& body = Root().AddChild("body");
    fire->player = body;
    fire->playerAnim = AddBlankAnimator(body, {"FireAttack"});
    fire->fireVFX = Root().AddChild("flame").Add<ParticleSystem>();
    fire->fireDamageObj = AddHidden(Root(), "reach");
    fire->fireSFX = Root().AddChild("roar").Add<AudioSource>();
    Frames(2);
  }

  Ref<Superhero_LoopFire> fire;
};

TEST_F(SuperheroFireTest, ReleasingPutsTheFlameOutWhereverTheFingerIs) {
  struct Case {
    const char* where;
    Vec2 release;
  };
  // The first release is where the press was; the second is the middle of the button, 300 right of
  // the centre, where the interface could take the release for itself.
  for (const Case& lift : {Case{"over the world", {540, 1500}}, Case{"over a button", {840, 960}}}) {
    SCOPED_TRACE(lift.where);
    TheInput().FeedPress({540, 1500});
    RunFor(0.5f);
    // Stops the test here if the flame never lit, since the checks after the release would then
    // pass for nothing.
    ASSERT_TRUE(fire->fireDamageObj->IsShown());
    TheInput().FeedMove(lift.release);
    Frames(2);
    TheInput().FeedRelease(lift.release);
    Frames(2);
    EXPECT_FALSE(fire->Burning());
    EXPECT_FALSE(fire->fireDamageObj->IsShown());
    EXPECT_FALSE(fire->playerAnim->GetBool("FireAttack"));
    RunFor(3);  // The fuel comes back.
  }
}

}  // namespace
}  // namespace vow
