/*
 * Plays days 15, 23, 31 and 45 to each of their endings. The first three mix one odd couple with
 * an ordinary verdict, and that verdict helps to tip the day, while day 45 is settled by answers
 * alone. Functions that return a Way build the variants of one script, which differ only in the
 * values their lambda captures. The crosses and ticks under the dots show how the odd couple was
 * counted.
 */
#include "engine/haptics/Haptics.h"
#include "engine/storage/Preferences.h"
#include "player/Sight.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using namespace hall_steps;

// Looks the mark up by its path, so "cross" finds "dots/cross", and gives 0 while there is none.
int Marks(const std::string& mark) { return int(sight::Named("dots/" + mark).size()); }

void MarryTheHero(Player& player) {
  PressPlay(player);
  ApproveAndSign(player);
  Hear(player, "Thank you, citizen!", 0.5f);
  Hear(player, "Hold my superpowers!", 2);
  // Any vibration above zero will do, as long as it starts within 3 s of the line before.
  ExpectSeconds(player.WaitUntil([] { return TheHaptics().Strength() > 0; }, "the power"), 3, "the power");
  Hear(player, "You guard the city", 3);
  // He finishes, they leave, and the next couple's file is raised.
  Hear(player, "Vixen", 2.7f + 1.2f);
  JudgeRightly(player);
}

// Refusing him and then misjudging the next couple loses the day, where marrying him and judging
// the next couple rightly wins it.
void RefuseTheHero(Player& player) {
  PressPlay(player);
  Reject(player);
  player.WaitToRead("My only weakness!");
  JudgeWrongly(player);
}

/// The reveal counts as a wrong verdict, so the day hangs on the couple before it.
Way Reveal(std::string name, Outcome outcome) {
  return {23, std::move(name), outcome, [outcome](Player& player) {
            const bool won = outcome == Outcome::Win;
            PressPlay(player);
            won ? JudgeRightly(player) : JudgeWrongly(player);
            // The photo button's 2 s are counted from the second couple's arrival, not from the
            // first verdict.
            player.WaitUntil([] { return !sight::Named("arrival").empty(); }, "the second couple");
            Choose(player, "Show the photo", 2);
            Expect(!player.Sees("Show the photo"), "the button gone");
            Hear(player, "I have a picture", 2);
            Expect(player.Sees("snapshot"), "the photo in view");
            Hear(player, "NOT the cake", 7.75f);
            Hear(player, "ELEVEN tastings!", 7.3f);
            Await(player, won ? "win panel" : "fail panel", 3.5f + 1);
            // After a right first verdict the only cross is the reveal's own; after a wrong one
            // there are two, and the day is lost.
            Expect(Marks("cross") == (won ? 1 : 2), "a cross for each verdict that counted as wrong");
          }};
}

/// The next couple is judged wrongly, so the day is lost if marrying the toy counted as a wrong verdict.
Way Toy(std::string name, const char* first, const char* second, bool marry, Outcome outcome) {
  return {31, std::move(name), outcome, [=](Player& player) {
            PressPlay(player);
            Hear(player, "Meet my bride", 1 + 2);
            Expect(player.Sees("Faster"), "the speed-up offered");
            Choose(player, first, 8.5f);
            Choose(player, second, 4.5f);
            Await(player, "Marry them", 5);
            player.Tap("Faster");
            player.Tap(marry ? "Marry them" : "Refuse");
            // The verdict itself ends the speed-up: the scale is back at 1 before the next line is
            // awaited.
            Expect(Time().scale == 1, "the speed-up over");
            Hear(player, "Colette", marry ? 6 : 5);
            player.Aim("Approve");
            // The wrong verdict below adds one more cross, so marrying the toy ends with two and
            // refusing it with one.
            Expect(Marks("cross") == (marry ? 1 : 0) && Marks("tick") == (marry ? 0 : 1), "his dot marked");
            Expect(player.Sees("toy plinth") != marry, "the toy left behind only when refused");
            JudgeWrongly(player);
          }};
}

Way Liar(std::string name, std::vector<const char*> answers, float secondsToLeave) {
  return {45, std::move(name), Outcome::Next, [=](Player& player) {
            PressPlay(player);
            float seconds = 1 + 2 + 4 * 3 + 1;
            // The first answer is due after 1 + 2 + 12 + 1 = 16 s. The exchange hands that out
            // once and leaves 4.3 s for each answer after it.
            for (const char* answer : answers) Choose(player, answer, std::exchange(seconds, 4.3f));
            // Either sign ends the wait: day 46 in the save, or the game frozen.
            const auto left = [] { return Prefs().GetInt("Day") == 46 || Time().frozen; };
            ExpectSeconds(player.WaitUntil(left, "the next day"), secondsToLeave + 1, "the next day");
          }};
}

const Walkthrough walkthrough({
    {15, "marry the hero", Outcome::Win, MarryTheHero},
    {15, "refuse the hero", Outcome::Fail, RefuseTheHero},

    Reveal("reveal", Outcome::Win),
    Reveal("reveal after a bad call", Outcome::Fail),

    Toy("refuse", "How did you two meet?", "Let me ask Zuzu", false, Outcome::Win),
    Toy("marry", "Toys can't get married", "This is a bit odd", true, Outcome::Fail),

    Liar("unmask", {"King of where, exactly?", "Tell her the truth!", "Send him home"}, 0),
    Liar("believe", {"Good enough for me"}, 4.3f),
    Liar("give in", {"King of where, exactly?", "As you wish, Your Majesty"}, 4.3f),
});

}  // namespace
}  // namespace vow
