/*
 * Builds a day on which a bride speaks two lines at the desk and then wants help aiming her
 * bouquet at a row of five guests. One BouqetLevelControl joins the two halves: it is handed to
 * the desk visit first, and its remaining fields are filled as the hall and the toss become
 * available.
 */
#include "content/cast/Actor.h"
#include "content/cast/stories/Attendants.h"
#include "content/cast/stories/BouquetParty.h"
#include "content/cast/stories/ForgedCard.h"
#include "content/ceremony/DeskVisitor.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "content/sets/Forecourt.h"
#include "content/sets/lawn/BouquetToss.h"
#include "game/minigames/action/bouquet/BouqetLevelControl.h"
#include "game/minigames/action/bouquet/BouqetTossController.h"

namespace vow {

void BouquetDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Romance()});
  const HallRoom hall = BuildHallRoom(day);
  AddForecourt(day.set);

  auto& intro = day.level.Add<BouqetLevelControl>();
  const Actor bride =
      AddDeskVisitor(hall, intro, cast::TossingBride(), "We're married! Now, my bouquet goes to whoever weds next... 💐",
                     "Help me aim it at Maisie? Granny caught the last one. Twice.");
  intro.woman = bride.root;
  intro.womanAnim = bride.animator;
  intro.map = hall.root;

  // The numbers after the guests run from -2 to 2, one place each, and the flag is true for a
  // single entry, the friend at 1. The uncle's entry stops after his words and so takes the
  // default for the last value.
  const BouquetToss toss =
      AddBouquetToss(day.set, day.level,
                     {{cast::Granny(), -2, false, "Again?! Fetch me a groom, then! 👵", "Clap"},
                      {cast::KeenUncle(), -1, false, "Lovely! These will go in my garden."},
                      {cast::FourTimesBride(), 0, false, "Husband number five, here I come! 💋", "Sassy"},
                      {cast::BouquetFriend(), 1, true, "It's mine! I'm next! 😍", "Happy"},
                      {cast::FlowerGirl(), 2, false, "But I'm only seven! 😳", "Dance"}});
  // Root, camera and controller must come from the same toss, since the intro hands over to all
  // three together.
  intro.minigame = toss.root;
  intro.minigameCam = toss.camera;
  intro.controller = toss.controller;
  day.OnPlay(Gesturing(bride.animator, "Wave"));
}

}  // namespace vow
