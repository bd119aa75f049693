#include "content/props/Fabrics.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "game/minigames/craft/dress/DressController.h"
#include "game/minigames/craft/dress/SaveCloth.h"
#include "player/Sight.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr Vec2 kThumb{600, 500};

int PiecesLeft() {
  const std::vector<Object*> pieces = sight::Named("dress piece");
  return int(std::count_if(pieces.begin(), pieces.end(),
                           [](const Object* piece) { return !piece->Get<MeshRenderer>().IsEnabled(); }));
}

void ExpectBrideIn(int fabric) {
  const auto& wearer = Require<FabricWearer>();
  for (const Ref<MeshRenderer>& dress : wearer.charClothRenderer) {
    Expect(dress->materials[1] == Fabric(fabric), "the bride in the chosen fabric");
  }
}

/// Slides a finger from one bolt to another.
void ChooseFabric(Player& player, const char* from, const char* to) {
  PressPlay(player);
  Choose(player, "Help her", 13.5f);
  player.Wait(3.2f);
  TouchThroughSettings(player, from);
  Expect(!player.Sees("Sew it!"), "nothing to confirm before a choice");
  player.Drag({player.Aim(from), player.Aim(to)}, 0.4f);
  player.Wait(1);
  player.Tap("Sew it!");
  Await(player, "speed", 3.25f);
  player.Wait(1);
}

/// Lets go that many frames after each warning.
void Sew(Player& player, int reactionFrames = 45) {
  int left = PiecesLeft();
  const auto sewnUntil = [&](const std::function<bool()>& stop) {
    player.WaitUntil(
        [&] {
          if (sight::Named("cloth").empty()) return true;
          left = PiecesLeft();
          return stop();
        },
        "the sewing");
    return sight::Named("cloth").empty();
  };
  while (true) {
    int reaction = 0;
    player.Press(kThumb);
    if (sewnUntil([&] { return player.Sees("warning") && ++reaction > reactionFrames; })) break;
    player.Release();
    // As the shaken machine settles, its needle may still come upon the next piece.
    player.Wait(1.2f);
    left = PiecesLeft();
    player.Wait(1);
    Expect(!player.Sees("warning") && player.Sees("sewing/hint/hand"), "a calm machine, and the hint back");
    Expect(PiecesLeft() == left, "no sewing without a finger");
  }
  player.Release();
  Expect(left == 0, "every piece sewn");
  Await(player, "win panel", 4);
}

void MakeDressOf(Player& player, const char* from, const char* to, int fabric) {
  ChooseFabric(player, from, to);
  TouchThroughSettings(player, "needle bar",
                       [] { Expect(!Require<DressController>().source->IsPlaying(), "no sewing under the settings"); });
  Sew(player);
  ExpectBrideIn(fabric);
}

void RideTheWarning(Player& player) {
  ChooseFabric(player, "hearts", "hearts");
  // One of the few seeds that shake the needle far off its line.
  Rng() = Random(591);
  Sew(player, 168);
}

void BreakTheMachine(Player& player) {
  ChooseFabric(player, "stars", "stars");
  player.Press(kThumb);
  Await(player, "warning", 6.7f);
  Await(player, "fail panel", 3.35f);
  const int left = PiecesLeft();
  player.Wait(2);
  player.Release();
  Expect(left > 0 && PiecesLeft() == left, "the dress left unfinished");
  Expect(Prefs().GetInt("WomanDressMinigame") == 2, "the choice kept");
}

void ChatWithVampires(Player& player, bool daring) {
  PressPlay(player);
  Await(player, "You can try!", 9.25f);
  player.Tap(daring ? "You can try!" : "No more blood!");
  Await(player, "How old are you?", daring ? 5 : 3);
  player.Tap(daring ? "You're both spooky!" : "How old are you?");
  Await(player, "Approve", 6);
}

void MarryBoth(Player& player, int fabric) {
  ChatWithVampires(player, false);
  hall_steps::JudgeRightly(player);
  player.WaitToRead("the dress you made");
  ExpectBrideIn(fabric);
  hall_steps::JudgeRightly(player);
}

void RefuseBoth(Player& player) {
  ChatWithVampires(player, true);
  hall_steps::JudgeWrongly(player);
  player.WaitToRead("the dress you made");
  ExpectBrideIn(2);
  hall_steps::JudgeWrongly(player);
}

void SewAndMarry(Player& player) {
  MakeDressOf(player, "daisies", "daisies", 1);
  CollectReward(player);
  MarryBoth(player, 1);
  player.WaitFor("win panel");
}

const Walkthrough walkthrough({
    {8, "hearts", Outcome::Win, [](Player& player) { MakeDressOf(player, "hearts", "hearts", 0); }},
    {8, "second thoughts", Outcome::Win, [](Player& player) { MakeDressOf(player, "hearts", "stars", 2); }},
    {8, "daisies and the wedding", Outcome::Next, SewAndMarry},
    {8, "ride the warning", Outcome::Win, RideTheWarning},
    {8, "never let go", Outcome::Fail, BreakTheMachine},

    {9, "marry both", Outcome::Win, [](Player& player) { MarryBoth(player, 0); }},
    {9, "refuse both", Outcome::Fail, RefuseBoth, {{"WomanDressMinigame", 2}}},
});

}  // namespace
}  // namespace vow
