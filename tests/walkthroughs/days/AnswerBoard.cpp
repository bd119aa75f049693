#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

struct Question {
  const char* yes;  ///< The true answer.
  const char* no;
  const char* glad;  ///< Her reply to the true one.
  const char* sad;
};

constexpr Question kQuestions[] = {{"No! Earplugs!", "Yes, call it off!", "You're a genius!", "Over a snore?!"},
                                   {"Order pizza!", "Very bad!", "Yes please!", "we'll starve!"},
                                   {"He's the one!", "Find a chef!", "He IS the one!", "But I love Leo!"}};

// Seconds.
constexpr float kWriting = 3;         ///< From the press to the answer on the board.
constexpr float kToReply = 2.5f;      ///< From the board to her reply.
constexpr float kToCrowd = 3.5f;      ///< From her reply to the claps or boos.
constexpr float kToNextQuestion = 2;  ///< From the claps or boos.
constexpr float kToPanel = 5.5f;      ///< From the last reply to the day's end.

void ReachTheBoard(Player& player) {
  PressPlay(player);
  Hear(player, "I marry Leo tomorrow!", 5.5f);
  Hear(player, "makes me laugh every day", 4.5f);
  Hear(player, "Question one!", 9);
}

/// Picks the true or the false answer to each question in turn, and sees it written up and answered.
void Answer(Player& player, const std::vector<bool>& truths) {
  for (std::size_t n = 0; n < truths.size(); ++n) {
    const Question& question = kQuestions[n];
    const char* answer = truths[n] ? question.yes : question.no;
    Choose(player, answer, n == 0 ? 4 : kToNextQuestion);
    Expect(!player.Sees(truths[n] ? question.no : question.yes), "a question is answered once");
    player.Wait(0.2f);
    Expect(player.Hears(sfx::PenLoop()), "the pen squeaks as she writes");
    Hear(player, answer, kWriting - 0.2f);
    Expect(player.Hears(sfx::Page()), "the board turns with a flap");
    Hear(player, truths[n] ? question.glad : question.sad, kToReply);
    Expect(player.HearsAVoice(), "she says it aloud");
    if (n + 1 < truths.size()) {
      const AudioClip crowd = truths[n] ? sfx::Applause() : sfx::Boo();
      ExpectSeconds(player.WaitUntil([&] { return player.Hears(crowd); }, "the couple"), kToCrowd, "the claps or boos");
    }
  }
}

void Play(Player& player, const std::vector<bool>& truths, std::string_view panel) {
  ReachTheBoard(player);
  Answer(player, truths);
  Await(player, panel, kToPanel);
}

const Walkthrough walkthrough({
    {44, "answer kindly", Outcome::Win,
     [](Player& player) {
       Play(player, {true, true, true}, "win panel");
     }},
    {44, "tell her to find a chef", Outcome::Fail,
     [](Player& player) {
       Play(player, {true, true, false}, "fail panel");
     }},
    {44, "tease her, then bless them", Outcome::Win,
     [](Player& player) {
       Play(player, {false, false, true}, "win panel");
     }},
});

}  // namespace
}  // namespace vow
