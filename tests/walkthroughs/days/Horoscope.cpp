#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// From the start of her last line to the sphere's hint: the line, a pause, the fade, the couples' walk up.
constexpr float kToTheSphereSeconds = 4.5f + 1 + 1 + 2 + 1;
/// From the touch on the sphere to the verdict buttons.
constexpr float kReadingSeconds = 2;
/// From a verdict to the next couple's hint at the sphere: the leave sequence, then their walk up.
constexpr float kAfterKissSeconds = 0.3f + 4.5f + 1;
constexpr float kAfterCrySeconds = 2.5f + 1;
/// From the touch on the second couple's verdict to the panel: their leave sequence alone.
constexpr float kLastKissSeconds = 0.3f + 4.5f;
constexpr float kLastHappySeconds = 2;

void MeetTheWitch(Player& player) {
  const VoiceCheck ear(player);
  PressPlay(player);
  Hear(player, "crystal sphere", 2 + 3.5f);
  Expect(!player.Sees("Faster"), "no speed-up");
  Hear(player, "reads the stars", 4.5f);
  Hear(player, "never lie", 4.5f);
  Await(player, "sphere hint/hand", kToTheSphereSeconds);
}

/// Taps the sphere, whose hint is showing, and reads the couple's stars.
void ReadTheStars(Player& player, std::string_view signs, std::string_view verdict) {
  Expect(!player.Sees("judge"), "no verdict before the reading");
  player.Tap("crystal sphere");
  ExpectSeconds(player.WaitUntil([&] { return player.Feels(); }, "a buzz"), 0, "the sphere's buzz");
  Expect(player.Hears(sfx::Magic()), "the sphere's hum");
  Expect(!player.Sees("sphere hint/hand"), "the hint gone");
  ExpectSeconds(player.WaitToRead(signs), 0.5f, "the reading");
  Expect(player.Reads(verdict), "what the stars make of them");
  ExpectSeconds(player.WaitFor("judge/Approve"), kReadingSeconds - 0.5f, "the buttons");
}

void Judge(Player& player, std::string_view button, std::string_view stamp) {
  player.Tap(button);
  Expect(!player.Sees("judge"), "one verdict a couple");
  ExpectSeconds(player.WaitToRead(stamp), 0.75f, "the stamp");
}

constexpr const char* kFirst = "Leo + ";
constexpr const char* kSecond = "Scorpio + ";
constexpr const char* kBlessed = "A match!";
constexpr const char* kDoomed = "Doomed!";

const Walkthrough walkthrough({
    {40, "the stars are right twice", Outcome::Win,
     [](Player& player) {
       MeetTheWitch(player);
       ReadTheStars(player, kFirst, kBlessed);
       Judge(player, "Approve", "GOOD CALL!");
       Await(player, "sphere hint/hand", kAfterKissSeconds - 0.75f);
       ReadTheStars(player, kSecond, kDoomed);
       Judge(player, "Reject", "GOOD CALL!");
       Await(player, "win panel", kLastHappySeconds - 0.75f);
     }},
    {40, "one wrong is forgiven", Outcome::Win,
     [](Player& player) {
       MeetTheWitch(player);
       ReadTheStars(player, kFirst, kBlessed);
       Judge(player, "Reject", "BAD CALL!");
       Await(player, "sphere hint/hand", kAfterCrySeconds - 0.75f);
       ReadTheStars(player, kSecond, kDoomed);
       Judge(player, "Reject", "GOOD CALL!");
       Await(player, "win panel", kLastHappySeconds - 0.75f);
     }},
    {40, "against the stars twice", Outcome::Fail,
     [](Player& player) {
       MeetTheWitch(player);
       ReadTheStars(player, kFirst, kBlessed);
       Judge(player, "Reject", "BAD CALL!");
       Await(player, "sphere hint/hand", kAfterCrySeconds - 0.75f);
       ReadTheStars(player, kSecond, kDoomed);
       Judge(player, "Approve", "BAD CALL!");
       // The fail waits for the doomed pair to kiss and go.
       Await(player, "fail panel", kLastKissSeconds - 0.75f);
     }},
});

}  // namespace
}  // namespace vow
