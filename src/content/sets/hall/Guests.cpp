#include "content/sets/hall/Guests.h"

#include "content/kit/gestures/Poser.h"
#include "content/props/Furniture.h"

namespace vow {
namespace {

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

/// They share two garments, so that there is little to mesh.
std::vector<Person> GuestList() {
  const auto lady = [](Color skin, Hair hair, Color dress) {
    return Person{
        .name = "Guest", .build = Build::Woman, .skin = skin, .hair = hair, .outfit = {Garment::Dress, dress}};
  };
  const auto gentleman = [](Color skin, Hair hair, Color suit) {
    return Person{.name = "Guest", .skin = skin, .hair = hair, .outfit = {Garment::Suit, suit}};
  };
  return {lady(skin::kFair, {HairStyle::Long, hair::kBlond}, 0x5CC8C0),
          gentleman(skin::kBrown, {HairStyle::Quiff, hair::kBlack}, 0x7CCB7A),
          lady(skin::kPeach, {HairStyle::Curly, hair::kSnow}, 0xFF8A75),
          gentleman(skin::kFair, {HairStyle::Horseshoe, hair::kChestnut}, 0xA586E8),
          gentleman(skin::kDeep, {HairStyle::Curly, hair::kBlack}, 0x6FA5F0),
          lady(skin::kFair, {HairStyle::Updo, hair::kGinger}, 0xF5B84A),
          gentleman(skin::kTan, {HairStyle::Quiff, hair::kBlond}, 0xF5B84A),
          lady(skin::kDeep, {HairStyle::Long, hair::kSnow}, 0xFF8FB3),
          lady(skin::kTan, {HairStyle::Bob, hair::kBlack}, 0x7CCB7A),
          gentleman(skin::kPeach, {HairStyle::Slick, hair::kBrown}, 0x6FA5F0)};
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

Guests& AddGuests(const HallSet& hall) {
  Object& root = hall.root->AddChild("guests");
  auto& guests = root.Add<Guests>();
  const std::vector<Person> people = GuestList();
  for (size_t i = 0; i < people.size(); ++i) {
    // The outer chairs of the front row are outside the desk shot, and stay free for visitors.
    const Object& seat = *hall.spots.seats[i < 2 ? i : i + 2];
    const Figure guest = BuildFigure(root, people[i]);
    guest.root->PlaceAt(seat);
    guest.root->SetLocalScale(seat.LocalScale());
    guest.root->Get<Poser>().seatHeight = props::kSeatHeight;
    guest.animator->SetRest("Sit");
    for (MeshRenderer* part : guest.root->FindAllInChildren<MeshRenderer>()) part->detail = Detail::Coarse;
    guests.animators.push_back(guest.animator);
  }
  return guests;
}

}  // namespace vow
