#pragma once

#include <array>

#include "content/kit/figure/Person.h"

namespace vow {

struct Trait {
  std::string text;  ///< At most 16 letters, to fit the couple file.
  bool good = true;
};

struct Partner {
  Person person;
  int age = 0;
  std::array<Trait, 2> traits;
};

enum class Who { Man, Woman };

/// What one of a couple says, a bubble to a line.
struct Speech {
  Who speaker = Who::Man;
  std::vector<std::string> lines;  ///< One to three.
};

/// The officiant's two answers when a refused couple asks her to think again.
struct SecondChance {
  std::string relent;
  std::string standFirm;
};

/// A couple that can come to the desk on any day.
struct CoupleProfile {
  Partner man;
  Partner woman;
  /// The right verdict. A couple to be refused has at least two bad traits, and one to be approved at most one.
  bool approve = true;
  Speech opening;
  Speech approved;
  Speech refused;
  std::optional<SecondChance> plea;  ///< When set, `refused` is a plea that ends on this choice.
};

namespace cast {

inline Trait Good(std::string text) { return {std::move(text), true}; }
inline Trait Bad(std::string text) { return {std::move(text), false}; }

/// In an order fit to be played: never more than two alike verdicts in a row.
const std::vector<CoupleProfile>& Roster();

/// The couple with a partner of that name. An unknown name is a wiring fault.
const CoupleProfile& CoupleOf(std::string_view name);

}  // namespace cast
}  // namespace vow
