/*
 * Builds the sewing step, in which a looping machine stays at the needle's place while one clip
 * slides the cloth beneath it. Cloth and machine share the origin kNeedle, so moving the sheet to
 * minus a piece's centre brings that piece under the needle. DressController supplies the speed,
 * which the gauge turns into colour, pitch and motion on each update. The clip's cues open the
 * praise and, at its end, finish the sewing. AddSewing must make the cloth and machine before the
 * parts that reach them through the controllers.
 */
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Sewing.h"
#include "content/sets/workshop/Workshop.h"
#include "content/sets/workshop/WorkshopShapes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/craft/dress/DressController.h"
#include "game/minigames/craft/dress/MakeDress.h"

namespace vow {
namespace {

constexpr Vec3 kNeedle = workshop::kTableTop + Vec3(-0.12f, 0, 0.05f);

/// At speed 1. The whole dress then takes nearly 18 s, and an unbroken hold sews 12.5 s of it before the machine
/// breaks: the finger must be lifted at least once.
constexpr float kPieceSeconds = 0.95f;

/// Lets the machine's speed be seen and heard, and its end.
class SpeedGauge : public Component {
 public:
  Ref<DressController> sewing;
  Ref<Image> bar;
  Ref<Object> wreck;

 private:
  void OnUpdate() override {
    // Once the sewing has failed, the bar, pitch and machine speed are no longer updated here.
    // Show is called again on each update.
    if (sewing->isFailed) return wreck->Show();
    const float speed = sewing->speed;
    // The fill is speed as a share of the breaking speed and moves by at most 2 a second, so a
    // full swing takes half a second. The colour below follows the real speed at once.
    bar->fillAmount = MoveTowards(bar->fillAmount, speed / DressController::kBreakingSpeed, 2 * Time().delta);
    bar->color = speed < 1.2f ? 0x7BE04A : speed < DressController::kWarningSpeed ? 0xFFC42E : 0xFF4560;
    // Speed 0 gives a low 0.6 and speed 1 gives 1.05, so the motor is heard to strain as it gains.
    sewing->source->pitch = 0.6f + 0.45f * speed;
    sewing->machineAnim->speed = speed;
  }
};

void AddMachine(Object& room, DressController& sewing) {
  Object& machine = room.AddChild("sewing machine", kNeedle, {0, -28, 0});
  machine.Hide();
  Object& body = AddModel(machine, "sewing machine body", props::SewingMachine);
  // The pop belongs to the body, not to the machine's root, so the needle's trigger and the
  // glitter, which hang on the root, are left out of it.
  body.Add<PopIn>().sound = sfx::Thud();
  Object& bar = AddModel(body, "needle bar", props::NeedleBar, 0.05f * kUp);
  Object& wheel = AddModel(body, "hand wheel", props::HandWheel, {0.5f, 0.22f, -0.09f});
  sewing.machine = machine;
  sewing.machineAnim = machine.Add<Animator>();
  sewing.machineAnim->Add("Idle").Move(bar, {{0, 0.05f * kUp}});
  // Two strokes of the needle and one turn of the wheel in 0.4 s. The last keys match the first,
  // with -360 degrees the same as 0, so the loop shows no jump.
  sewing.machineAnim->Add("Play")
      .Move(bar, {{0, 0.05f * kUp}, {0.1f, {}}, {0.2f, 0.05f * kUp}, {0.3f, {}}, {0.4f, 0.05f * kUp}})
      .Turn(wheel, {{0, {}}, {0.4f, {0, 0, -360}, Ease::Linear}})
      .Fade(0.05f)
      .Loop();

  Object& needle = machine.AddChild("needle");
  needle.tag = Dress_MachineTrigger::kTag;
  // Wide enough to reach every piece though the shaking carries the machine off its line.
  AddSphereCollider(needle, 0.038f).AsTrigger();
  AddKinematicBody(needle);
  needle.Add<HapticSource>(haptic::kLight);
  ParticleSystem& glitter = AddEffect(machine, effect::SparkleBurst().OnRequest(), 0.05f * kUp, 0.16f);
  needle.Add<Dress_MachineTrigger>().machhine.Add(
      InOrder({Call(glitter, &ParticleSystem::Play), Sounding(sfx::Pop())}));
  // The controller gets the needle, the object that carries the trigger, and not the machine's
  // root.
  sewing.trigger = needle;
}

/// The pieces on their cloth, and the clip that feeds each to the needle in turn.
Clip& AddPieces(DressController& sewing, MakeDress& dress) {
  Object& table = dress.cloth->AddChild("life size");
  // Cancels a scale of kClothScale on the cloth, so the pieces and their centres can be used in
  // life size.
  table.SetLocalScale(1 / MakeDress::kClothScale);
  const std::vector<workshop::DressPiece> pieces = workshop::DressPieces();
  // Key 0 holds the first piece 0.08 to the side of the needle. Key n, at 0.95 * n seconds, has
  // piece n under it, counting from 1; AddPieces relies on this for the praise.
  Keys<Vec3> feed{{0, Vec3(0.08f, 0, 0) - pieces.front().centre}};
  Object& sheet = AddScenery(table, "workshop cloth", workshop::CutCloth, feed[0].value);
  AddScenery(sheet, "workshop pattern", workshop::PaperPattern);
  dress.clothRenderer = sheet.Get<MeshRenderer>();

  for (const workshop::DressPiece& piece : pieces) {
    // The feed already holds one key, so the pieces are numbered from 1.
    Object& part = AddModel(sheet, "workshop piece " + std::to_string(feed.size()), piece.shape);
    part.name = "dress piece";
    part.tag = OpenMeshRenderer::kTag;
    part.Add<OpenMeshRenderer>();
    AddBoxCollider(part, piece.size, piece.centre).AsTrigger();
    auto& renderer = part.Get<MeshRenderer>();
    // Makes room for the fabric's slot, so that a material can be set there later.
    renderer.materials.resize(MakeDress::kFabricSlot + 1);
    // Only the renderer is off: the object and its trigger stay active, so the needle can still
    // meet an unsewn piece.
    renderer.SetEnabled(false);
    dress.charClothRenderer.emplace_back(renderer);
    feed.push_back({feed.back().time + kPieceSeconds, -piece.centre, Ease::Linear});
  }
  // Out from under the needle, to be admired.
  feed.push_back({feed.back().time + 1.5f, {0.1f, 0, -0.68f}, Ease::OutQuad});

  auto& animator = dress.cloth->Add<Animator>();
  // The clip takes its pace from kSewingSpeed, so the key times are seconds only at speed 1; at
  // speed 2 a piece takes 0.475 s.
  Clip& clip = animator.Add("Idle").Move(sheet, feed).SpeedFrom(kSewingSpeed, 0);
  sewing.txts = {"Neat!", "Sew good!", "Seamless!", "Gorgeous!"};
  // These index the feed, so they need at least 17 pieces. Praise comes at 3.8, 8.55, 12.35 and
  // 16.15 s at speed 1, the last with the final piece.
  for (const int sewn : {4, 9, 13, 17}) clip.At(feed[sewn].time, Call(sewing, &DressController::OpenTXT));
  return clip;
}

Object& AddPraise(Object& screen) {
  Object& praise = AddTitle(screen, "", AtBottom(0, 220), 110, hue::kPink).GetObject();
  praise.Hide();
  praise.Add<PopIn>().sound = sfx::Ding();
  // Hides itself after 1.2 s, so that the next praise is shown afresh and pops in again.
  praise.Add<Timeline>().clip.At(1.2f, Hiding(praise));
  return praise;
}

Object& AddWarning(Object& screen, Object& machine, Animator& client) {
  AddPlate(screen, "warning", "Too fast! Let go!", AtTop(0, 480, {720, 140}), hue::kRed);
  Object& plate = *screen.FindChild("warning");
  plate.Hide();
  plate.Add<Throb>().period = 0.35f;
  Timeline& alarm = plate.Add<Timeline>().Hold(client, "Nervous", 0);
  // Beeps from 0 to 3 s, every half second, if the warning stays up that long.
  for (int beep = 0; beep < 7; ++beep) alarm.clip.At(0.5f * float(beep), Sounding(sfx::Beep()));
  // Smoke and sparks hang on the machine, so they follow its shaking, while ShowWith ties them to
  // the plate on the screen.
  Object& strain = machine.AddChild("strain", {0.2f, 0.3f, -0.1f});
  AddEffect(strain, effect::Smoke(), {}, 0.5f);
  AddEffect(strain, effect::Sparks(), {-0.2f, -0.2f, 0}, 0.4f);
  ShowWith(plate, strain);
  return plate;
}

Object& AddWreck(Object& machine, Object& screen, Animator& client) {
  Object& wreck = machine.AddChild("wreck", {0.15f, 0.28f, 0});
  wreck.Hide();
  AddEffect(wreck, effect::Poof().Tinted(0x8A80A0), {}, 0.4f);
  AddEffect(wreck, effect::Smoke(), {}, 0.5f);
  AddEffect(wreck, effect::Sparks(), {}, 0.5f);
  wreck.Add<Timeline>()
      .Hold(client, "Cry", 0)
      .clip.At(0, InOrder({Sounding(sfx::Crash()), Hiding(screen),
                           Call(wreck.Add<HapticSource>(haptic::kHeavy), &HapticSource::Play)}));
  return wreck;
}

}  // namespace

void AddSewing(Object& room, Object& level, MakeDress& dress, Animator& client) {
  Object& cloth = room.AddChild("cloth", kNeedle);
  cloth.Hide();
  // AddPieces reads the cloth from here, so this has to be set before it is called.
  dress.cloth = cloth;
  auto& sewing = cloth.Add<DressController>();
  sewing.source = cloth.Add<AudioSource>(sfx::SewingLoop());
  sewing.source->loop = true;
  WhenShown(cloth, Sounding(sfx::Snip()));
  AddMachine(room, sewing);
  dress.machine = sewing.machine;

  Clip& feed = AddPieces(sewing, dress);
  Object& flourish = AddHiddenEffect(room, effect::Poof(), workshop::kTableTop + 0.2f * kUp, 0.7f);
  // The end is after the 1.5 s of admiring, at 17 * 0.95 + 1.5 = 17.65 s at speed 1, not at the
  // last stitch.
  feed.At(feed.Length(), InOrder({Showing(flourish), Sounding(sfx::Magic()), Call(sewing, &DressController::Finish)}));

  Object& screen = AddScreen(level, "sewing");
  sewing.txt = AddPraise(screen);
  // Both controllers hold the same plate.
  dress.warning = sewing.warning = AddWarning(screen, *sewing.machine, client);
  const Bar speed =
      AddBar(screen, "speed", AtTop(0, 340, {640, 70}), {kWhite, 0xE6E6E6, 0xC0C0C0, 0xA0A0A0}, Emoji{"🧵"});
  // The bar is 640 wide, so 330 from its centre is just past its full end, where the speed reaches
  // breaking point.
  AddImage(*speed.root, "limit", Emoji{"💥"}, AtCentre(330, 0, Vec2(120)));
  dress.info = speed.root;

  auto& tutorial = cloth.Add<Dress_TutorialController>();
  tutorial.info = dress.info;
  tutorial.holdTut = AddHint(screen, {.move = HintMove::Hold, .at = {230, -480}});

  auto& gauge = cloth.Add<SpeedGauge>();
  gauge.sewing = sewing;
  gauge.bar = speed.fill;
  gauge.wreck = AddWreck(*sewing.machine, screen, client);

  dress.dikisCam = AddHiddenCamera(room, "sewing camera", {0, 2.05f, -3.3f}, {0, 0.7f, -2.5f}, 54, 0.9f);
  // The client steps aside, or the shot would have her without her head.
  const Vec3 watching = dress.walkPose->LocalPosition();
  // She walks 1.3 aside from walkPose, which must be set before AddSewing is called.
  dress.dikisCam->Add<Timeline>()
      .Hold(client, "Walk", 0, 0.9f)
      .clip.Move(client.GetObject(), {{0, watching}, {0.9f, watching - 1.3f * kRight}});
  HideAll({dress.info, tutorial.holdTut});
}

}  // namespace vow
