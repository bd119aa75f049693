/*
 * Tests the restaurant of day 41: the guests' walks to their tables and back, the text of the
 * countdown, how plates are served, how the day is lost and how the chef behaves at rest. The
 * fixture brings its tests to a first table that is full. `ArriveWith` then sets the hands, the
 * order and the position that a serve depends on, without steering the player there.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/navigation/NavAgent.h"
#include "game/minigames/action/maid_restaurant/Maid_Kitchen.h"
#include "game/minigames/action/maid_restaurant/Maid_Player.h"
#include "game/minigames/action/maid_restaurant/Maid_Tables.h"
#include "walkthroughs/Playthrough.h"
#include "walkthroughs/Steps.h"

// The guests of the restaurant walk by themselves, so no way steers them: each must find its way through the furniture
// to its table, sit, and after leaving come back through the door and sit again.
namespace vow {
namespace {

TEST(Restaurant, EveryCoupleReachesItsSeatAndComesBackToIt) {
  SavedDay game(41);
  PressPlay(game);
  const auto tables = FindAll<Maid_TableController>();
  ASSERT_EQ(tables.size(), 4u);
  std::map<const Maid_TableController*, int> sittings;
  std::map<const Maid_TableController*, bool> seated;
  game.WaitUntil(
      [&] {
        for (const Maid_TableController* table : tables) {
          // Counts only the change from empty to full: `exchange` gives back the old flag, so a
          // table that stays full over many polls adds one.
          if (table->isFull && !std::exchange(seated[table], true)) ++sittings[table];
          if (!table->isFull) seated[table] = false;
          const Maid_CoupleController& couple = *table->coupleController;
          // Checked at every poll, so an agent that is lost only for a while fails the test too.
          EXPECT_FALSE(couple.maleAgent->IsLost() || couple.femaleAgent->IsLost()) << table->GetObject().Path();
        }
        // Nobody is served, so the first couple is soon back for a second try.
        return std::ranges::all_of(tables, [&](auto* table) { return sittings[table] >= 1; }) &&
               sittings[tables.front()] >= 2;
      },
      "every couple at its table, and the first one twice", 110);
}

TEST(Restaurant, TheCountdownNeverReadsBelowNothing) {
  // Fractions are dropped, not rounded: 59.99 reads 00:59. A time just past zero reads the same as
  // zero.
  for (const auto& [seconds, shown] :
       {std::pair{95.4f, "01:35"}, {59.99f, "00:59"}, {0.f, "00:00"}, {-0.01f, "00:00"}}) {
    EXPECT_EQ(Maid_PlayerManager::Countdown(seconds), shown) << seconds;
  }
}

/// Day 41 from Play, with the first couple seated and waiting.
class RestaurantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PressPlay(game);
    table = Find<Maid_TableController>();
    game.WaitUntil([&] { return table->isFull; }, "the first couple seated", 40);
    manager = Require<Maid_PlayerManager>();
    references = Require<Maid_References>();
  }

  Object& NewPlate(std::string name) { return TheEngine().ActiveScene().Root().AddChild(std::move(name)); }

  /// Puts plates of what the couple ordered in her hands, and her in the table's ring.
  void ArriveWith(int plates) {
    const Ref<Object> holds[] = {references->plateTarget1, references->plateTarget2};
    // There are two holds, so `plates` must be from 0 to 2; a third would read past the array.
    for (int i = 0; i < plates; ++i) NewPlate("carried").SetParent(holds[i].Get());
    // Set whatever the number of plates, so that full hands with only one plate can be tested.
    manager->isHandFull = true;
    manager->isCake = table->coupleController->isCake;
    manager->isSteak = table->coupleController->isSteak;
    const Vec3 ring = table->GetObject().FindChild("service zone")->Position();
    // She is moved last, when the hands and the order are ready for the serve.
    manager->GetObject().SetPosition(ring);
  }

  // Opens the day when the fixture is constructed, before `SetUp` presses Play, and is destroyed
  // after the references below it.
  SavedDay game{41};
  Ref<Maid_TableController> table;
  Ref<Maid_PlayerManager> manager;
  Ref<Maid_References> references;
};

TEST_F(RestaurantTest, AServeShrinksAwayThePlatesBeforeAndKeepsItsOwn) {
  const Ref<Object> old1 = NewPlate("old"), old2 = NewPlate("old");
  // Stand for the plates of an earlier serve, so that the real serve has something to clear.
  table->plate1 = old1;
  table->plate2 = old2;
  ArriveWith(2);
  game.WaitUntil([&] { return !manager->isHandFull; }, "the serve", 1);
  const Ref<Object> served = table->plate1;
  EXPECT_NE(served, old1);
  game.Wait(Maid_TableController::kShrinkSeconds + 0.2f);
  EXPECT_FALSE(old1) << "a shrunk plate is destroyed";
  EXPECT_FALSE(old2);
  EXPECT_EQ(table->plate1, served) << "the old plate's shrink leaves the new one in its slot";
  EXPECT_TRUE(table->plate2);
  EXPECT_TRUE(table->coupleController->isEating);
}

TEST_F(RestaurantTest, AServeNeedsAPlateInEachHand) {
  ArriveWith(1);
  // As long as the serve with two plates is given to finish, so the wait is not too short to see
  // one.
  game.Wait(1);
  EXPECT_TRUE(manager->isHandFull);
  EXPECT_FALSE(table->plate1);
}

TEST_F(RestaurantTest, NothingIsServedWhileTimeStandsStill) {
  // Stopped before she arrives, so that no running frame can serve first.
  Time().scale = 0;
  ArriveWith(2);
  game.Wait(1);
  EXPECT_TRUE(manager->isHandFull);
  Time().scale = 1;
  game.WaitUntil([&] { return !manager->isHandFull; }, "the serve once time runs", 1);
}

TEST_F(RestaurantTest, TheFifthUnhappyCoupleInTheLastFrameLoses) {
  // Both endings fall due together: the unhappy count is at its limit with a millisecond left to
  // play. The loss must win that tie.
  manager->failCounter = Maid_PlayerManager::kUnhappyToFail;
  manager->remainingGameTime = 0.001f;
  game.WaitFor("fail panel", 3);
  EXPECT_FALSE(game.Sees("win panel"));
}

TEST_F(RestaurantTest, TheChefStaysUprightAndStandsStillWithNowhereToStroll) {
  Maid_ChefController& chef = Require<Maid_ChefController>();
  Object& body = chef.GetObject();
  EXPECT_NEAR(glm::dot(body.Up(), kUp), 1, 1e-5f) << "he has strolled, turning about the vertical only";
  // With no targets left and the current one under his feet, he has nowhere to go. The wait covers
  // a whole pause and a whole leg, with a second to spare.
  chef.patrollingTargets.clear();
  chef.targetPos = body.Position();
  const Vec3 at = body.Position();
  game.Wait(Maid_ChefController::kPauseSeconds + Maid_ChefController::kLegSeconds + 1);
  EXPECT_EQ(body.Position(), at);
}

}  // namespace
}  // namespace vow
