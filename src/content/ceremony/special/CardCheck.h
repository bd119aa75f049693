#pragma once

#include "content/ceremony/Hall.h"

namespace vow {

class IDControlLevel;

struct Identity {
  Person holder;  ///< Whose name and photo are on the card.
  int age = 0;
  bool forged = false;
  std::string onShowing, onArrest;  ///< What the groom says.
};

/// The close-up of the grooms' cards, with its hints and its two buttons.
IDControlLevel& AddCardCheck(const Day& day);

/// Adds the hall's next couple, whose groom has that card to show.
void AddCardHolder(const Hall& hall, IDControlLevel& check, const CoupleProfile& profile, const Identity& identity);

}  // namespace vow
