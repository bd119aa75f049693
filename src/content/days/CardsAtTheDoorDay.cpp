#include "content/cast/stories/GuestList.h"
#include "content/ceremony/StoryHall.h"
#include "content/ceremony/special/GuestStations.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/DoorCheck.h"
#include "game/minigames/investigation/guest_list/GuestIDLevelController.h"

namespace vow {
namespace {

/// The bride's father walks up to the desk and lays down the law for the door.
void AddRuleIntro(const Day& day, const HallRoom& room, const DoorCheck& door) {
  using Intro = GuestIDLevelController;
  auto& intro = day.level.Add<Intro>();
  Object& lines = room.root.AddChild("lines");
  const Actor gus(BuildFigure(room.root, cast::RuleFather(), room.set.spots.waiting[0]->Position(), 180), lines);
  intro.man = gus.root;
  intro.manAnim = gus.animator;
  intro.manSource = gus.source;
  intro.walkPose = room.set.spots.judging;
  intro.weddingMap = room.root;
  intro.minigameMap = door.root;
  FillFile(room, {"Marco", "30", {{cast::Good("Sweet"), cast::Bad("Always late")}}},
           {"Gina", "27", {{cast::Good("Kind"), cast::Bad("Daddy's girl")}}});

  Script(gus, "My Gina weds today, and I make the rules at the door! 🎩", Intro::kTalk1Seconds, intro.manBubble,
         intro.clip1);
  Script(gus, "Grown-ups only: eighteen or older. Check every card!", Intro::kTalk2Seconds, intro.manBubble2,
         intro.clip2);
  Script(gus, "And a real card has the town seal 🏛. No stickers!", Intro::kTalk3Seconds, intro.manBubble3,
         intro.clip3);

  // The rule again, over the door, for whoever was not listening.
  Object& rule = AddScreen(door.root, "rule");
  AddBanner(rule, "18 or older, and the 🏛 seal", hue::kBlue);
  rule.Hide();
  intro.minigameUI = rule;
  day.OnPlay(Call(intro, &Intro::StartAndWalk));
}

}  // namespace

/// The father of the bride stands no nonsense: each guest at the door shows a card, and the officiant checks it.
void CardsAtTheDoorDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const HallRoom room = BuildHallRoom(day);
  const DoorCheck door = BuildDoorCheck(day.level, {60, 0, 0});
  AddRuleIntro(day, room, door);

  const std::vector<Person> invited = cast::InvitedGuests();
  const Person &lou = invited[1], &tomasz = invited[2];
  const Person joe = cast::GrandpaJoe();
  const Person kevin = cast::TeenInASuit(), mia = cast::JustEighteen();
  const std::vector<Invitee> queue = {
      {lou, GuestTool::Buttons, false, CardFace{lou, 27}},
      {kevin, GuestTool::Buttons, true, CardFace{kevin, 16}},
      {mia, GuestTool::Buttons, false, CardFace{mia, 18}},
      {tomasz, GuestTool::Buttons, true, CardFace{cast::ForgedFace(), 45, true, tomasz.name}},
      {joe, GuestTool::Buttons, false, CardFace{joe, 81}},
  };
  for (size_t i = 0; i < queue.size(); ++i) AddInvitee(door, int(i), queue[i], i + 1 == queue.size());
}

}  // namespace vow
