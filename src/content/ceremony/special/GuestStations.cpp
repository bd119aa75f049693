#include "content/ceremony/special/GuestStations.h"

#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/sound/Voice.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Policing.h"
#include "content/sets/DoorCheck.h"
#include "content/sets/craft/CraftFeedback.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/investigation/guest_list/GuestLevel_Draw.h"
#include "game/minigames/investigation/guest_list/GuestLevel_GameFlow.h"
#include "game/minigames/investigation/guest_list/GuestLevel_IDController.h"
#include "game/minigames/investigation/guest_list/GuestLevel_Slide.h"
#include "game/minigames/investigation/guest_list/GuestLevel_TheGuestController.h"
#include "game/minigames/investigation/guest_list/Guest_PenController.h"

namespace vow {
namespace {

constexpr int kPaperLayer = 20, kNameLayer = 21;  ///< What takes ink, and the name under it.
constexpr Vec2 kListUnits{600, 400};
constexpr float kListWidth = 0.115f;  ///< Metres, at the bottom of the close-up.
constexpr Vec3 kListPlace{0, -0.045f, 0.42f};
constexpr float kListLowered = 0.04f;  ///< Metres, for a guest who shows a card at the chest.

/// The guest's line on the officiant's clipboard, with its name, and the tick and the cross not written yet. The
/// clipboard is in metres; its paper is a canvas in units.
struct ListLine {
  Object& clipboard;
  Object& name;
  Ref<Image> tick, cross;
};

constexpr float kUnit = kListWidth / kListUnits.x;  ///< Metres.
constexpr float kNameY = -30 * kUnit;

ListLine AddListLine(Object& closeUp, const std::string& guest, bool lowered) {
  Object& clipboard = closeUp.AddChild("clipboard", kListPlace - Vec3(0, lowered ? kListLowered : 0, 0));
  clipboard.layer = kPaperLayer;
  AddBoxCollider(clipboard, {kListWidth, kListUnits.y * kUnit, 0.002f}).AsTrigger();
  Object& paper = AddWorldCanvas(clipboard, "guest list", kListUnits, kListWidth);
  AddImage(paper, "paper", style::Card(36, hue::kPink.bottom));
  AddTitle(paper, "GUEST LIST", AtTop(0, 60, {520, 80}), 52, hue::kPink);
  Object& name = AddLabel(paper, guest, AtCentre(-40, -30, {440, 130}), 80).GetObject();
  auto mark = [&](const char* what, Picture icon, Color ink) {
    Image& image = AddImage(paper, what, std::move(icon), AtCentre(225, -30, Vec2(120)));
    image.color = {ink.r, ink.g, ink.b, 0};
    return Ref(image);
  };
  return {clipboard, name, mark("tick", icon::Tick(), hue::kGreen.top), mark("cross", icon::Cross(), hue::kRed.top)};
}

void AddPen(GuestLevel_TheGuestController& guest, Object& closeUp, const ListLine& line) {
  Object& pen = AddModel(closeUp, "pen", props::ListPen, {0.11f, -0.19f, 0.36f}, {-30, -20, 0});
  auto& flight = pen.Add<Guest_PenController>();
  flight.target = line.clipboard.AddChild("pen's nib on the mark", {225 * kUnit, kNameY, -0.03f});
  // Each verdict is heard and felt as the pen sets off.
  SoundOnShow(pen, sfx::Whoosh());
  WhenShown(pen, Call(pen.Add<HapticSource>(haptic::kLight), &HapticSource::Play));
  pen.Hide();
  guest.guest_PenController = flight;
  guest.drawPen = pen;
  guest.penInk = pen.Get<MeshRenderer>();
  guest.aproveDraw = line.tick;
  guest.rejectDraw = line.cross;
}

Object& AddVerdictButtons(GuestLevel_TheGuestController& guest, Object& screen) {
  return AddChoice(screen, "",
                   {{"Turn away", Call(guest, &GuestLevel_TheGuestController::LeftBTN), hue::kRed, icon::Cross()},
                    {"Let in", Call(guest, &GuestLevel_TheGuestController::RightBTN), hue::kGreen, icon::Tick()}});
}

Object& AddSwipe(GuestLevel_TheGuestController& guest, Object& holder, Object& closeUp) {
  Object& controls = holder.AddChild("swipe or tap");
  Object& buttons = AddVerdictButtons(guest, controls);
  buttons.Show();
  Object& swipe = AddScreen(controls, "swipe");
  auto& slide = swipe.Add<GuestLevel_Slide>();
  slide.guestController = guest;
  slide.cam = closeUp;
  slide.apply = buttons.FindChild("Let in")->Get<Button>();
  slide.reject = buttons.FindChild("Turn away")->Get<Button>();
  slide.left = AddImage(swipe, "left arrow", icon::Left(), AtCentre(-380, 120, Vec2(150)));
  slide.right = AddImage(swipe, "right arrow", icon::Right(), AtCentre(380, 120, Vec2(150)));
  slide.indicator = swipe.AddChild("indicator");
  // Over the face, high enough that its caption stays clear of the guest list's title below.
  slide.tut = AddHint(swipe, {.move = HintMove::Swipe, .at = {-150, 300}, .reach = {300, 0}, .caption = "or swipe"});
  return controls;
}

/// A pen of one colour, picked from two, and the scribble that it makes over the name.
GuestLevel_Draw& AddScribble(GuestLevel_TheGuestController& guest, Object& unmoved, const ListLine& line,
                             GuestLevel_Draw::Ink ink) {
  const bool red = ink == GuestLevel_Draw::Ink::Red;
  Object& holder = line.clipboard.AddChild(red ? "red scribble" : "green scribble");
  auto& draw = holder.Add<GuestLevel_Draw>();
  draw.guestLevel_TheGuestController = guest;
  draw.ink = ink;
  draw.lineColor = red ? hue::kRed.top : hue::kGreen.top;
  draw.lineWidth = 0.004f;
  draw.minDistance = 0.002f;
  draw.zOffset = 0.001f;
  draw.drawLayer = LayerBit(kPaperLayer);
  draw.textLayer = LayerBit(kNameLayer);
  auto& scratch = holder.Add<AudioSource>();
  scratch.clip = sfx::PenLoop();
  scratch.loop = true;
  draw.source = scratch;
  // Three stretches of the name, each to be crossed.
  for (const float x : {-190.f, -40.f, 110.f}) {
    Object& area = holder.AddChild("name area", {x * kUnit, kNameY, -0.002f});
    area.layer = kNameLayer;
    AddBoxCollider(area, {140 * kUnit, 120 * kUnit, 0.002f}).AsTrigger();
    draw.nameAreas.emplace_back(area);
  }
  Object& guide = AddWorldCanvas(holder, "scribble guide", {600, 400}, kListWidth);
  AddImage(guide, "scribble here", style::Flat(Color(red ? hue::kRed.top : hue::kGreen.top).WithAlpha(0.25f), 20),
           AtCentre(-40, -30, {470, 150}));
  draw.card = guide;
  Object& hint = AddScreen(unmoved, "scribble hint");
  AddHint(hint, {.move = HintMove::Scribble, .target = line.name});
  hint.Hide();
  draw.drawTutorial = hint;
  holder.Hide();
  return draw;
}

Object& AddPenChoice(GuestLevel_TheGuestController& guest, Object& screen, const ListLine& line) {
  GuestLevel_Draw& red = AddScribble(guest, screen, line, GuestLevel_Draw::Ink::Red);
  GuestLevel_Draw& green = AddScribble(guest, screen, line, GuestLevel_Draw::Ink::Green);
  return AddChoice(screen, "Pick a pen, then scribble the name!",
                   {{"Red pen", Showing(red.GetObject()), hue::kRed, Emoji{"🖊"}},
                    {"Green pen", Showing(green.GetObject()), hue::kGreen, Emoji{"🖊"}}});
}

Object& AddStarPanel(GuestLevel_TheGuestController& guest, Object& holder) {
  Object& panel = AddScreen(holder, "star's panel");
  const Vec2 size{330, 170};
  AddButton(panel, {.label = "Let in", .hue = hue::kGreen, .icon = icon::Tick()}, AtBottom(-350, 160, size),
            Call(guest, &GuestLevel_TheGuestController::GlitzaraAprove));
  AddButton(panel, {.label = "Send off", .hue = hue::kBlue, .icon = icon::Cross()}, AtBottom(0, 160, size),
            Call(guest, &GuestLevel_TheGuestController::GlitzaraRejectNormal));
  // Thrown out with the cop on her heels, for a video; with none to show, the other two stay.
  AddButton(panel, {.label = "Throw out", .hue = hue::kRed, .icon = icon::Video()}, AtBottom(350, 160, size),
            Call(guest, &GuestLevel_TheGuestController::GlitzaraReject));
  return panel;
}

constexpr float kCardWidth = 0.24f;  ///< Metres: the close-up reads it held up, in the lower half of the view.

/// The guest holds the card out in the right hand. A tap lifts it up before the officiant's eyes, and a button hands
/// it back.
void AddGuestCard(GuestLevel_TheGuestController& guest, const Figure& figure, Object& closeUp, Object& screen,
                  const CardFace& face) {
  Object& grip = AddUprightGrip(figure, Side::Right);
  Object& card = AddIdentityCard(grip, face, kCardWidth);
  card.SetLocalPosition({0, 0.1f, 0.07f});
  card.SetLocalEuler({0, 180, 0});
  auto& id = card.Add<GuestLevel_IDController>();
  id.guest = guest;
  id.cardCollider = card.Get<Collider>();
  guest.idCard = id;
  AddTapFeedback(card, sfx::Page());  // Heard and felt as it goes up.

  Object& tap = AddScreen(screen, "card hint");
  AddHint(tap, {.target = card, .at = {60, -50}});
  tap.Hide();
  id.clickTutorial = tap;

  Object& back = AddScreen(screen, "hand back");
  // Low, where the verdict buttons come, clear of the name on the list in the shortest window and of the banner advert.
  AddButton(back, {.label = "Hand it back", .hue = hue::kBlue, .icon = icon::Tick(), .throbs = true},
            AtBottom(0, 130, {500, 160}), InOrder({Hiding(back), Call(id, &GuestLevel_IDController::CheckBTN)}));
  SoundOnShow(back, sfx::Pop());
  back.Hide();
  id.checkBTNUi = back;
  // Held out at the chest while the officiant looks; the arm drops once it has been handed back.
  const auto holdOut = [anim = figure.animator](bool out) { return [anim, out] { anim->SetBool("ShowID", out); }; };
  WhenShown(closeUp, holdOut(true));
  WhenShown(back, holdOut(false));
}

}  // namespace

GuestLevel_TheGuestController& AddInvitee(const DoorCheck& door, int place, const Invitee& invitee, bool last) {
  const Figure figure = BuildFigure(door.grounds, invitee.person, door.WaitingSpot(place), 180);  // Facing the door.
  auto& guest = figure.root->Add<GuestLevel_TheGuestController>();
  guest.anim = figure.animator;
  guest.isBadGuy = invitee.banned;
  guest.theLastOne = last;
  auto& voice = figure.root->Add<AudioSource>();
  voice.clip = voice::Say(figure.voice, "Hmph!", 1);
  guest.source = voice;
  guest.yeehowSFX = voice::Say(figure.voice, "Woo-hoo!", 1);
  auto& steps = figure.root->Add<AudioSource>();
  steps.clip = sfx::Whoosh();
  guest.runSource = steps;

  Object& closeUp = door.AddCloseUp(invitee.person.name + " close-up");
  guest.drawCamera = closeUp;
  const ListLine line = AddListLine(closeUp, invitee.person.name, invitee.card.has_value());
  AddPen(guest, closeUp, line);

  Object& screen = door.root.AddChild(invitee.person.name + " verdict");
  if (invitee.card) AddGuestCard(guest, figure, closeUp, screen, *invitee.card);
  switch (invitee.tool) {
    case GuestTool::Buttons:
      guest.colorButtons = AddVerdictButtons(guest, screen);
      break;
    case GuestTool::Swipe:
      guest.colorButtons = AddSwipe(guest, screen, closeUp);
      break;
    case GuestTool::Scribble:
      guest.colorButtons = AddPenChoice(guest, screen, line);
      break;
    case GuestTool::Star:
      guest.colorButtons = AddStarPanel(guest, screen);
      break;
  }
  guest.colorButtons->Hide();
  door.queue.guests.emplace_back(guest);
  return guest;
}

}  // namespace vow
