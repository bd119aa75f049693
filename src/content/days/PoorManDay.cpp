/*
 * Stages a hall wedding whose groom cannot pay the fee. All of it is wired up front on one event
 * object: four spoken bubbles, two choices and a lottery, with the buttons calling back into that
 * event. Voices and gestures hang on a bubble being shown, so they follow whichever lines the
 * event brings up.
 */
#include "content/cast/stories/PoorCouple.h"
#include "content/ceremony/Hall.h"
#include "content/ceremony/special/Lottery.h"
#include "content/days/Days.h"
#include "game/ceremony/special/PoorMan_CoupleEvent.h"

namespace vow {

void PoorManDay(Scene& scene) {
  using Poor = PoorMan_CoupleEvent;
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  const Couple couple = hall.AddCouple({.man = {cast::PoorGroom(), 29, {{{"Heart of gold"}, {"Owns one sock", false}}}},
                                        .woman = {cast::PoorBride(), 28, {{{"Loyal"}, {"Feels lucky"}}}}});
  // Makes a line for the groom and ties its voice clip and the given reaction to the moment its
  // bubble appears. Only the bubble is returned, since the clip is already taken care of here.
  const auto say = [&](const std::string& text, float seconds, Action reaction) {
    const Line line = couple.man.Say(text, seconds);
    WhenShown(*line.bubble, InOrder({Sounding(line.clip), std::move(reaction)}));
    return line.bubble;
  };
  const Ref<Animator> penny = couple.woman.animator;

  auto& poor = couple.OnArrival<Poor>();
  poor.manAnim = couple.man.animator;
  // Set before the first line is built, because that line takes its length from this field.
  poor.talkTimer = 4.5f;
  poor.talkBubble1 =
      say("I can't pay the fee, but I love her. Do you take buttons?", poor.talkTimer, Gesturing(penny, "Love"));
  poor.option1 = AddChoice(couple.scripts, "What do you say?",
                           {{"How much do you have?", Call(poor, &Poor::AskMoneyBTN)},
                            {"Buttons? Ha! How cheap!", Call(poor, &Poor::HumiliateBTN)}});

  poor.talkBubble2 = say("One coin. Just enough for a scratch card!", Poor::kTalk2Seconds, Gesturing(penny, "Nod"));
  poor.talkBubble3 = say("Ouch. They were my very best buttons...", Poor::kTalk3Seconds,
                         InOrder({Gesturing(penny, "Angry"), Reacting(hall.guests, Reaction::Sad)}));
  poor.talkBubble4 = say("You'll see. Today is my lucky day! 🍀", Poor::kTalk4Seconds, Gesturing(penny, "Nod"));
  // One close-up serves both the second and the fourth bubble.
  Object& closeUp = AddCloseUp(couple.scripts, kGroomX);
  ShowWith(*poor.talkBubble2, closeUp);
  ShowWith(*poor.talkBubble4, closeUp);

  // Reads the groom's animator from the event, so that field must be filled by now.
  const Action heartbreak = InOrder({Gesturing(penny, "Cry"), Gesturing(poor.manAnim, "Cry")});
  poor.option2 =
      AddChoice(couple.scripts, "No money, but true love. Marry them?",
                {{"No fee, no wedding", InOrder({Call(poor, &Poor::RejectBTN), heartbreak})},
                 {"Love is free!", InOrder({Call(poor, &Poor::AcceptBTN), Reacting(hall.guests, Reaction::Cheer)})}});
  poor.miniGame = AddLottery(day, hall.root);
}

}  // namespace vow
