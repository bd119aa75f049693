/*
 * Builds the opening day: the judge starts outside on the path, the boss waits before the desk,
 * and sliding doors stand between them. A StartLevel receives the figures, the cameras, the spoken
 * lines and the panel that asks for a name. Three of the cameras carry their own cues, so showing
 * one also turns the judge, rings the bell or starts a gesture. Confirming a name first rewrites
 * the boss's bubble and then calls StartLevel, so the greeting holds the name before the flow goes
 * on.
 */
#include "content/cast/Actor.h"
#include "content/cast/Cast.h"
#include "content/cast/Heroine.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "content/sets/Forecourt.h"
#include "content/sets/hall/HallSet.h"
#include "engine/audio/AudioMixer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ceremony/DoorMechanic.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/intro/Names.h"
#include "game/core/intro/StartLevel.h"

namespace vow {
namespace {

constexpr Vec3 kOnThePath{0, 0.02f, 10.6f};
constexpr Vec3 kPastTheArch{0, 0, 5};
// Also the base of the boss shot, which aims 1.25 above this point, so moving the boss here moves
// the camera's aim too.
constexpr Vec3 kBeforeTheDesk{0, 0, -0.4f};
constexpr const char* kWelcome = "Marry the true lovers, and send the fakes home!";

// The sensor sits at z 8.3, between the judge's start at 10.6 and her stop at 5, so her walk
// crosses it. The open and closed positions come from the hall's own doors, so the mechanic holds
// no numbers of its own.
void AddSlidingDoors(const HallSet& hall, Object& visitor) {
  Object& sensor = hall.root->AddChild("door sensor", {0, 1, 8.3f});
  AddBoxCollider(sensor, {2, 2, 3.4f}).AsTrigger();
  auto& doors = sensor.Add<DoorMechanic>();
  doors.doorA = hall.leftDoor.leaf;
  doors.doorB = hall.rightDoor.leaf;
  doors.doorATargetPosition = hall.leftDoor.slidOpen;
  doors.doorBTargetPosition = hall.rightDoor.slidOpen;
  doors.doorANormalPosition = hall.leftDoor.closed;
  doors.doorBNormalPosition = hall.rightDoor.closed;

  visitor.tag = "Player";
  // The capsule is 1.6 tall and centred 0.8 up, so it reaches from the visitor's origin at the
  // feet to 1.6 above it.
  AddCapsuleCollider(visitor, 0.3f, 1.6f, {0, 0.8f, 0});
  AddKinematicBody(visitor);
}

/// A hidden camera, with what happens as it is first shown.
Object& AddCuedCamera(const Day& day, const char* name, Vec3 from, Vec3 to, float blend, Action onShown) {
  Object& camera = AddHiddenCamera(day.set, name, from, to, 52, blend);
  WhenStarted(camera, std::move(onShown));
  return camera;
}

void AddShots(const Day& day, StartLevel& intro, const Figure& judge, const Figure& boss) {
  // The one shot that is not built hidden, so the day has a view to open on. The others wait until
  // they are shown.
  intro.StartCam = AddVirtualCamera(day.set, "street shot", {1.6f, 2.2f, 18.2f}, {0, 2.7f, 8}, 54).GetObject();
  // The judge's root is copied into the callback, which runs long after the `judge` reference of
  // this function has gone.
  intro.gameCam = AddCuedCamera(day, "door shot", {0.5f, 1.9f, 14.2f}, {0, 1.9f, 8}, 3, [root = judge.root] {
    tween::Rotate(*root, {0, 180, 0}, 0.3f);
    Mixer().PlayOneShot(sfx::Bell());
  });
  // The callback reads intro.JudgeTalkCam when it fires, because the field is assigned only after
  // AddCuedCamera returns. That is why `intro` is captured by reference; it is a component of the
  // level and outlives this call. The camera then drifts from z -0.1 to z 1.8 over 2.5 seconds.
  intro.JudgeTalkCam = AddCuedCamera(day, "judge shot", {-0.6f, 1.9f, -0.1f}, {0, 1.45f, 5}, 0, [&intro, judge] {
    tween::Move(*intro.JudgeTalkCam, {-0.38f, 1.62f, 1.8f}, 2.5f).Ease(Ease::InOutSine);
    judge.animator->SetTrigger("Happy");
    Mixer().PlayOneShot(sfx::Sparkle());
  });
  intro.bossCam = AddCuedCamera(day, "boss shot", {-0.9f, 1.6f, 2.7f}, kBeforeTheDesk + Vec3(0, 1.25f, 0), 1.5f,
                                Gesturing(boss.animator, "Wave"));
}

/// `confirmed` is given the name.
Object& AddNamePanel(const Day& day, const Figure& judge, std::function<void(const std::string&)> confirmed) {
  // Built without a close button, so the panel can't be waved away without giving a name.
  const Panel panel = AddPanel(day.Root(), "name panel",
                               {.title = "Your name?", .size = {880, 900}, .hue = hue::kPink, .closable = false});
  Object& badge = AddImage(*panel.body, "badge", style::Well(hue::kPurple), AtTop(0, 175, {780, 310})).GetObject();
  Object& frame = AddImage(badge, "frame", style::Chip(hue::kTeal, 40), AtCentre(-230, 0, Vec2(260))).GetObject();
  AddImage(frame, "photo", PortraitOf(judge), Filling(Vec2(4)));
  AddLabel(badge, "WEDDING JUDGE", AtCentre(140, 75, {440, 60}), 42, hue::kPurple.lip);
  Text& echo = AddLabel(badge, "", AtCentre(140, -30, {440, 130}), 84, hue::kPink.lip);
  // A long name stays on one line and may shrink from size 84 down to 24 to fit the badge.
  echo.wrap = false;
  echo.minFontSize = 24;
  badge.Add<PlayerName>().text = echo;

  TextInput& field = AddTextField(*panel.body, "name", "Type your name", AtBottom(0, 320, {780, 130}));
  // Both the submit key and the button run this one action, so an empty field is ignored by either
  // route. It reads the field at the moment of confirming, which is why the submit handler can
  // drop the string it is given.
  const Action confirm = [&field, confirmed = std::move(confirmed)] {
    if (!field.Value().empty()) confirmed(field.Value());
  };
  field.onSubmit.Add([confirm](const std::string&) { confirm(); });
  WhenStarted(field.GetObject(), Call(field, &TextInput::SetFocus, true));

  // NameScript and the badge's PlayerName point at the same label, so a change to `echo` affects
  // both.
  auto& names = panel.root->Add<NameScript>();
  names.inputField = field;
  names.text = echo;
  names.NameUIButton =
      AddButton(*panel.body, {"That's me!", hue::kGreen, icon::Tick()}, AtBottom(0, 110, {600, 170}), confirm);
  return *panel.root;
}

}  // namespace

void ArrivalDay(Scene& scene) {
  const Day day = BuildDay(scene);
  day.flow.interstitialNotShow = true;
  // The banner would count up from yesterday, and there was none.
  day.flow.levelText->text = "Day 1";
  // Shows the menu and takes it out of the flow in one step: flow.Menu is null from here on, and
  // code that reads the field later finds no menu there.
  std::exchange(day.flow.Menu, nullptr)->Show();

  const HallSet hall = BuildHallSet(day.set);
  Object& sign = AddWorldCanvas(AddForecourt(day.set), "sign", {900, 200}, 2.7f);
  AddTitle(sign, "Wedding Hall", Filling(), 150).font = Font::Script;
  AddEffect(day.set, effect::Petals(), kOnThePath + Vec3(0, 4, 0));
  AddEffect(day.set, effect::Petals(), kPastTheArch + Vec3(0, 3.2f, 0));

  const Actor judge(BuildHeroine(day.set, kOnThePath), day.level);
  const Actor boss(BuildFigure(day.set, cast::Boss(), kBeforeTheDesk, -12), day.level);
  day.OnPlay(Gesturing(judge.animator, "Wave"));
  AddSlidingDoors(hall, *judge.root);

  auto& intro = day.level.Add<StartLevel>();
  intro.judge = judge.root;
  intro.boss = boss.root;
  // An empty object that serves only as a mark for the judge's walk, placed beyond the doors.
  intro.judgeTarget = day.set.AddChild("judge's stop", kPastTheArch);
  intro.source = day.level.Add<AudioSource>();
  AddShots(day, intro, judge, boss);

  Script(judge, "My first day as a wedding judge! I hope I don't cry. 🥰", StartLevel::kJudgeSeconds, intro.judgeTalk,
         intro.judgeSpeak);

  // Gives the boss a greeting without a name, since none is known yet. It must fill intro.bossTalk
  // before a name can be confirmed, because the callback below writes into that bubble.
  Script(boss, kWelcome, StartLevel::kBossSeconds, intro.bossTalk, intro.manSpeak);
  // Only the bubble's text changes, and intro.manSpeak stays as scripted. For the name "Ann" the
  // bubble reads "Welcome, Ann!" followed by the words of kWelcome. The text is set before
  // ConfirmNameBTN so that the flow does not move on with the old greeting.
  intro.inputField = AddNamePanel(day, judge, [&intro](const std::string& name) {
    TextOf(*intro.bossTalk).text = fmt::format("Welcome, {}! {}", name, kWelcome);
    intro.ConfirmNameBTN();
  });
}

}  // namespace vow
