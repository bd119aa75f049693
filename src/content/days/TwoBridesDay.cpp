#include "content/cast/stories/TwoBrides.h"
#include "content/ceremony/StoryHall.h"
#include "content/ceremony/special/LoveScan.h"
#include "content/days/Days.h"
#include "game/minigames/investigation/two_brides/Marry2WomanController.h"

namespace vow {

void TwoBridesDay(Scene& scene) {
  using Wedding = Marry2WomanController;
  const Day day = BuildDay(scene);
  const HallRoom room = BuildHallRoom(day);
  const Party trio = AddParty(
      room, {{cast::Greedy(), 0, 0.2f}, {cast::TrueBride(), -0.62f, 0, true}, {cast::CakeBride(), 0.62f, 0, true}});
  const Actor &hank = trio.people[0], &daisy = trio.people[1], &crystal = trio.people[2];
  FillFile(room, {"Hank", "38", {{cast::Good("Generous"), cast::Bad("Greedy")}}},
           {"Daisy & Crystal", "26 & 30", {{cast::Good("Two brides"), cast::Bad("Two brides")}}});

  // The wedding begins when its part of the day is shown, which for now is at Play.
  Object& hallPart = day.level.AddChild("two brides' wedding");
  auto& wedding = hallPart.Add<Wedding>();
  wedding.couple = trio.root;
  wedding.walkPose = room.set.spots.judging;
  wedding.TalkerSource = hank.source;
  wedding.WomanSource = daisy.source;
  Object& onHank = AddCloseUp(trio.lines, 0);
  ShowWith(Script(hank, "Hi! I'm Hank, and these are my two brides!", Wedding::kManTalk1Seconds, wedding.manBubble1,
                  wedding.clip1),
           onHank);
  WhenShown(Script(hank, "Marry me to both of them, please. Double the cake!", Wedding::kManTalk2Seconds,
                   wedding.manBubble2, wedding.clip2),
            InOrder({Gesturing(daisy.animator, "Love"), Gesturing(crystal.animator, "Shrug")}));
  wedding.narrativeUI1 = AddChoice(day.level, "Two brides?!",
                                   {{"Ask the brides", Call(wedding, &Wedding::AskWomanForMarriage)},
                                    {"That's illegal!", Call(wedding, &Wedding::SayThisIsIllegal)}});

  Script(daisy, "I love Hank with all my heart! 💕", Wedding::kWomanTalkSeconds, wedding.womanBubble,
         wedding.womanclip1);
  Script(crystal, "I love... the cake. And Hank. Sure. 🍰", Wedding::kWoman2TalkSeconds, wedding.woman2Bubble,
         wedding.womanclip2);
  Script(hank, "Illegal? But I love them both exactly the same!", Wedding::kReplySeconds, wedding.manBubble3,
         wedding.clip3);
  wedding.narrativeUI2 = AddChoice(day.level, "Only one can be his bride.",
                                   {{"Choose only one", Call(wedding, &Wedding::SayOnlyChooseOne)},
                                    {"No wedding today", Call(wedding, &Wedding::RejectMarriage)}});
  Script(hank, "Only one?! Then let your love gun choose!", Wedding::kReplySeconds, wedding.manBubble4, wedding.clip4);

  AddLoveScan(day, room, wedding, {.man = hank, .woman = daisy, .woman2 = crystal, .womanLove = 91, .woman2Love = 23});
}

}  // namespace vow
