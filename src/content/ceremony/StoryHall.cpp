/*
 * Sets people in the hall without a queue: one couple, or a party of any make-up, at the first
 * waiting spot. The desk is built but not served, so its buttons do no more than BuildDesk gave
 * them until the caller binds them. The couple's file is filled from its controller, while
 * FillFile writes pages for people who have none.
 */
#include "content/ceremony/StoryHall.h"

#include "content/ceremony/CoupleMood.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ceremony/NotebookController.h"

namespace vow {

StoryHall BuildStoryHall(const Day& day, const Partner& man, const Partner& woman) {
  const HallRoom room = BuildHallRoom(day);
  const Couple couple = BuildCouple(room, room.root, {.man = man, .woman = woman});
  room.desk.file.Fill(couple.controller);
  couple.root.PlaceAt(*room.set.spots.waiting[0]);
  return {room, couple.root, couple.man, couple.woman};
}

Party AddParty(const HallRoom& room, const std::vector<Member>& members) {
  Object& root = room.root.AddChild("party");
  root.PlaceAt(*room.set.spots.waiting[0]);
  ShrinkWhileWaiting(room.set, root);
  // The lines hang beside the party and not under it, so the bubbles are not shrunk with the
  // people while they wait.
  Party party{root, room.root.AddChild("party's lines"), {}};
  for (const Member& member : members) {
    // The spot faces the desk, so its own x runs the other way.
    party.people.emplace_back(BuildFigure(root, member.person, {-member.x, 0, member.z}), party.lines);
    AddTears(room, party.people.back());
    // The joy is centred on this person's own root, so several cheered members each have hearts
    // and confetti of their own.
    if (member.cheered) AddKissJoy(room, party.people.back(), *party.people.back().root);
  }
  return party;
}

void FillFile(const HallRoom& room, const FilePage& man, const FilePage& woman) {
  NotebookController& file = room.desk.file;
  // Takes the fields by reference, so that one body writes both pages and the two cannot drift
  // apart in format.
  const auto fill = [&](const FilePage& page, Text& name, Text& age, Text& trait1, Text& trait2, Image& mark1,
                        Image& mark2) {
    name.text = page.name;
    age.text = ":" + page.age;
    trait1.text = page.traits[0].text;
    trait2.text = page.traits[1].text;
    // The colours are the notebook's own, so these marks match its green and red.
    mark1.color = page.traits[0].good ? file.green : file.red;
    mark2.color = page.traits[1].good ? file.green : file.red;
  };
  fill(man, *file.ManName, *file.ManAge, *file.ManPersonality, *file.ManPersonality2, *file.ManPersonalityColor1,
       *file.ManPersonalityColor2);
  fill(woman, *file.WomanName, *file.WomanAge, *file.WomanPersonality, *file.WomanPersonality2,
       *file.WomanPersonalityColor1, *file.WomanPersonalityColor2);
}

Timeline& StoryHall::WalkIn(Object& level, float seconds) const {
  auto& entrance = level.AddChild("entrance").Add<Timeline>();
  // The start is read now and not when the timeline plays, so the couple must already stand where
  // the walk begins.
  entrance.clip.Move(couple, {{0, couple.Position()}, {seconds, set.spots.judging->Position()}});
  // Both walks are held for exactly the span of the move, so the steps end as the couple reaches
  // the desk.
  return entrance.Hold(*man.animator, "Walk", 0, seconds).Hold(*woman.animator, "Walk", 0, seconds);
}

}  // namespace vow
