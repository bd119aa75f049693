#include "content/kit/sound/Sfx.h"
#include "walkthroughs/DirectPlay.h"
#include "walkthroughs/Steps.h"

namespace vow {
namespace {

constexpr const char* kStatements[] = {"never, ever snore", "read all your poems", "more than pizza"};
constexpr float kToFirstStatement = 2.5f;       ///< From the detector's room coming into view.
constexpr float kAfterBelief = 2.7f;            ///< From the tap to the next statement: the relief, and the lead-in.
constexpr float kAfterShock = 4;                ///< The jolt and its hold, and the lead-in.
constexpr float kStamp = 0.75f;                 ///< From the tap.
constexpr float kBelief = 1.2f, kShock = 2.5f;  ///< From the tap to the pointer's return.

void HearTheBride(Player& player) {
  PressPlay(player);
  Hear(player, "never told me a lie", 4);
  Hear(player, "on the lie detector", 4);
  Hear(player, kStatements[0], 9);
}

/// Answers each statement in turn, each `seconds` after it is heard, and sees it stamped.
void Answer(Player& player, const std::vector<const char*>& answers, std::string_view stamp) {
  for (std::size_t n = 0; n < answers.size(); ++n) {
    if (n > 0) {
      const bool shocked = answers[n - 1] == std::string_view("Shock");
      Hear(player, kStatements[n], (shocked ? kAfterShock : kAfterBelief) - kStamp);
    }
    Expect(player.HearsAVoice(), "he says it aloud");
    Choose(player, answers[n], 1.5f);
    const bool shock = answers[n] == std::string_view("Shock");
    Expect(!player.Sees(shock ? "Believe" : "Shock"), "the answers go at a press");
    if (shock) {
      Expect(player.Hears(sfx::Zap()), "the shock crackles at once");
      ExpectSeconds(player.WaitUntil([&] { return player.Feels(0.9f); }, "the jolt"), 0.5f, "the jolt");
    }
    Hear(player, stamp, shock ? kStamp - 0.5f : kStamp);
  }
}

void ReadTheNeedle(Player& player) { Answer(player, {"Shock", "Believe", "Believe"}, "GOOD CALL!"); }
void MisreadTheNeedle(Player& player) { Answer(player, {"Believe", "Shock", "Shock"}, "BAD CALL!"); }

/// After a last answer that believed him.
void Decide(Player& player, std::string_view choice, std::string_view line, std::string_view panel) {
  Choose(player, choice, kBelief - kStamp);
  Expect(!player.Sees(choice == std::string_view("Marry them") ? "Call it off" : "Marry them"),
         "the final choice is made once");
  Hear(player, line, 0);
  Await(player, panel, 4);
}

void MarryThem(Player& player) {
  HearTheBride(player);
  ReadTheNeedle(player);
  Decide(player, "Marry them", "More than pizza!", "win panel");
}

void CallItOffAfterAllRight(Player& player) {
  HearTheBride(player);
  ReadTheNeedle(player);
  Decide(player, "Call it off", "But it was TRUE!", "fail panel");
}

void MisreadButMarry(Player& player) {
  Hear(player, kStatements[0], kToFirstStatement);
  MisreadTheNeedle(player);
  Choose(player, "Marry them", kShock - kStamp);
  player.Wait(3);
  Expect(!player.Reads("CALL!") && !player.Sees("win panel"), "direct play opens no panel");
}

const Walkthrough walkthrough({
    {17, "read the needle and marry them", Outcome::Win, MarryThem},
    {17, "read the needle, then call it off", Outcome::Fail, CallItOffAfterAllRight},
    DirectPlayWay(17, "Lie detector", MisreadButMarry),
});

}  // namespace
}  // namespace vow
