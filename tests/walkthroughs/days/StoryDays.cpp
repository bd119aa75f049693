/*
 * Plays days that turn on answers given in talk: most entries are data for Story, which answers in
 * turn and waits for a panel. Abduction ends on the next day instead, and listens for vibration on
 * the way. The lottery ways also scratch a card, and measure the foil by reading its texture.
 * Those share PickCard, which gives the middle of the foil, and ScratchAndCashIn, which strokes
 * around that point.
 */
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "game/ceremony/special/PoorMan.h"
#include "player/Sight.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// A button or a panel, and the seconds from the touch before it until it shows.
struct Beat {
  const char* name;
  float seconds;
};

/// Presses Play, and then each answer as it comes.
void Answer(Player& player, const std::vector<Beat>& answers) {
  PressPlay(player);
  for (const Beat& answer : answers) Choose(player, answer.name, answer.seconds);
}

Way Story(int day, std::string name, Outcome outcome, std::vector<Beat> answers, float secondsToPanel) {
  // Any outcome but Win waits for the fail panel, so a way that ends without a panel cannot be
  // built here.
  return {day, std::move(name), outcome, [=](Player& player) {
            Answer(player, answers);
            Await(player, outcome == Outcome::Win ? "win panel" : "fail panel", secondsToPanel);
          }};
}

Way Abduction(std::string name, const char* first, const char* second, float secondsToNextDay, bool vibrates) {
  return {37, std::move(name), Outcome::Next, [=](Player& player) {
            Answer(player, {{first, 13.5f}, {second, 4}});
            bool vibrated = false;
            float seconds = player.WaitFor("spiral");
            // Both waits are added up, so the expected time runs from the last answer to the next
            // day, not from the spiral.
            seconds += player.WaitUntil(
                [&] {
                  // Noted at each look and kept, because a vibration may be over long before the
                  // day changes.
                  vibrated = vibrated || TheHaptics().Strength() > 0;
                  return Prefs().GetInt("Day") == 38 || Time().frozen;
                },
                "the next day");
            ExpectSeconds(seconds, secondsToNextDay, "the next day");
            Expect(vibrated == vibrates, "a vibration only after talking to the bride");
          }};
}

// The share of the foil's texels with any alpha left: 390 of 1000 gives 0.39. A half-faded texel
// still counts as foil. The foil must be on screen, with a Texture as its first coat.
float FoilLeft() {
  const Picture& foil = sight::Named("foil").at(0)->Get<Image>().picture;
  const std::vector<Texel>& texels = std::get<Texture>(foil.coats[0].source).Texels().texels;
  return float(std::count_if(texels.begin(), texels.end(), [](Texel texel) { return texel.a > 0; })) /
         float(texels.size());
}

/// Returns the middle of the foil, once it can be scratched.
Vec2 PickCard(Player& player, const char* card) {
  player.Tap(card);
  Await(player, "scratching", 1.8f);
  Expect(!player.Sees("card choice"), "no call to pick a card once one is picked");
  player.Wait(1);
  return player.PlaceOf("foil");
}

void ScratchAndCashIn(Player& player, Vec2 middle) {
  // Up to eight rows, from 220 down to -214 in steps of 62, and none after the prize button shows.
  for (float y = 220; y > -250 && !player.Sees("Cash it in!"); y -= 62) {
    player.Drag({middle + Vec2(-390, y), middle + Vec2(390, y)}, 0.5f);
  }
  Expect(FoilLeft() < 0.4f, "most of the foil gone");
  player.Wait(1);
  player.Tap("Cash it in!");
  Await(player, "win panel", 5.5f);
  // The finger stays down during the check, since scratching would sound only under a touch.
  player.Press({60, 960});
  Expect(!Find<PoorMan>()->stratchSound->IsPlaying(), "no scratching on the win panel");
  player.Release();
}

constexpr Beat kAskForMoney{"How much do you have?", 8};

void WinTheLottery(Player& player) {
  Answer(player, {kAskForMoney, {"Love is free!", 4.2f}});
  Await(player, "card choice", 3.9f);
  ScratchAndCashIn(player, PickCard(player, "Big Clover"));
}

/// Neither rubbing beside the card nor going over the same spot counts, and neither fills the scene.
void ScratchForAMinute(Player& player) {
  Answer(player, {{"Buttons? Ha! How cheap!", 8}, {"Love is free!", 7.2f}});
  // As the fade lifts, before the player is asked to.
  player.WaitFor("Gem Rush");
  const Vec2 middle = PickCard(player, "Gem Rush");
  // Well off the foil; the check for a whole foil below covers this rub and the one made with the
  // skip panel open.
  player.Hold(middle + Vec2(0, 700), 2);
  player.Tap("Skip");
  player.Drag({middle - Vec2(380, 0), middle + Vec2(380, 0)}, 1);
  player.Tap("skip panel/Close");
  Expect(FoilLeft() > 0.99f, "the foil whole");
  // Twelve strokes of 5 s make the minute, there and back along one line, so only a single stripe
  // can go.
  for (int stroke = 0; stroke < 12; ++stroke) player.Drag({middle - Vec2(380, 0), middle + Vec2(380, 0), middle}, 5);
  Expect(FoilLeft() < 0.9f && !player.Sees("Cash it in!"), "one stripe scratched, and no prize yet");
  Expect(sight::Named("scratch stamp").empty(), "no stamps left over");
  // The stripe is already gone, so this scratches the rest of the same card.
  ScratchAndCashIn(player, middle);
}

const Walkthrough walkthrough({
    Story(10, "rescue", Outcome::Win, {{"Let her go!", 14.5f}, {"No wedding. She stays!", 4}}, 10.3f),
    Story(10, "give in", Outcome::Fail, {{"What a lovely couple!", 14.5f}, {"Whatever you say, Don", 8}}, 5.2f),

    Story(27, "refuse", Outcome::Win, {{"You look like a thief", 13.5f}, {"No deal. Get out!", 12}}, 5.2f),
    Story(27, "take 100", Outcome::Fail, {{"Approve for 100", 13.5f}}, 8.2f),
    Story(27, "take 150", Outcome::Fail, {{"You look like a thief", 13.5f}, {"Approve for 150", 12}}, 8.2f),

    Abduction("talk to her", "You hypnotized her!", "Let me talk to her", 12.5f, true),
    Abduction("refuse", "You're an alien!", "No wedding for you", 8.5f, false),

    {42, "jackpot", Outcome::Win, WinTheLottery},
    {42, "a minute of scratching", Outcome::Win, ScratchForAMinute},
    Story(42, "refuse", Outcome::Fail, {kAskForMoney, {"No fee, no wedding", 4.2f}}, 0.7f),
});

}  // namespace
}  // namespace vow
