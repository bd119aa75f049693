#include "content/sets/hall/Guests.h"

#include "content/cast/Cast.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/props/Furniture.h"

namespace vow {
namespace {

constexpr int kGuestCount = 10;
constexpr float kSlowestGuest = 0.55f;  // Seconds.

/// What most guests do, and what every third does instead.
std::array<const char*, 2> GesturesOf(Reaction reaction) {
  switch (reaction) {
    case Reaction::Cheer:
      return {"Cheer", "Clap"};
    case Reaction::Clap:
      return {"Clap", "Love"};
    case Reaction::Laugh:
      return {"Laugh", "Happy"};
    case Reaction::Gasp:
      return {"Gasp", "Gasp"};
    case Reaction::Sad:
      break;
  }
  return {"Sad", "HeadShake"};
}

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

void Guests::React(Reaction reaction, float delay) {
  StopAllRoutines();
  if (!GetObject().IsActive()) return;
  const auto [usual, other] = GesturesOf(reaction);
  for (size_t i = 0; i < animators.size(); ++i) {
    StartRoutine(JoinIn(animators[i], i % 3 == 2 ? other : usual, delay + random_.Range(0.f, kSlowestGuest)));
  }
}

Routine Guests::JoinIn(Ref<Animator> guest, const char* gesture, float delay) {
  co_await Seconds(delay);
  guest->SetTrigger(gesture);
}

Object& FreeSeatInView(const HallSet& hall, const Guests& guests, int to) {
  // The first guest sits there; see AddGuests.
  constexpr int kSeat = 0;
  Object& moving = guests.animators.front()->GetObject();
  moving.PlaceAt(*At(hall.spots.seats, to));
  return *hall.spots.seats[kSeat];
}

Guests& AddGuests(const HallSet& hall) {
  Object& root = hall.root->AddChild("guests");
  auto& guests = root.Add<Guests>();
  for (int i = 0; i < kGuestCount; ++i) {
    // The outer chairs of the front row are outside the desk shot, and stay free for visitors.
    const Object& seat = *hall.spots.seats[i < 2 ? i : i + 2];
    // Every other pair swaps sides, or all the women would sit on the left.
    const Figure guest = BuildFigure(root, cast::Guest(i ^ (i / 2 % 2)));
    guest.root->PlaceAt(seat);
    guest.root->SetLocalScale(seat.LocalScale());
    guest.root->Get<Poser>().seatHeight = props::kSeatHeight;
    guest.animator->SetRest("Sit");
    for (MeshRenderer* part : guest.root->FindAllInChildren<MeshRenderer>()) part->detail = Detail::Coarse;
    guests.animators.push_back(guest.animator);
  }
  return guests;
}

Action Reacting(Guests& guests, Reaction reaction) {
  return InOrder({Call(guests, &Guests::React, reaction, 0.f), Sounding(SoundOf(reaction))});
}

}  // namespace vow
