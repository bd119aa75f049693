/*
 * Checks the suitors' cards and the shape of both their dates. A date is a list of questions whose
 * answers either name the next question by index or end the date, so one pass in order is enough
 * to check where every answer leads.
 */
#include "content/cast/stories/Suitors.h"

#include <gtest/gtest.h>

#include <set>

namespace vow {
namespace {

using cast::DateAnswer;

/// Each date goes forward only, so it ends; every question can be reached and has two or three answers; and a date
/// can go well or badly.
void ExpectWellMade(const cast::DateScript& date) {
  EXPECT_FALSE(date.opening.empty());
  // A failure here leaves only this helper, so the caller still goes on to the next date.
  ASSERT_GE(date.questions.size(), 2U);
  EXPECT_LE(date.questions.size(), 3U);
  // Question 0 is where a date starts, so it counts as reached with no answer leading to it.
  std::set<int> reached{0};
  bool good = false, bad = false;
  for (int q = 0; q < int(date.questions.size()); ++q) {
    SCOPED_TRACE(q);
    const auto& answers = date.questions[q];
    EXPECT_GE(answers.size(), 2U);
    EXPECT_LE(answers.size(), 3U);
    for (const DateAnswer& answer : answers) {
      EXPECT_FALSE(answer.choice.empty() || answer.her.empty() || answer.reply.empty());
      EXPECT_LE(answer.choice.size(), 24U) << answer.choice << " fits its button";
      if (answer.next == DateAnswer::kEnds) {
        (answer.good ? good : bad) = true;
        EXPECT_FALSE(answer.good && answer.leaves) << "nobody walks out of a good date";
      } else {
        // From question 1 of 3 the one valid target is 2, which rules out loops.
        EXPECT_GT(answer.next, q);
        EXPECT_LT(answer.next, int(date.questions.size()));
        EXPECT_FALSE(answer.good || answer.leaves) << "only an ending is good or walks out";
        reached.insert(answer.next);
      }
    }
  }
  // Links only go forward, so if every index is a target, each can be traced back to question 0.
  EXPECT_EQ(reached.size(), date.questions.size()) << "a question that no answer leads to";
  EXPECT_TRUE(good);
  EXPECT_TRUE(bad);
}

TEST(SuitorsTest, EveryoneHasACardAndTwoDatesThatEnd) {
  const auto& suitors = cast::Suitors();
  EXPECT_GE(suitors.size(), 4U);
  EXPECT_LE(suitors.size(), 6U);
  std::set<std::string> names;
  for (const cast::Suitor& suitor : suitors) {
    SCOPED_TRACE(suitor.person.name);
    EXPECT_TRUE(names.insert(suitor.person.name).second);
    EXPECT_FALSE(suitor.blurb.empty() || suitor.about.empty());
    EXPECT_GE(suitor.age, 18);
    ExpectWellMade(suitor.first);
    ExpectWellMade(suitor.second);
  }
}

}  // namespace
}  // namespace vow
