/*
 * Builds a day about a groom under a sleeping spell, whose bride asks the player to brew a cure.
 * The couple's arrival event is given the bride's three lines, two choices, a sobbing sound and a
 * skip offer. Either choice can accept and lead to the potion room; the second one also carries
 * the final refusal. The event holds both the potion game and the hall, so it can reach either
 * place.
 */
#include "content/cast/stories/SpellCouple.h"
#include "content/ceremony/Hall.h"
#include "content/days/Days.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Buttons.h"
#include "content/kit/widgets/Labels.h"
#include "content/kit/widgets/Panels.h"
#include "content/kit/widgets/Screens.h"
#include "content/sets/potion/PotionRoom.h"
#include "engine/audio/AudioSource.h"
#include "game/ceremony/special/MagicWedding_CoupleEvent.h"
#include "game/core/flow/GameManager.h"

namespace vow {
namespace {

/// The moon potion breaks a sleeping spell, as Marigold says.
constexpr int kRightPotion = 0;

/// After the second no: the day's skip, offered for as long as the player wants it.
Object& AddSkipOffer(Object& parent) {
  Object& screen = AddScreen(parent, "spell skip");
  screen.Hide();
  Object& panel = AddImage(screen, "panel", style::Card(style::kRound), AtBottom(0, 300, {860, 420})).GetObject();
  AddLabel(panel, "The spell stays. Maybe tomorrow?", {.anchor = anchor::kTop, .at = {0, -80}, .size = {780, 100}}, 44);
  // Pressing the button opens the skip and leaves this screen up, so the offer is still there
  // afterwards. The manager is looked up at the press, not while the day is being built.
  AddButton(panel, {.label = "Skip the day", .hue = hue::kBlue, .throbs = true}, AtBottom(0, 70, {520, 170}),
            [] { GameManager::instance->OpenSkip(); });
  return screen;
}

}  // namespace

void UnderASpellDay(Scene& scene) {
  using Spell = MagicWedding_CoupleEvent;
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  const Couple couple = hall.AddCouple({.man = {cast::BewitchedGroom(), 31, {{{"Sleepwalks"}, {"Kind", true}}}},
                                        .woman = {cast::SpellBride(), 29, {{{"Brave"}, {"Loves him"}}}}});

  auto& spell = couple.OnArrival<Spell>();
  spell.womanAnim = couple.woman.animator;
  spell.manAnim = couple.man.animator;
  // Set this before the lines below, because each of them takes its length from it.
  spell.talkTimer = 3.5f;
  spell.womanTalk1 = couple.woman.Say("A witch put my Basil under a sleeping spell! 😱", spell.talkTimer).bubble;
  spell.womanTalk2 =
      couple.woman.Say("Only a potion of moonlight can wake him. Will you brew it?", spell.talkTimer).bubble;
  spell.womanTalk3 =
      couple.woman.Say("Please! I can't marry a man who snores through his vows!", spell.talkTimer).bubble;
  spell.options1 = AddChoice(couple.scripts, "Brew the potion?",
                             {{"Let's brew!", Call(spell, &Spell::Accept), hue::kGreen},
                              {"Not my job", Call(spell, &Spell::Reject1), hue::kRed}});
  // Accept is the same call as in the first choice, while the refusal goes to Reject2 instead of
  // Reject1. That is how the event tells a first no from a second.
  spell.options2 = AddChoice(couple.scripts, "One little potion?",
                             {{"All right, let's brew!", Call(spell, &Spell::Accept), hue::kGreen},
                              {"Still no", Call(spell, &Spell::Reject2), hue::kRed}});
  // The sound hangs on a hidden object, so showing that object is what plays the crying.
  Object& sobbing = couple.scripts.AddChild("sobbing");
  sobbing.Hide();
  SoundOnShow(sobbing, sfx::Cry());
  spell.crySounds = sobbing;
  spell.skipMinigame = AddSkipOffer(couple.scripts);

  const PotionRoom room = AddPotionRoom(day, kRightPotion);
  spell.miniGame = room.minigame;
  spell.weddingPart = hall.root;
}

}  // namespace vow
