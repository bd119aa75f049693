/*
 * Adds a queue of couples to the hall room. The queue sits under an object that stays hidden until
 * Play, while the couples hang under another parent and so can be seen before it.
 */
#include "content/ceremony/Hall.h"

#include "content/ceremony/Farewell.h"
#include "content/ceremony/ProgressDots.h"
#include "game/ceremony/NotebookController.h"

namespace vow {

Hall BuildHall(const Day& day) {
  const HallRoom room = BuildHallRoom(day);
  Object& couples = room.root.AddChild("couples");
  Object& afterPlay = room.root.AddChild("after play");
  afterPlay.Hide();
  day.OnPlay(Showing(afterPlay));

  auto& part = afterPlay.AddChild("queue").Add<WeddingPart>();
  room.desk.Serve(part, room.set);
  part.coupleFinishPose = room.set.spots.judging;
  part.coupleStartPose = room.set.spots.waiting[0];
  part.couple2Pose = room.set.spots.waiting[1];
  return {room, part, couples, AddProgressDots(day, part)};
}

Couple Hall::AddCouple(const CoupleProfile& profile) const {
  Couple couple = BuildCouple(*this, couples, profile);
  // The count of couples already queued is the index of the new one's spot: 0 for the first, 1 for
  // the second. This and the two tests below must therefore come before the couple is appended.
  couple.root.PlaceAt(*At(set.spots.waiting, int(part.couples.size())));
  if (part.couples.empty()) desk.file.Fill(couple.controller);
  if (!part.couples.empty()) ShrinkWhileWaiting(set, couple.root);
  part.couples.emplace_back(couple.controller);
  dots.AddDot();
  AddFarewell(*this, couple);
  return couple;
}

// The queue still sits under the object that Play shows, so showing it again has no effect before
// Play.
Objects Hall::HoldQueue() const {
  Objects held{couples, part.GetObject()};
  HideAll(held);
  return held;
}

}  // namespace vow
