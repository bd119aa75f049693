/*
 * Turns a CoupleProfile into a couple standing in the hall. BuildCouple makes the figures, then
 * fills a CoupleController with who they are and a CoupleEvent with what they say, and those two
 * components hold the data that play runs on. ArrivalObject and ApprovalObject later let a story
 * hook its own behaviour into the finished couple. The figures stand under one root, while bubbles
 * and choices go under a separate one that does not move with them.
 */
#include "content/ceremony/Couple.h"

#include "content/ceremony/Certificate.h"
#include "content/ceremony/CoupleMood.h"
#include "content/ceremony/HallRoom.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Panels.h"

namespace vow {
namespace {

// Hidden from the start, so that what is added to it can wait until the object is shown.
Object& AddHidden(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name));
  object.Hide();
  return object;
}

// Names, ages and traits come from the profile, but laughs and sobs from the built actors' voices,
// so a man made by a MakePartner sounds like himself under the profile's name. Each partner needs
// two traits, since both are read unchecked.
void Describe(const Couple& couple, const CoupleProfile& profile) {
  CoupleController& c = couple.controller;
  const Partner& man = profile.man;
  c.ManName = man.person.name;
  c.ManAge = std::to_string(man.age);
  c.ManPersonality1 = man.traits[0].text;
  c.ManPersonality1Good = man.traits[0].good;
  c.ManPersonality2 = man.traits[1].text;
  c.ManPersonality2Good = man.traits[1].good;
  c.Man = couple.man.root;
  c.ManAnimator = couple.man.animator;
  c.sourceMan = couple.man.source;
  c.manHappy = voice::Laugh(couple.man.voice);
  c.manCry = voice::Cry(couple.man.voice);

  const Partner& woman = profile.woman;
  c.WomanName = woman.person.name;
  c.WomanAge = std::to_string(woman.age);
  c.WomanPersonality1 = woman.traits[0].text;
  c.WomanPersonality1Good = woman.traits[0].good;
  c.WomanPersonality2 = woman.traits[1].text;
  c.WomanPersonality2Good = woman.traits[1].good;
  c.Woman = couple.woman.root;
  c.WomanAnimator = couple.woman.animator;
  c.sourceWoman = couple.woman.source;
  c.womanHappy = voice::Laugh(couple.woman.voice);
  c.womanCry = voice::Cry(couple.woman.voice);
  c.womanKiss = sfx::Kiss();
}

/// The fields of one of a CoupleEvent's talks.
struct TalkFields {
  // References, so that WriteTalk fills the event's own fields and one function serves all three
  // talks.
  bool& has;
  Ref<Animator>& animator;
  Ref<AudioSource>& source;
  Objects& bubbles;
  std::vector<float>& timers;
  std::vector<AudioClip>& clips;
};

// Bubbles, timers and clips grow in step: entry i of each belongs to line i. Entries are appended,
// so a talk must be written once only. With no lines, the flag is false and the lists stay as they
// were, though the speaker is still set.
void WriteTalk(const Couple& couple, const Speech& speech, const TalkFields& talk) {
  const Actor& speaker = couple.BubbleSpeaker(speech.speaker);
  talk.has = !speech.lines.empty();
  talk.animator = speaker.animator;
  talk.source = speaker.source;
  for (const std::string& text : speech.lines) {
    const float seconds = ReadingSeconds(text);
    // Say gets 0.3 s less than the line's timer: a short line timed at 1.8 s passes 1.5 s.
    const Line line = speaker.Say(text, seconds - 0.3f);
    talk.bubbles.push_back(line.bubble);
    talk.timers.push_back(seconds);
    talk.clips.push_back(line.clip);
  }
}

