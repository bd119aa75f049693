#include "content/ceremony/StoryHall.h"

#include "game/ceremony/NotebookController.h"

namespace vow {

StoryHall BuildStoryHall(const Day& day, const Partner& man, const Partner& woman) {
  const HallRoom room = BuildHallRoom(day);
  const Couple couple = BuildCouple(room, room.root, {.man = man, .woman = woman});
  room.desk.file.Fill(couple.controller);
  couple.root.PlaceAt(*room.set.spots.waiting[0]);
  return {room, couple.root, couple.man, couple.woman};
}

Timeline& StoryHall::WalkIn(Object& level, float seconds) const {
  auto& entrance = level.AddChild("entrance").Add<Timeline>();
  entrance.clip.Move(couple, {{0, couple.Position()}, {seconds, set.spots.judging->Position()}});
  return entrance.Hold(*man.animator, "Walk", 0, seconds).Hold(*woman.animator, "Walk", 0, seconds);
}

}  // namespace vow
