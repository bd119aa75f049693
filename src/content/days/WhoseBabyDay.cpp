/*
 * Stages a day on which a couple's baby must be picked out from three in a nursery. The hall
 * supplies the couple for the `BabyFind` controller, two talk bubbles lead to a single choice that
 * calls `HelpThem`, and the nursery is then built around the same controller.
 */
#include "content/cast/stories/BabyParents.h"
#include "content/ceremony/StoryHall.h"
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/nursery/Nursery.h"
#include "game/minigames/investigation/whose_baby/BabyFind.h"

namespace vow {

void WhoseBabyDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const StoryHall hall =
      BuildStoryHall(day, {cast::FreckledFather(), 31, {{{"Loves babies"}, {"Loses things", false}}}},
                     {cast::FreckledMother(), 29, {{{"Sharp eyes"}, {"Very tired", false}}}});
  auto& find = day.level.Add<BabyFind>();
  find.couple = hall.couple;
  find.walkPose = hall.set.spots.judging;
  find.womanAnim = hall.woman.animator;
  find.manAnim = hall.man.animator;
  find.source = hall.woman.source;
  find.skipUI = day.skipButton;
  Script(hall.woman, "Officiant, help! The nursery mixed up all the babies! 😱", BabyFind::kTalk1Seconds,
         find.talkBubble, find.clip1);
  Script(hall.woman, "We can't get married without our little one!", BabyFind::kTalk2Seconds, find.talkBubble2,
         find.clip2);
  find.minigameQuestion = AddChoice(day.level, "Their baby is lost!",
                                    {{"I'll find it!", Call(find, &BabyFind::HelpThem), hue::kGreen, Emoji{"🍼"}}});

  // The nursery stands 40 units along x from the level's origin, apart from the hall.
  Object& nursery = day.level.AddChild("nursery", {40, 0, 0});
  // The third baby alone carries the `true` flag, and both closing lines speak of freckles, so
  // flag, baby and wording must change together.
  AddNursery(
      day.level, nursery, find,
      {.man = cast::FreckledFather(),
       .woman = cast::FreckledMother(),
       .babies = {{cast::CurlyBaby(), 0xFFD98A}, {cast::CoolBaby(), 0xA8DCF8}, {cast::FreckledBaby(), 0xFFB9CE, true}},
       .joy = "Our little freckle! That's our baby! 💕",
       .dismay = "That's not our baby! Ours has freckles! 😱"});
  // This dereferences `minigameCam`, so it has to follow AddNursery, which is handed the
  // controller to fill in.
  WhenShown(*find.minigameCam, Hiding(hall.root));
}

}  // namespace vow
