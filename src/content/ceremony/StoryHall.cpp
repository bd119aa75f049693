#include "content/ceremony/StoryHall.h"

#include "content/ceremony/CutScenes.h"
#include "content/kit/sound/Sfx.h"
#include "game/ceremony/NotebookController.h"

namespace vow {
namespace {

AudioClip SoundOf(Reaction reaction) {
  switch (reaction) {
    case Reaction::Cheer:
    case Reaction::Laugh:
      return sfx::Cheer();
    case Reaction::Clap:
      return sfx::Applause();
    case Reaction::Gasp:
      return sfx::Gasp();
    case Reaction::Sad:
      break;
  }
  return sfx::Boo();
}

}  // namespace

StoryHall BuildStoryHall(const Day& day, const Partner& man, const Partner& woman) {
  const HallRoom room = BuildHallRoom(day);
  const Couple couple = BuildCouple(room, room.root, {.man = man, .woman = woman});
  room.desk.file.Fill(couple.controller);
  couple.root.PlaceAt(*room.set.spots.waiting[0]);
  return {room, couple.root, couple.man, couple.woman};
}

Timeline& StoryHall::WalkIn(Object& level, float seconds) const {
  auto& entrance = level.AddChild("entrance").Add<Timeline>();
  entrance.clip.Move(couple, {{0, couple.Position()}, {seconds, set.spots.judging->Position()}});
  return entrance.Hold(*man.animator, "Walk", 0, seconds).Hold(*woman.animator, "Walk", 0, seconds);
}

Object& AddCloseUp(Object& parent, float x) {
  return AddHiddenCamera(parent, "close-up", {x * 2.2f, 1.8f, -2.3f}, {x * 0.05f, 1.5f, 0}, 62, 0.6f);
}

Action Reacting(Guests& guests, Reaction reaction) {
  return InOrder({Call(guests, &Guests::React, reaction, 0.f), Sounding(SoundOf(reaction))});
}

Object& Script(const Line& line, Ref<Object>& bubble, AudioClip& clip) {
  bubble = line.bubble;
  clip = line.clip;
  return *line.bubble;
}

}  // namespace vow
