#include <string>

#include "content/kit/sound/Sfx.h"
#include "walkthroughs/DirectPlay.h"
#include "walkthroughs/Steps.h"

namespace vow {
namespace {

constexpr Vec2 kMiddle{540, 1100};
constexpr float kSpeechSeconds = 11.5f;  ///< From the start to the first skill.
constexpr float kFireTurnSeconds = 2;    ///< From the first ball to the fire's turn.
constexpr float kPause = 0.75f;          ///< Between balls, a little over their charge.

std::string BarOf(const std::string& alien) { return alien + "/alien bar"; }

/// Throws balls at the alien until its bar is gone.
void Zap(Player& player, const std::string& alien) {
  for (int ball = 0; ball < 12 && player.Sees(BarOf(alien)); ++ball) {
    player.Tap(alien);
    player.Wait(kPause);
  }
  Expect(!player.Sees(BarOf(alien)), alien + " down");
}

/// The three skills in the order the captain teaches them; the meteor takes the second alien.
void LearnTheSkills(Player& player) {
  player.WaitUntil([&] { return player.HearsAVoice(); }, "the captain's call");
  ExpectSeconds(player.WaitFor("ball hint/hand"), kSpeechSeconds - 2, "the captain's speech", 0.3f);
  player.Tap("energy ball");
  player.WaitFor("aim hint/hand");
  player.Tap("alien 1");
  player.WaitToHear(sfx::Zap());
  ExpectSeconds(player.WaitFor("fire hint/hand"), kFireTurnSeconds, "the fire's turn", 0.3f);
  Expect(player.Sees(BarOf("alien 1")), "a practice ball hurts no one");

  player.Tap("fire");
  player.WaitFor("breathe hint/hand");
  player.Press(kMiddle);
  player.WaitToHear(sfx::FireLoop());
  player.MoveTo(kMiddle + Vec2(-200, 0), 0.8f);
  player.MoveTo(kMiddle + Vec2(200, 0), 1.4f);
  player.WaitFor("meteor hint/hand");
  Expect(!player.Hears(sfx::FireLoop()), "the lesson puts the fire out");
  player.Release();

  player.Tap("meteor");
  player.WaitFor("ground hint/hand");
  player.Tap("alien 2");
  player.WaitToHear(sfx::Explosion());
  player.Wait(0.3f);
  Expect(!player.Sees(BarOf("alien 2")), "the meteor flattens the second alien");
}

void WinTheFight(Player& player) {
  LearnTheSkills(player);
  player.WaitFor("energy ball");
  player.Wait(1);
  player.Tap("energy ball");
  Zap(player, "alien 1");

  // The jump to the second roof: the skills come back as its aliens wake.
  player.WaitUntil([&] { return !player.Sees("energy ball"); }, "the run to the edge");
  player.WaitFor("energy ball");
  for (const char* alien : {"alien 3", "alien 4", "alien 5"}) Zap(player, alien);

  player.WaitUntil([&] { return !player.Sees("energy ball"); }, "the run to the last roof");
  player.WaitFor("boss bar");
  player.WaitFor("energy ball");
  for (int ball = 0; ball < 30 && player.Sees("boss bar"); ++ball) {
    player.Tap("boss");
    player.Wait(kPause);
  }
  Expect(!player.Sees("boss bar"), "the boss down, and his bar gone");
}

void Win(Player& player) {
  PressPlay(player);
  WinTheFight(player);
  ExpectSeconds(player.WaitFor("win panel"), 4, "the boss's fall", 0.8f);
}

/// After the lessons the heroine stands still, and the aliens' bullets find her.
void StandStill(Player& player) {
  PressPlay(player);
  LearnTheSkills(player);
  player.WaitFor("hit word");
  // Her fall takes the skills away at once, and the panel follows.
  player.WaitUntil([&] { return !player.Sees("energy ball"); }, "her fall", 90);
  ExpectSeconds(player.WaitFor("fail panel"), 1, "the heroine's fall", 0.5f);
}

const Walkthrough walkthrough({
    {16, "win the fight", Outcome::Win, Win},
    {16, "stand still and fall", Outcome::Fail, StandStill},
    DirectPlayWay(16, "Rooftop fight", WinTheFight),
});

}  // namespace
}  // namespace vow
