#include <gmock/gmock.h>

#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/superhero/Superhero_AlienController.h"
#include "game/minigames/action/superhero/Superhero_GameFlow.h"
#include "game/minigames/action/superhero/Superhero_HealthController.h"
#include "support/GameTest.h"

namespace vow {
namespace {

/// The last roof: the heroine and the boss a metre from her, awake. The roofs before it are over.
class SuperheroFightTest : public GameTest {
 protected:
  void SetUp() override {
    OpenDay(16);
    RigOf(Root().AddChild("camera").Add<Camera>());  // For the blows' shakes.
    Object& carrier = Root().AddChild("carrier");
    flow = carrier.Add<Superhero_GameFlow>();
    flow->roof1Changed = flow->roof2Changed = true;
    flow->skills = Root().AddChild("skills");
    Image& bar = AddBlankImage(Root());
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
    striker->attackAmount = 0.5f;
    striker->damage = 10;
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
  EXPECT_FLOAT_EQ(heroine->health, 70);
}

TEST_F(SuperheroFightTest, TheFirstFallEndsTheFightAndTheOtherChangesNothing) {
  struct Case {
    bool bossFirst;
  };
  for (const Case fight : {Case{true}, Case{false}}) {
    SetUp();
    (fight.bossFirst ? boss : heroine)->health = 0;
    Frames(2);
    (fight.bossFirst ? heroine : boss)->health = 0;
    RunFor(6);
    EXPECT_EQ(Won(), fight.bossFirst);
    EXPECT_EQ(Failed(), !fight.bossFirst);
    EXPECT_FALSE(flow->skills->IsShown());
    EXPECT_FALSE(flow->bossHealthBar->IsShown());
  }
}

TEST_F(SuperheroFightTest, NoBlowLandsAfterTheBossHasFallen) {
  RunFor(0.7f);
  EXPECT_FLOAT_EQ(heroine->health, 90);
  boss->health = -5;
  RunFor(3);
  EXPECT_FLOAT_EQ(heroine->health, 90);
  EXPECT_TRUE(boss->isDead);
}

}  // namespace
}  // namespace vow
