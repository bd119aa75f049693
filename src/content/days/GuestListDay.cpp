/*
 * Opens in the hall, where a bride shows a photo of the ex who must stay out, and moves on to a
 * door check with a queue of guests. The intro controller holds both the hall and the door check,
 * so it is the link between the two. The banned guest comes from the same cast function for the
 * photo and for the queue, which keeps the picture true to the person at the door.
 */
#include "content/cast/stories/GuestList.h"
#include "content/ceremony/StoryHall.h"
#include "content/ceremony/special/GuestStations.h"
#include "content/days/Days.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/DoorCheck.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/investigation/guest_list/GuestLevel_Enterance.h"

namespace vow {
namespace {

// The layout below is in these canvas units, while kPhotoWidth is the width in the world. At 600
// units to 0.2, one unit is 1/3000, so an evenly scaled photo is 0.24 tall.
constexpr Vec2 kPhotoUnits{600, 720};
constexpr float kPhotoWidth = 0.2f;

/// The photo of the one guest who must not come in: a big face, and a red stamp across the corner.
Object& AddBannedPhoto(Object& parent, const std::string& name, const Person& banned) {
  Object& photo = AddWorldCanvas(parent, name, kPhotoUnits, kPhotoWidth);
  AddImage(photo, "card", style::Card(30, hue::kRed.bottom));
  Object& frame = AddImage(photo, "frame", style::Well(hue::kTeal, 24), AtTop(0, 40, {520, 520})).GetObject();
  AddImage(frame, "face", PortraitOf(parent, banned, Framing::Face));  // Not the canvas: it is scaled to units.
  Object& stamp = AddImage(photo, "stamp", style::Chip(hue::kRed, 20), AtTop(120, 430, {330, 100})).GetObject();
  stamp.SetLocalEuler({0, 0, 12});
  AddTitle(stamp, "NOT INVITED", Filling(Vec2(8)), 44, hue::kRed);
  AddTitle(photo, banned.name, AtBottom(0, 40, {520, 110}), 72, hue::kRed);
  return photo;
}

void AddPhotoIntro(const Day& day, const HallRoom& room, Object& doorCheck) {
  // The order matters: people[0] is the bride, who does the talking, and people[1] is the groom.
  const Party couple = AddParty(room, {{cast::ListBride(), -0.3f}, {cast::ListGroom(), 0.3f, 0, true}});
  const Actor& nadia = couple.people[0];
  // The file takes the groom first, the reverse of the party above.
  FillFile(room, {"Omar", "31", {{cast::Good("Calm"), cast::Good("Punctual")}}},
           {"Nadia", "29", {{cast::Good("Loyal"), cast::Bad("Has an ex")}}});

  auto& intro = day.level.Add<GuestLevel_Enterance>();
  intro.talker = couple.root;
  intro.walkPose = room.set.spots.judging;
  intro.talkerAnim = nadia.animator;
  intro.otherWalker = couple.people[1].animator;
  intro.TalkerSource = nadia.source;
  intro.weddingMap = room.root;
  intro.minigameMap = doorCheck;
  // Goes with the third line scripted below.
  intro.talk3 = true;

  Object& grip = AddUprightGrip(nadia, Side::Right);
  Object& photo = AddBannedPhoto(grip, "photo", cast::BannedEx());
  photo.SetLocalPosition({0, 0.12f, 0.06f});
  photo.SetLocalEuler({0, 180, 0});
  photo.Hide();
  intro.photo = photo;
  // A second copy, under the hall's root and not in the hand, so it can move to the eyes without
  // being carried along by her arm.
  Object& closer = AddBannedPhoto(room.root, "photo up close", cast::BannedEx());
  closer.Hide();
  // Placed when shown and not when built, because the hand moves with her animation; the copy
  // starts from wherever the held photo is at that moment. The Refs are captured by value, since
  // this runs after the function has returned.
  WhenShown(closer, [closer = Ref(closer), photo = Ref(photo)] { closer->PlaceAt(*photo); });
  intro.lookPhotoObj = closer;
  // A child of the desk camera, so the target keeps its place before the view wherever that camera
  // stands.
  intro.photoLookTarget = room.deskCam.AddChild("before the eyes", {0, 0.03f, 0.85f});

  Script(nadia, "My ex Rex wants to crash our wedding! 😤", GuestLevel_Enterance::Talk1Time, intro.Bubble, intro.clip1);
  Script(nadia, "Ginger mohawk, shades, a huge moustache. Don't let him in!", GuestLevel_Enterance::Talk2Time,
         intro.Bubble2, intro.clip2);
  Script(nadia, "Everyone else is welcome. Go and mind the door! 🚪", GuestLevel_Enterance::kTalk3Seconds, intro.Buuble3,
         intro.clip3);
}

}  // namespace

/// The bride's ex must not come in: the officiant minds the door, and judges the queue one guest at a time.
void GuestListDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const HallRoom room = BuildHallRoom(day);
  // Set 60 units to the side of the origin, which keeps the door check apart from the hall.
  const DoorCheck door = BuildDoorCheck(day.level, {60, 0, 0});
  AddPhotoIntro(day, room, door.root);

  std::vector<Person> invited = cast::InvitedGuests();
  // The order here is the order of arrival, and the true marks the banned guest. Indices 0, 1 and
  // 3 are used, so InvitedGuests must return at least four people.
  const std::vector<Invitee> queue = {
      {invited[0], GuestTool::Swipe},    {cast::BannedEx(), GuestTool::Buttons, true},
      {invited[1], GuestTool::Scribble}, {cast::Glitzara(), GuestTool::Star},
      {invited[3], GuestTool::Buttons},
  };
  // The last argument is true for the final guest: with five in the queue, that is i = 4. Guests
  // can be added or removed without touching this loop.
  for (size_t i = 0; i < queue.size(); ++i) AddInvitee(door, int(i), queue[i], i + 1 == queue.size());
}

}  // namespace vow
