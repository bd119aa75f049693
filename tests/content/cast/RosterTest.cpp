/*
 * Walks the roster once to check each couple's names, text lengths and verdict, gathering the
 * verdicts into a string whose order is checked at the end.
 */
#include "content/cast/Roster.h"

#include <gtest/gtest.h>

#include <set>

namespace vow {
namespace {

TEST(RosterTest, EveryCoupleIsDistinctReadableAndFairToJudge) {
  std::set<std::string> names;
  std::string verdicts;
  for (const CoupleProfile& couple : cast::Roster()) {
    SCOPED_TRACE(couple.man.person.name);
    int faults = 0;
    for (const Partner* partner : {&couple.man, &couple.woman}) {
      EXPECT_TRUE(names.insert(partner->person.name).second);
      // Compares addresses, so the lookup must give back the roster's own entry.
      EXPECT_EQ(&cast::CoupleOf(partner->person.name), &couple);
      for (const Trait& trait : partner->traits) {
        EXPECT_LE(trait.text.size(), 16U);
        faults += !trait.good;
      }
    }
    // Faults are summed over both partners: one between them still means approval, two mean
    // refusal.
    EXPECT_EQ(couple.approve, faults <= 1);
    for (const Speech* speech : {&couple.opening, &couple.approved, &couple.refused}) {
      EXPECT_TRUE(!speech->lines.empty() && speech->lines.size() <= 3);
      for (const std::string& line : speech->lines) EXPECT_LE(line.size(), 45U) << line;
    }
    verdicts += couple.approve ? 'y' : 'n';
  }
  EXPECT_GE(verdicts.size(), 24U);
  // "yynyy" passes, while "nyyyn" fails.
  for (const char* run : {"yyy", "nnn"}) EXPECT_EQ(verdicts.find(run), std::string::npos) << verdicts;
}

}  // namespace
}  // namespace vow
