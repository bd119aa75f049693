#pragma once

#include <string>
#include <vector>

namespace vow {

struct Walk;

/// A row of `count` coins, from there on.
void AddCoins(const Walk& walk, float metres, int count);

/// A present with 20 coins in it.
void AddGift(const Walk& walk, float metres, std::string note);

/// Two people say something, and one of them is fibbing.
struct Fib {
  std::string emoji;
  std::string story;
  std::string fib;
  std::string truth;
};

/// The liar quiz. A walk has at most one, with an odd number of questions.
void AddQuiz(const Walk& walk, float metres, const std::vector<Fib>& fibs);

}  // namespace vow