// The refusal talk has to be written before the plea is looked at, because the plea depends on
// haveRejectTalk.
void ScriptTalks(const Couple& couple, const CoupleProfile& profile, Certificate& certificate) {
  CoupleEvent& e = couple.event;
  e.Approve = profile.approve;
  WriteTalk(couple, profile.opening,
            {e.haveFirstTalk, e.firstTalkerAnimator, e.firstTalkerSource, e.firstTalkerBubble, e.firstTalkTimers,
             e.firstTalkClips});

  WriteTalk(couple, profile.approved,
            {e.haveApproveTalk, e.approveTalkerAnimator, e.approveTalkerSource, e.ApproveTalkerBubble,
             e.ApproveTalkTimers, e.ApproveTalkClips});
  e.haveDifferentApproveAnim = true;
  e.DifferentApproveAnimName = "HappyTalk";

  WriteTalk(couple, profile.refused,
            {e.haveRejectTalk, e.rejectTalkerAnimator, e.RejectTalkerSource, e.RejectTalkerBubble, e.RejectTalkTimers,
             e.RejectTalkClips});
  e.isTalkerMan = profile.refused.speaker == Who::Man;
  e.haveDifferentRejectAnim = true;
  // A refused couple is angry only if the profile neither approves them nor gives them a plea; in
  // the other cases they are sad.
  e.DifferentRejectAnimName = profile.approve || profile.plea ? "SadTalk" : "AngryTalk";
  // A plea without any refusal lines is dropped, as there would be no speech for it to follow.
  if (!profile.plea || !e.haveRejectTalk) return;

  e.haveRejectNarrative = true;
  // Relenting changes the outcome and the paper: Stamp(true) also hides the refused seal if it is
  // showing.
  const Action relent = InOrder({Call(e, &CoupleEvent::ApproveAnyway), Call(certificate, &Certificate::Stamp, true)});
  e.NarrativeUI = AddChoice(couple.scripts, "Marry them after all?",
                            {{profile.plea->standFirm, Call(e, &CoupleEvent::RejectAnyway), hue::kRed},
                             {profile.plea->relent, relent, hue::kGreen}});
  e.NarrativeUI->name = "plea";
  // The buttons are looked up by their label text and then given fixed names, so later lookups
  // need not know this couple's wording.
  e.NarrativeUI->FindChild(profile.plea->standFirm)->name = "stand firm";
  e.NarrativeUI->FindChild(profile.plea->relent)->name = "relent";
}

}  // namespace

// Made on first use and shared afterwards, so several OnArrival calls put their components on one
// object. The flag is set even by a caller that adds nothing.
Object& Couple::ArrivalObject() const {
  event.haveEventTalk = true;
  if (!event.EventGameObject) event.EventGameObject = AddHidden(scripts, "arrival");
  return *event.EventGameObject;
}

// Switches off the approval talk that ScriptTalks wrote, so the hooked behaviour takes the place
// of that speech. Call it after BuildCouple, which would otherwise set the flag again.
Object& Couple::ApprovalObject() const {
  event.haveApproveTalk = false;
  event.haveapproveEvent = true;
  if (!event.ApproveEventObj) event.ApproveEventObj = AddHidden(scripts, "approval");
  return *event.ApproveEventObj;
}

// The members of the Couple are initialised in the order written, so both parents exist before the
// actors that need them. An empty `man` means that the groom is built from the profile.
Couple BuildCouple(const HallRoom& room, Object& parent, const CoupleProfile& profile, const MakePartner& man) {
  const std::string names = profile.woman.person.name + " and " + profile.man.person.name;
  Object& root = parent.AddChild(names);
  root.PlaceAt(*room.set.spots.judging);
  // Placed under the room and not under the couple, so bubbles and choices stay put as the pair
  // walk.
  Object& scripts = room.root.AddChild("scripts of " + names);
  Couple couple{
      root,
      scripts,
      Actor(man ? man(root, {-kGroomX, 0, 0}) : BuildFigure(root, profile.man.person, {-kGroomX, 0, 0}), scripts),
      Actor(BuildFigure(root, profile.woman.person, {kGroomX, 0, 0}), scripts),
      root.Add<CoupleController>(),
      root.Add<CoupleEvent>()};
  PairUp(couple.man, couple.woman);
  couple.controller.coupleEvent = couple.event;
  couple.controller.rightTransform = room.set.spots.rightExit;
  couple.controller.leftTransform = room.set.spots.leftExit;
  Describe(couple, profile);
  // Comes after the actors and the event are in place, since each line is given to its speaker
  // here and the results are stored in the event.
  ScriptTalks(couple, profile, room.desk.certificate);
  AddCoupleMood(room, couple);
  // The Couple holds references, so the returned value still points at the same scene objects and
  // is valid only while they live.
  return couple;
}

// Length counts bytes, so an emoji of four bytes counts as four. A 20-byte line gets 1.1 + 0.9 = 2
// s; up to 15 bytes the floor of 1.8 s applies, and from 65 the ceiling of 4 s.
float ReadingSeconds(const std::string& line) { return std::clamp(1.1f + 0.045f * float(line.size()), 1.8f, 4.f); }

}  // namespace vow
