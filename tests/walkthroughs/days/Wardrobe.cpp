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
  TryOn(player, "No pet", {});
  player.Tap("Back");
}

SavedValues Rich() { return SaveAtDay(kDay, {{"PlayerMoney", 3700}, {"Ticket", 4}}); }

const Walkthrough walkthrough({
    {0, "try every dress", Outcome::Next, TryEveryDress, Rich()},
    {0, "try every hairdo", Outcome::Next, TryEveryHairdo, Rich()},
    {0, "meet every pet", Outcome::Next, MeetEveryPet, Rich()},
});

}  // namespace
}  // namespace vow
