/*
 * Sets up a day on which a worried bride asks the officiant to follow her groom, and the player
 * then sneaks after him through a park. The controller on the level holds the hall scene and the
 * park game. The sneaking game supplies the rules and the camera it starts with.
 */
#include "content/cast/stories/Trail.h"
#include "content/ceremony/StoryHall.h"
#include "content/days/Days.h"
#include "content/sets/park/Sneak.h"
#include "game/minigames/investigation/cheater_buster/CheaterBusterLevelController.h"

namespace vow {

/// A bride fears that her groom meets someone in the park, and the officiant creeps after him with a camera.
void OnHisTrailDay(Scene& scene) {
  using Level = CheaterBusterLevelController;
  const Day day = BuildDay(scene);
  const HallRoom room = BuildHallRoom(day);
  const Party bride = AddParty(room, {{cast::WorriedBride(), 0}});
  const Actor& mia = bride.people[0];
  FillFile(room, {"Brad", "30", {{cast::Good("Charming"), cast::Bad("Always out")}}},
           {"Mia", "28", {{cast::Good("Sweet"), cast::Good("Trusting")}}});

  auto& level = day.level.Add<Level>();
  level.woman = bride.root;
  level.walkPose = room.set.spots.judging;
  level.womanAnim = mia.animator;
  level.source = mia.source;
  level.map = room.root;
  Script(mia, "Officiant, my Brad says he's at the gym every evening...", Level::kTalk1Seconds, level.talkBubble,
         level.clip1);
  WhenShown(Script(mia, "...but he comes home smelling of roses! Follow him, please! 🌹", Level::kTalk2Seconds,
                   level.talkBubble2, level.clip2),
            Gesturing(mia.animator, "Sad"));

  // The park lies 200 away from the hall, so that neither shows in the other's view, and it stays
  // hidden at first. Its position comes from this parent, so the park can be laid out around its
  // own origin.
  Object& away = day.set.AddChild("across town", {200, 0, 0});
  const Park park = BuildPark(away);
  park.root->Hide();
  level.minigame = park.root;
  const Sneak sneak = AddSneak(park, day.level, {.groom = cast::StrayingGroom(), .other = cast::OtherWoman()});
  level.levelControl = sneak.rules;
  level.minigameCam = sneak.firstCamera;
}

}  // namespace vow
