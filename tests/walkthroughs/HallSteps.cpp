/*
 * Carries out the desk work of the wedding hall through the player's eyes and touches. A verdict
 * starts with DeservesApproval, which counts the bad traits in view; Judge then approves and
 * signs, or rejects and deals with a plea. Waits come before the touches that depend on them, so
 * the steps follow the game's pace.
 */
#include "walkthroughs/HallSteps.h"

#include "player/Sight.h"
#include "walkthroughs/Steps.h"

namespace vow::hall_steps {
namespace {

/// Whether a refused couple pleads, rather than takes the stamp.
bool Pleads(Player& player) {
  const auto stamped = [&] { return player.Reads("GOOD CALL!") || player.Reads("BAD CALL!"); };
  // Waits for either result, because a refused couple may do one or the other.
  player.WaitUntil([&] { return stamped() || !sight::Named("plea").empty(); }, "a stamp or a plea");
  return !stamped();
}

void Judge(Player& player, bool rightly) {
  const VoiceCheck ear(player);
  // Approves when both are true or both are false: judging wrongly, a couple that deserves refusal
  // is approved.
  if (DeservesApproval(player) == rightly) return ApproveAndSign(player);
  Reject(player);
  if (Pleads(player)) AnswerPlea(player, false);
}

}  // namespace

bool DeservesApproval(Player& player) {
  player.Aim("Approve");
  return player.CountSeen("bad trait") < 2;
}

void Sign(Player& player) {
  player.WaitUntil([] { return !sight::Named("pen tip").empty(); }, "the pen");
  const Vec2 middle = player.Aim("signature board");
  constexpr int kPoints = 48;
  std::vector<Vec2> loops;
  for (int i = 0; i <= kPoints; ++i) {
    const float way = float(i) / kPoints;
    // Four full loops at twelve points each. Meanwhile the centre drifts from 250 left of the
    // middle to 170 right of it, and the loops' half height shrinks from 70 to 30.
    const float turn = 4 * kTau * way;
    loops.push_back(middle + Vec2(-250 + 420 * way + 45 * std::sin(turn), -70 - (70 - 40 * way) * std::cos(turn)));
  }
  player.Drag(loops, 1.2f);
}

void ApproveAndSign(Player& player) {
  player.Tap("Approve");
  Sign(player);
  player.Tap("Done");
}

void Reject(Player& player) { player.Tap("Reject"); }

void AnswerPlea(Player& player, bool relent) { player.Tap(relent ? "plea/relent" : "plea/stand firm"); }

void JudgeRightly(Player& player) { Judge(player, true); }

void JudgeWrongly(Player& player) { Judge(player, false); }

void HearVisitor(Player& player, const char* first, const char* second, Vec3 seconds) {
  PressPlay(player);
  Hear(player, first, seconds[0]);
  Hear(player, second, seconds[1]);
  Expect(!player.Sees("her page"), "no file during the visit");
  Await(player, "dots", seconds[2]);
}

int Marks(const std::string& mark) { return int(sight::Named("dots/" + mark).size()); }

}  // namespace vow::hall_steps
