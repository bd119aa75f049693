/*
 * Builds the set where a groom is made and joins it to the rules that run it. BuildGroomLab puts
 * the man and the flow in place first, then AddStages gives the flow its racks, syringe, targets
 * and cameras, and AddOutfitPicker gives it the clothes. One type index runs through it all: a
 * potion's colour, its icon, the head or build that it brings and the outfits of that build share
 * the same number. Most objects start hidden and are shown as their stage comes, with sounds and
 * side effects hung on that moment by WhenShown.
 */
#include "content/sets/lab/GroomLab.h"

#include "content/cast/stories/LoveLab.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/painting/Palette.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Picker.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Science.h"
#include "content/screens/Day.h"
#include "content/sets/craft/CraftFeedback.h"
#include "content/sets/lab/GroomLabShapes.h"
#include "content/sets/lab/Laboratory.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/EntranceEffect.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/craft/made_man/CreateYourMan.h"

namespace vow {
namespace {

using namespace made_man;
using namespace groom_lab;

constexpr Vec3 kStand{0.5f, 0, -0.75f};                 ///< The potion stand, at his left hand.
constexpr float kSyringeScale = 1.15f;                  ///< A syringe fit for a mad scientist.
constexpr float kPullSeconds = 1.6f, kPushSeconds = 1;  ///< Of the clips at speed 1.
constexpr Vec3 kSyringeRest{CYM_GameFlow::kSyringeAsideX, 1.35f, -0.5f};
constexpr Vec3 kNeedleToMan{0, 0, 90};  ///< The needle, which points down, turned to point along +x.

// The four tables go by type, in the order of the man's heads and builds. Moving an entry in one
// alone would put the wrong colour or sign on a potion, for AddStages pairs potion and part by
// index.
constexpr std::array<Color, kTypes> kHeadPotions{0x7BE86A, 0xFF9A3C, 0x8A63E8, 0x4FD8F0};
constexpr std::array<Color, kTypes> kBodyPotions{0xB8F25A, 0xFF6FA5, 0xE8453C, 0x3FA0F0};
constexpr std::array<const char*, kTypes> kHeadIcons{"🧐", "🥸", "😎", "🙂"};
constexpr std::array<const char*, kTypes> kBodyIcons{"🦴", "🍩", "💪", "🏃"};

/// The syringe: "Pull" draws the potion up, and "Push" drives it in for as long as "Motion" lets it, with the change at
/// the end of the plunger's travel.
CYM_SyringeController& AddSyringe(Object& level, CYM_GameFlow& flow) {
  Object& syringe = level.AddChild("syringe", kSyringeRest, kNeedleToMan);
  syringe.SetLocalScale(kSyringeScale);
  AddModel(syringe, "groom lab syringe barrel", Barrel);
  // An empty parent holds the liquid's model, and the clips scale that parent. The model's foot is
  // at its origin, so the column grows upward from the barrel's foot.
  Object& liquid = syringe.AddChild("liquid", {0, 0.005f, 0});
  AddModel(liquid, "groom lab syringe liquid", Liquid);
  Object& plunger = AddModel(syringe, "groom lab syringe plunger", Plunger, {0, kPushed, 0});

  auto& controller = syringe.Add<CYM_SyringeController>();
  controller.liquid = liquid.Children().front()->Get<MeshRenderer>();
  // Full is 0.3 - 0.01 = 0.29 high, and the liquid starts at 0.005, so its top comes to 0.295,
  // just under the drawn plunger at 0.3. Empty keeps a sliver of height, since a scale of zero
  // would leave a transform that can't be inverted.
  const Vec3 empty{1, 0.001f, 1}, full{1, kDrawn - 0.01f, 1};
  auto& animator = syringe.Add<Animator>();
  animator.Add("Idle").Move(plunger, {{0, {0, kPushed, 0}}}).Scale(liquid, {{0, empty}});
  animator.Add("Pull")
      .Move(plunger, {{0, {0, kPushed, 0}}, {kPullSeconds, {0, kDrawn, 0}, Ease::InOutSine}})
      .Scale(liquid, {{0, empty}, {kPullSeconds, full, Ease::InOutSine}})
      .Stay();
  // Begins at the pose where "Pull" stays, so the two join without a jump. The change is set in
  // clip time, at 0.95 of the 1 second travel: with the speed held at a half, it would come after
  // 1.9 seconds. By then the plunger is at 0.3 - 0.27 * 0.95, about 0.04, and all but home.
  animator.Add("Push")
      .Move(plunger, {{0, {0, kDrawn, 0}}, {kPushSeconds, {0, kPushed, 0}, Ease::Linear}})
      .Scale(liquid, {{0, full}, {kPushSeconds, empty, Ease::Linear}})
      .At(kPushSeconds * 0.95f, Call(controller, &CYM_SyringeController::ChangeBodyPart))
      .SpeedFrom(std::string(kPlungerMotion), 0)
      .Stay();
  controller.anim = animator;
  controller.source = syringe.Add<AudioSource>(sfx::SprayLoop());
  controller.source->loop = true;
  controller.haptics = syringe.Add<HapticSource>(haptic::kRumble);
  flow.syringe = syringe;
  return controller;
}

/// A potion on the stand: it rises into view, bobs when tapped, and wears a sign of what it makes.
CYM_ThePotion& AddPotion(Object& rack, int index, Color colour, const char* icon) {
  // Four places 0.15 apart about the middle of the tray: -0.225, -0.075, 0.075 and 0.225.
  const float x = -0.225f + 0.15f * float(index);
  Object& potion = rack.AddChild("potion " + std::to_string(index + 1), {x, kTray, 0});
  const bool round = index % 2 == 0;
  // The recipe paints the colour, so the key holds it.
  AddModel(potion, fmt::format("groom lab potion {} {:.3f} {:.3f} {:.3f}", round, colour.r, colour.g, colour.b),
           [round, colour] { return round ? props::RoundFlask(colour) : props::ConicalFlask(colour); });
  // Only the model is shrunk, not the potion, so the collider, the sign and the needle's target
  // below keep their sizes and places.
  potion.Children().front()->SetLocalScale(0.75f);
  AddSphereCollider(potion, 0.12f, {0, 0.1f, 0});
  AddTapFeedback(potion, sfx::Pop());
  auto& rise = potion.Add<EntranceEffect>();
  rise.effects = Entrance::Rise;
  rise.effectSpeed = 14;
  rise.easeType = Ease::OutBack;
  // The potions come up one after another from the left end of the row: at 0, 0.12, 0.24 and 0.36
  // seconds.
  rise.delay = 0.12f * float(index);

  Object& sign = AddWorldCanvas(potion, "sign", {120, 120}, 0.12f);
  sign.SetLocalPosition({0, 0.34f, 0});
  sign.SetLocalEuler({0, 180, 0});
  AddImage(sign, "icon", Emoji{icon});

  auto& made = potion.Add<CYM_ThePotion>();
  made.potionColor = colour;
  // On the tray this stands at 1.02 + 0.33 = 1.35, the height of kSyringeRest, so the two must be
  // changed together if the syringe is to travel level. As a child, it goes wherever the potion
  // goes.
  made.syringeTarget = potion.AddChild("draw here", {0, 0.33f, 0});
  return made;
}

// Makes a row of potions, one for each type, and leaves it hidden. `made` gets the same potions in
// the same order as the controller's own list, so that AddStages can still give each its body
// part.
CYM_PotionsController& AddRack(Object& stand, std::string name, const std::array<Color, kTypes>& colours,
                               const std::array<const char*, kTypes>& icons, std::vector<Ref<CYM_ThePotion>>& made) {
  Object& rack = stand.AddChild(std::move(name));
  auto& controller = rack.Add<CYM_PotionsController>();
  controller.injectPullSFX = rack.Add<AudioSource>(sfx::Gulp());
  for (int index = 0; index < kTypes; ++index) {
    CYM_ThePotion& potion = AddPotion(rack, index, colours[index], icons[index]);
    controller.potions.emplace_back(potion.GetObject());
    made.emplace_back(potion);
  }
  rack.Hide();
  return controller;
}

/// A puff and a buzz each time that his head or his body changes: for show.
class ChangeFlourish : public Behaviour {
 public:
  // All three must be set before the first update, which uses them unchecked; AddStages does so
  // straight after adding the component.
  Ref<CYM_GameFlow> flow;
  Ref<Object> puff;
  Ref<HapticSource> buzz;

