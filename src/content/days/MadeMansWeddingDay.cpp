/*
 * Sets up the wedding of the man made in the lab, placed between two ordinary couples. His figure
 * comes from a callback instead of the usual cast entry, and its parts go to the component that
 * the wedding event consults. The event has one line for a bride who is pleased and one for a
 * bride who walks out.
 */
#include "content/cast/MadeMan.h"
#include "content/ceremony/CoupleMood.h"
#include "content/ceremony/ThreeCoupleHall.h"
#include "content/days/Days.h"
#include "game/ceremony/special/CymWeddingEvent.h"
#include "game/minigames/craft/made_man/CreateYourMan.h"

namespace vow {
namespace {

/// What the couple file says of the made man and his bride.
CoupleProfile MadeMansCouple() {
  return {.man = {{.name = "Frank"}, 1, {{{"Brand new"}, {"Lab-grown"}}}},
          .woman = {{.name = "Ivy",
                     .build = Build::Curvy,
                     .skin = skin::kFair,
                     .face = {.lipstick = 0xE8365E},
                     .hair = {HairStyle::Ringlets, hair::kBlond},
                     .outfit = {Garment::MermaidGown}},
                    28,
                    {{{"Romantic"}, {"Picky"}}}}};
}

}  // namespace

void MadeMansWeddingDay(Scene& scene) {
  using Event = CymWeddingEvent;
  const Day day = BuildDay(scene);
  const ThreeCoupleHall hall = BuildThreeCoupleHall(day);
  hall.AddCouple(cast::CoupleOf("Theo"));

  // Empty until the callback fills it while the couple is being added. The callback captures it by
  // reference and the parts are read right after, so it must run before AddCouple returns.
  std::optional<MadeMan> made;
  const Couple couple = hall.AddCouple(MadeMansCouple(), [&made](Object& root, Vec3 at) {
    made = BuildMadeMan(root, at, 0);
    return made->swap.figure;
  });
  auto& save = couple.root.Add<CYM_SaveCharacter>();
  save.parts = made->parts;
  save.load = true;

  Object& turn = couple.scripts.AddChild("made man's wedding");
  auto& wedding = turn.Add<Event>();
  wedding.saveChar = save;
  wedding.womanAnim = couple.woman.animator;
  wedding.manAnim = couple.man.animator;
  wedding.TalkerSource = couple.woman.source;
  wedding.manSource = couple.man.source;
  // The man has no spoken line here; his source is loaded with a cry in his own voice.
  wedding.manSource->clip = voice::Cry(couple.man.voice);
  Script(couple.woman, "Oh my! Tall, handsome and freshly made! 😍", Event::kTalkSeconds, wedding.goodBubble,
         wedding.goodTalk);
  Script(couple.woman, "Rags? At OUR wedding?! I'm off! 😤", Event::kTalkSeconds, wedding.badBuubble, wedding.badtalk);
  AddKissJoy(hall, couple.woman, couple.root, "Happy");
  hall.AddEvent(turn);

  hall.AddCouple(cast::CoupleOf("Nigel"));
}

}  // namespace vow
