/*
 * Visits the screens around the days: closet, pets, quiz and hall upgrades. The item runs loop
 * over the game's own lists, so a new costume, hairdo or pet is tried without a change here. TryOn
 * does the work for all three, from scrolling to a tile to seeing it selected.
 */
#include "content/cast/ChosenPet.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr int kDay = 9;

void TryOn(Player& player, const std::string& name, cast::Cost cost) {
  const std::string tile = "tiles/" + name;
  player.ScrollTo(tile);
  player.Tap(tile);
  // Only video offers need this extra step. Other items must be selected by the tap alone, so the
  // saved money has to cover them.
  if (cost.video) PayByTicket(player);
  player.WaitFor(tile + "/selected", 2);
  player.Wait(1.2f);
}

void Enter(Player& player, const char* closet) {
  player.WaitForScene(kDay);
  ReachStartScreen(player);
  player.Tap(closet);
  player.WaitFor("tiles");
}

void TryEveryDress(Player& player) {
  Enter(player, "Closet");
  for (const cast::Costume& costume : cast::Costumes()) TryOn(player, costume.name, costume.cost);
  player.Tap("Back");
}

void TryEveryHairdo(Player& player) {
  Enter(player, "Closet");
  player.Tap("tabs/Hair");
  for (const cast::Hairdo& hairdo : cast::Hairdos()) TryOn(player, hairdo.name, hairdo.cost);
  player.Tap("Back");
}

void MeetEveryPet(Player& player) {
  Enter(player, "Pets");
  for (const cast::PetOffer& offer : cast::PetOffers()) TryOn(player, offer.breed.name, offer.cost);
  // Having no pet is not among the offers, so it is tried by itself, with a default cost.
  TryOn(player, "No pet", {});
  player.Tap("Back");
}

/// The quiz stands before Play on its day; its result is revealed for a ticket.
void TakeTheQuiz(Player& player) {
  player.WaitForScene(7);
  TakeTheCalmQuiz(player);
}

/// The store's first upgrade is free, and the next is bought.
void SpruceUpTheHall(Player& player) {
  player.WaitForScene(12);
  player.WaitFor("Spruce up");
  for (const char* name : {"Upgrades", "Chairs", "Free", "Walls", "Buy"}) player.Tap(name);
  player.Wait(2);
  player.Tap("Back");
  player.Aim("start screen/Play");
}

SavedValues Rich() { return SaveAtDay(kDay, {{"PlayerMoney", 3700}, {"Ticket", 4}}); }

// These entries are listed under day 0, and the save sets the real day. It has to agree with the
// day each function waits for: 9 for closet and pets, 7 for the quiz, 12 for the hall.
const Walkthrough walkthrough({
    {0, "try every dress", Outcome::Next, TryEveryDress, Rich()},
    {0, "try every hairdo", Outcome::Next, TryEveryHairdo, Rich()},
    {0, "meet every pet", Outcome::Next, MeetEveryPet, Rich()},
    {0, "take the quiz", Outcome::Next, TakeTheQuiz, SaveAtDay(7, {{"PersonalityTestTaken", 0}, {"Ticket", 1}})},
    {0, "spruce up the hall", Outcome::Next, SpruceUpTheHall,
     SaveAtDay(12, {{"ShopTutPlayed", 0}, {"PlayerMoney", 1200}})},
});

}  // namespace
}  // namespace vow