 private:
  // Watches from outside by comparing what is shown with the frame before, so the rules need not
  // call it. The first frame only takes note, because head_ is still -1. After that, going from
  // head 3 to head 1 with a body in view sets it off, while a frame with no head or no body shown
  // does not.
  void OnUpdate() override {
    const int head = Shown(flow->heads), body = Shown(flow->bodies);
    if (head_ >= 0 && (head != head_ || body != body_) && head >= 0 && body >= 0) {
      // Hidden first, so that a puff still in view is shown afresh, and the sounds hung on its
      // showing play again.
      puff->Hide();
      puff->Show();
      buzz->Play();
    }
    head_ = head;
    body_ = body;
  }
  // The index of the first part in view, or -1 if there is none or the list is empty.
  static int Shown(const Objects& parts) {
    for (std::size_t index = 0; index < parts.size(); ++index) {
      if (parts[index]->IsShown()) return int(index);
    }
    return -1;
  }
  int head_ = -1, body_ = -1;
};

void AddStages(const Day& day, CYM_GameFlow& flow, const MadeMan& man, Object& lab) {
  Object& screen = AddScreen(day.level, "groom lab");
  flow.confirmHeadBTN = AddButton(screen, {.label = "Nice head!", .icon = Emoji{"✔️"}, .throbs = true},
                                  AtBottom(0, 220, {620, 180}), Call(flow, &CYM_GameFlow::ConfirmHead))
                            .GetObject();
  flow.confirmBodyBTN = AddButton(screen, {.label = "What a body!", .icon = Emoji{"✔️"}, .throbs = true},
                                  AtBottom(0, 220, {620, 180}), Call(flow, &CYM_GameFlow::ConfirmBody))
                            .GetObject();
  // The two buttons share one place on the screen, so no more than one of them should be shown at
  // a time.
  HideAll({flow.confirmHeadBTN, flow.confirmBodyBTN});

  Object& stand = AddModel(lab, "groom lab potion stand", PotionStand, kStand, {0, 0, 0});
  std::vector<Ref<CYM_ThePotion>> headPotions, bodyPotions;
  CYM_PotionsController& heads = AddRack(stand, "head potions", kHeadPotions, kHeadIcons, headPotions);
  CYM_PotionsController& bodies = AddRack(stand, "body potions", kBodyPotions, kBodyIcons, bodyPotions);
  flow.headPotions = heads.GetObject();
  flow.bodyPotions = bodies.GetObject();
  // Here a potion learns what it makes: head potion 2 brings head 2 with its eyes, and body potion
  // 2 brings build 2, bare. A head may have no eyes of its own, so `eye` can be null.
  for (int type = 0; type < kTypes; ++type) {
    headPotions[type]->bodyPart = man.swap.heads[type].head;
    headPotions[type]->eye = man.swap.heads[type].eyes;
    bodyPotions[type]->bodyPart = man.swap.builds[type].bare;
  }

  auto& tutorial = day.level.Add<CYM_TutorialController>();
  tutorial.isTutPlaying = true;
  tutorial.firstPotions = headPotions;
  tutorial.secondPotions = bodyPotions;
  // Every potion starts locked while the tutorial is marked as playing, and the tutorial is given
  // both rows. The hints point at the first head potion and the second body potion, so reordering
  // the tables changes what they point at.
  for (const auto& potion : headPotions) potion->canSelect = false;
  for (const auto& potion : bodyPotions) potion->canSelect = false;
  tutorial.selectPotTut =
      AddHint(screen, {.move = HintMove::Tap, .target = headPotions[0]->GetObject(), .at = {0, -40}});
  tutorial.selectPotTut->name = "pick hint";
  tutorial.selectPotTut2 =
      AddHint(screen, {.move = HintMove::Tap, .target = bodyPotions[1]->GetObject(), .at = {0, -40}});
  tutorial.selectPotTut2->name = "second pick hint";
  tutorial.holdForEnjectTut = AddHint(screen, {.move = HintMove::Hold, .at = {0, -250}});
  tutorial.holdForEnjectTut->name = "hold hint";
  HideAll({tutorial.selectPotTut, tutorial.selectPotTut2, tutorial.holdForEnjectTut});
  flow.tutorial = tutorial;

  AddSyringe(day.level, flow);

  // The needle goes to the side of his head, wherever the build carries it, and to his upper arm or his belly.
  Object& headTarget = man.swap.figure.head->AddChild("inject the head", {2.3f, 0.4f, 0});
  // The tilt makes 90 + 12 = 102 degrees about z.
  headTarget.SetEuler(kNeedleToMan + Vec3(0, 0, 12));
  flow.headEnjectTarget = headTarget;
  flow.bodyEnjectTarget = day.level.AddChild("inject the arm", {-0.48f, 1.2f + kPedestal, 0}, kNeedleToMan);
  // The stout build gets a target of its own: at 0.95 rather than 1.2 above the pedestal, and 0.25
  // nearer the cameras, where the belly is. The component sits on the man's root and knows that
  // build by its bare body.
  auto& stout = man.swap.figure.root->Add<CYM_AnimationOverrideAndSyringePosSpecial>();
  stout.fatBody = man.swap.builds[kStout].bare;
  stout.syringeFatBodyPos = day.level.AddChild("inject the belly", {-0.55f, 0.95f + kPedestal, -0.25f}, kNeedleToMan);

  Object& puff = AddHiddenEffect(lab, effect::SparkleBurst(), {0, 1.1f, -0.35f}, 0.7f);
  WhenShown(puff, InOrder({Sounding(sfx::Poof()), Sounding(sfx::Sparkle())}));
  auto& flourish = lab.Add<ChangeFlourish>();
  flourish.flow = flow;
  flourish.puff = puff;
  flourish.buzz = lab.Add<HapticSource>(haptic::kHeavy);

  // The head and body cameras aim between him and the potion stand at x = 0.5, to take in both.
  // The outfit camera aims straight at him, as the stand is hidden when it is shown.
  flow.headCam = AddHiddenCamera(lab, "head camera", {0.34f, 1.62f, -3.05f}, {0.34f, 1.33f, 0}, 44);
  flow.bodyCam = AddHiddenCamera(lab, "body camera", {0.25f, 1.25f, -3.6f}, {0.25f, 0.95f, 0}, 46);
  flow.outfitCam = AddHiddenCamera(lab, "outfit camera", {0, 1.2f, -4.1f}, {0, 0.4f, 0}, 46);
  flow.handWaveCam = AddHiddenCamera(lab, "wave camera", {0.3f, 1.45f, -3.0f}, {0, 1.1f, 0}, 46);
  // The stand goes with the potions.
  WhenShown(*flow.outfitCam, Hiding(stand));
  Object& confetti = AddHiddenEffect(lab, effect::ConfettiRain(), {0, 2.6f, -0.4f}, 0.8f);
  ShowWith(*flow.handWaveCam, confetti);
  WhenShown(confetti, InOrder({Sounding(sfx::Cheer()), Sounding(sfx::Applause())}));
}

void AddOutfitPicker(const Day& day, CYM_GameFlow& flow, const MadeMan& man) {
  Object& screen = AddScreen(day.level, "outfits");
  auto& chooser = day.level.Add<CYM_ChooseClothe>();
  for (int type = 0; type < kTypes; ++type) {
    const SwapFigure::BuildParts& build = man.swap.builds[type];
    const SwapFigure::HeadParts& head = man.swap.heads[type];
    // `made` points into the vector, and the next emplace_back may move its elements, so it must
    // not be kept beyond this turn of the loop.
    CYM_ChooseClothe::Type& made = chooser.types.emplace_back();
    made.name = kTypeNames[type];
    made.body = build.bare;
    made.face = head.head;
    // The kinds keep the order of the tray's options below: scruffy, sharp, gold. The flat list
    // takes them type by type, so kind 1 of type 2 is at 2 * 3 + 1 = 7.
    for (int kind = 0; kind < 3; ++kind) {
      made.clothes[kind] = {build.outfits[kind]};
      chooser.allClothes.push_back(build.outfits[kind]);
    }
    made.hairs = head.hairs;
  }
  const Picker picker = AddPicker(screen, chooser,
                                  {.name = "outfit tray",
                                   .options = {{{Emoji{"🧦"}, "Scruffy", hue::kGreen},
                                                {Emoji{"🤵"}, "Sharp", hue::kPurple},
                                                {Emoji{"👑"}, "Gold!", hue::kGold}}},
                                   .confirm = {.label = "He's ready!", .icon = Emoji{"💍"}, .throbs = true}});
  picker.tray->Hide();
  flow.outfitPanel = picker.tray;
  flow.chooseClothe = chooser;
  WhenShown(*picker.tray, Hiding(day.game.speedUpButton));
}

}  // namespace

// The man and the flow's lists of parts must come before AddStages and AddOutfitPicker, which link
// to them. The result holds a reference to the intro, so it must not outlive the component on
// `day.level`.
GroomLab BuildGroomLab(const Day& day) {
  AddLaboratory(day.set);
  Object& lab = day.set.AddChild("vat");
  AddModel(lab, "groom lab pedestal", Pedestal);
  AddModel(lab, "groom lab vat", Vat);

  MadeMan man = BuildMadeMan(lab, {0, kPedestal, 0}, 180);
  auto& flow = day.level.Add<CYM_GameFlow>();
  flow.player = man.swap.figure.root;
  flow.playerAnim = man.swap.figure.animator;
  for (const SwapFigure::HeadParts& head : man.swap.heads) {
    flow.heads.push_back(head.head);
    // Heads without eyes are skipped, so this list can be shorter than `heads` and its indices
    // need not match the types.
    if (head.eyes) flow.eyes.push_back(head.eyes);
  }
  for (const SwapFigure::BuildParts& build : man.swap.builds) flow.bodies.push_back(build.bare);
  auto& save = day.level.Add<CYM_SaveCharacter>();
  save.parts = man.parts;
  flow.saveCharacter = save;

  AddStages(day, flow, man, lab);
  AddOutfitPicker(day, flow, man);

  const Actor scientist(BuildFigure(day.set, cast::Scientist(), {-0.95f, 0, -1.25f}, 160), day.level);
  auto& intro = day.level.Add<CreateYourManController>();
  intro.TavroTrasnform = scientist.root;
  // Just inside the side wall, which is 4.5 from the middle of a room 9 wide.
  intro.TavroWalkTransform = day.set.AddChild("way out", {-4.3f, 0, -2.6f}, {0, 265, 0});
  intro.tavroAnim = scientist.animator;
  intro.tavroSource = scientist.source;
  // The one camera here that is not built hidden, so the scene opens on it.
  intro.startCam = AddVirtualCamera(day.set, "welcome camera", {0.2f, 1.6f, -5.8f}, {-0.2f, 1.1f, 0}, 48).GetObject();
  intro.tavroCam = AddHiddenCamera(day.set, "scientist camera", {-0.3f, 1.55f, -3.6f}, {-0.8f, 1.3f, -1.25f}, 40);
  intro.gameCam = AddHiddenCamera(day.set, "vat camera", {0, 1.5f, -4.2f}, {0, 1.05f, 0}, 46);
  // The man is moved out last, once everything above has taken its links from him.
  return {std::move(man), scientist, intro};
}

}  // namespace vow
