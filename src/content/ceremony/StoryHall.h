#pragma once

#include "content/ceremony/Couple.h"
#include "content/ceremony/HallRoom.h"
#include "content/screens/Day.h"

namespace vow {

/// The hall of a day that is one couple's story, with no queue and no verdict. The couple waits down the aisle.
struct StoryHall : HallRoom {
  Object& couple;
  Actor man, woman;

  /// Walks the couple to the desk as the level begins. Add to the timeline whatever else happens meanwhile.
  Timeline& WalkIn(Object& level, float seconds) const;
};

StoryHall BuildStoryHall(const Day& day, const Partner& man, const Partner& woman);

/// One of a party: where they stand in it, as the desk sees them.
struct Member {
  Person person;
  float x = 0;           ///< Metres to the right of the aisle's middle.
  float z = 0;           ///< Metres behind the others.
  bool cheered = false;  ///< Whose kisses the hall cheers, with hearts over them. One of each pair that kisses.
};

/// People who come up the aisle of a hall with no queue, such as a man with two brides. Nothing in such a hall calls
/// a next couple or judges one. They cry with tears and the guests' sorrow.
struct Party {
  Object& root;   ///< Carries them all, from the first waiting spot: move it to walk them in.
  Object& lines;  ///< Unmoved: for their bubbles and choices. Hiding the hall hides it too.
  std::vector<Actor> people;
};

/// With the party waiting down the aisle, at the guests' scale.
Party AddParty(const HallRoom& room, const std::vector<Member>& members);

/// A page of the couple file, for someone who is not half of a couple.
struct FilePage {
  std::string name;
  std::string age;  ///< Or a question mark.
  std::array<Trait, 2> traits;
};

void FillFile(const HallRoom& room, const FilePage& man, const FilePage& woman);

}  // namespace vow
