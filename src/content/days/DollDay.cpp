/*
 * Stages a man who wants to marry his doll: the hall and the pair come first, then the talk and
 * choices of a WeddingDoll, and last a hidden laboratory with the love meter. The choices call
 * into WeddingDoll, which holds references to everything it has to move, voice or show. Both
 * choices offer the love test, so it can be reached after a first refusal too. The laboratory
 * belongs to the day's set and not to the hall, so it does not depend on the hall staying visible.
 */
#include "content/cast/stories/DollCouple.h"
#include "content/ceremony/Couple.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Panels.h"
#include "content/screens/Day.h"
#include "content/sets/lab/Laboratory.h"
#include "content/sets/lab/LoveMeter.h"
#include "game/ceremony/NotebookController.h"
#include "game/minigames/investigation/doll/WeddingDoll.h"

namespace vow {

void DollDay(Scene& scene) {
  using Doll = WeddingDoll;
  const Day day = BuildDay(scene);
  const HallRoom room = BuildHallRoom(day);
  // The pair are not the hall's, so that they stay when it goes, and nothing calls a next couple after them.
  const Couple couple =
      BuildCouple(room, day.set,
                  {.man = {cast::DollLover(), 34, {{cast::Good("Devoted"), cast::Good("Tidy")}}},
                   .woman = {cast::Doll(), 7, {{cast::Good("Good listener"), cast::Bad("Plastic")}}}});
  // The pair are built outside the hall's queue, so their details are put into the desk's file
  // here.
  room.desk.file.Fill(couple.controller);
  couple.root.PlaceAt(*room.set.spots.waiting[0]);
  ShrinkWhileWaiting(room.set, couple.root);
  // These are references into the local couple, good for wiring during this function; what must
  // last longer is handed to the controller below.
  const Actor &gus = couple.man, &dolly = couple.woman;

  auto& doll = day.level.Add<Doll>();
  doll.couple = couple.root;
  doll.walkPose = room.set.spots.judging;
  doll.manAnim = gus.animator;
  doll.dollAnim = dolly.animator;
  doll.source = gus.source;
  doll.manCry = voice::Cry(gus.voice);
  doll.coupleContrl = couple.controller;
  doll.weddingSaloon = room.root;
  Script(gus, "Hello! This is Dolly. We've been together seven wonderful years!", Doll::kTalk1Seconds, doll.talkBubble,
         doll.clip1);
  Script(gus, "She's a great listener. She never interrupts. Marry us, please!", Doll::kTalk2Seconds, doll.talkBubble2,
         doll.clip2);
  Script(gus, "But she loves me! Look into her eyes! Well... her buttons. 🥺", Doll::kTalk3Seconds, doll.talkBubble3,
         doll.clip3);
  // One answer is shared by both choices, so the test has the same label and handler wherever it
  // is picked.
  const Answer test{"Test their love 💘", Call(doll, &Doll::LoveMachine)};
  doll.narrative1 =
      AddChoice(day.level, "Marry a doll?", {{"You can't marry a doll!", Call(doll, &Doll::RejectMarriage)}, test});
  doll.narrative2 = AddChoice(day.level, "He means it...", {{"Still no!", Call(doll, &Doll::RejectAnyway)}, test});

  // Behind the fade the hall gives way to the laboratory, with the love meter just behind where they stand.
  Object& laboratory = day.set.AddChild("love meter room", {0, 0, 1.45f});
  AddLaboratory(laboratory);
  // Built while the laboratory is still visible and then hidden along with it. The love value of
  // 0.125 is one eighth.
  const LoveMeter meter = AddLoveMeter(
      laboratory, day.level,
      {.man = gus, .woman = dolly, .love = 0.125f, .remark = "Dolly? Say something, sweetie! ...She's just shy. 😳"});
  doll.machine = meter.machine;
  laboratory.Hide();
  // An empty object that serves as a switch. The controller has a single camera slot, but the move
  // needs two things shown; showing this object shows the laboratory first and then the meter's
  // camera, so the camera does not come on before its room.
  Object& toTheMachine = day.level.AddChild("to the love meter");
  toTheMachine.Hide();
  WhenShown(toTheMachine, InOrder({Showing(laboratory), Showing(meter.camera)}));
  doll.minigameCam = toTheMachine;
}

}  // namespace vow
