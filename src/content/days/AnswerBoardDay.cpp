/*
 * Builds a day on which a bride walks into the hall, speaks two lines and makes way for an answer
 * board of three questions. Hall and board are both built at load, but the board starts hidden,
 * and showing it hides the hall. The sequence itself is left to the TalkingPartController, which
 * receives the actor, her bubbles and clips, the board and its camera.
 */
#include "content/cast/Actor.h"
#include "content/cast/Cast.h"
#include "content/cast/stories/ForgedCard.h"
#include "content/cast/stories/NervousBride.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/board/AnswerBoard.h"
#include "engine/camera/CameraRig.h"
#include "game/minigames/investigation/answer_board/TalkingPartController.h"

namespace vow {

void AnswerBoardDay(Scene& scene) {
  using Intro = TalkingPartController;
  const Day day = BuildDay(scene);
  const HallRoom hall = BuildHallRoom(day);

  Object& minigame = day.level.AddChild("answer board");
  minigame.Hide();
  // The first question leaves trueFirst at its default and the other two set it to false, so the
  // flag is not the same all through the round.
  const BoardRoom room =
      AddAnswerBoard(minigame, day.rig,
                     {.asker = cast::NervousBride(),
                      .man = cast::OldMan(),
                      .woman = cast::Granny(),
                      .firstLine = "Question one! Be honest with me. 📝",
                      .questions = {{{.question = "Leo snores like a tractor. Should I call it off?",
                                      .trueAnswer = "No! Earplugs!",
                                      .falseAnswer = "Yes, call it off!",
                                      .trueReply = "Earplugs! You're a genius! 😄",
                                      .falseReply = "Over a snore?! 😟"},
                                     {.question = "He burns toast. He even burns water! Is that bad?",
                                      .trueAnswer = "Order pizza!",
                                      .falseAnswer = "Very bad!",
                                      .trueReply = "Pizza every night? Yes please! 🍕",
                                      .falseReply = "Oh no... we'll starve! 😢",
                                      .trueFirst = false},
                                     {.question = "But he makes me laugh every single day. Is he the one?",
                                      .trueAnswer = "He's the one!",
                                      .falseAnswer = "Find a chef!",
                                      .trueReply = "He IS the one! Thank you! 💕",
                                      .falseReply = "A chef?! But I love Leo! 😭",
                                      .trueFirst = false}}}});
  // The hook sits on the parent object, not on the board inside it. The parent is what goes into
  // minigameMap further down, so showing that one object is enough to swap the two sets.
  WhenShown(minigame, Hiding(hall.root));
  // She comes alone, so the file lies open at blank pages.
  hall.set.desk.filePages->FindChild("file")->Hide();

  // Built under the hall root, so the bride goes out of sight together with the hall when the
  // board takes over.
  const Actor poppy(BuildFigure(hall.root, cast::NervousBride()), hall.root);
  poppy.root->PlaceAt(*hall.set.spots.waiting[0]);
  auto& intro = day.level.Add<Intro>();
  intro.woman = poppy.root;
  intro.walkPose = hall.set.spots.judging;
  intro.womanAnim = poppy.animator;
  intro.source = poppy.source;
  // The length comes from the controller's own constant, so the spoken line and the controller's
  // step share one number. Script fills the bubble and clip fields passed to it.
  Script(poppy, "I marry Leo tomorrow! He snores, he can't cook... 😰", Intro::kTalk1Seconds, intro.talkBubble,
         intro.clip1);
  Script(poppy, "...but he makes me laugh every day. Help me, wise Officiant!", Intro::kTalk2Seconds, intro.talkBubble2,
         intro.clip2);
  intro.minigameCam = room.overview;
  intro.camBrain = day.rig;
  intro.minigame = room.board;
  intro.minigameMap = minigame;
}

}  // namespace vow
