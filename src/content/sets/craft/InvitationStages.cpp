/*
 * Builds the invitation stage and wires it to its Invitation_GameFlow: pick a roll of paper, cut a
 * sheet from the big roll, choose a flower, fold the card and tie it. Sheet and card are separate
 * objects laid out to coincide, so that one can take the other's place, and the chosen colour goes
 * to the papers of both. Animator clips carry the cutting and folding: they run at the "AnimSpeed"
 * value, which starts at 0, and their events call the game's components. AddInvitation keeps the
 * builders in order, as the later ones use the big roll and the card made by the first two.
 */
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/painting/Palette.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Picker.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/craft/CraftFeedback.h"
#include "content/sets/craft/CraftRoom.h"
#include "content/sets/craft/CraftShapes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/craft/invitation/Invitation.h"

// The table in desk units: the rolls hover at its front, the big roll lies across its back, and the sheet that it
// lets out becomes the card.
namespace vow {
namespace {

using namespace palette;

// Goes index by index with kPaperNames. AddRolls counts to 3 by itself, so another paper needs a
// change there too.
constexpr Color kPapers[] = {0xFF9EC0, 0x9EE6C9, 0xC7A8FF};
constexpr const char* kPaperNames[] = {"pink paper", "mint paper", "lilac paper"};
// The 0.2 is the radius of a small roll: lowered by 0.55, its middle is 0.2 up and its underside
// touches the table.
constexpr float kRollHover = 0.55f + 0.2f;  ///< So that the chosen one, lowered, rests on the table.

// Its height equals its radius of 0.36, so the roll rests on the table. A sheet 1.6 long then ends
// at z = 0.95 - 1.6 = -0.65.
constexpr Vec3 kBigRoll{0, 0.36f, 0.95f};
// The strip is the waste to the right of the card, beyond the cut.
constexpr float kCardWidth = 1.8f, kStripWidth = 0.26f, kSheetLength = 1.6f;
// Each flap is (1.8 - 1.1) / 2 = 0.35 wide. Folded in, the two cover 0.7 of the middle's 1.1 and
// leave a gap of 0.4 for the flower.
constexpr float kCentreWidth = 1.1f, kFlapWidth = (kCardWidth - kCentreWidth) / 2;
constexpr float kCutSeconds = 5;  ///< Of the cut clip at speed 1; the scissors run at twice that.
constexpr float kFoldSeconds = 2.2f;
constexpr float kPaperLift = 0.03f;  ///< Over the cutting mat.

/// Shows the rightward hint for the second fold, while no finger is down.
class SecondFoldHint : public Behaviour {
 public:
  // Both must be set before the first update, which uses them without a test.
  Ref<Inivation_FoldThePaper> fold;
  Ref<Object> hint;

 private:
  void OnUpdate() override {
    // Any one of these failing puts the count back to zero, so a touch hides the hint in the same
    // frame and the whole wait begins again.
    const bool waiting = !fold->closeRight && !fold->IsFolded() && !Pointer().held;
    if (waiting)
      idle_ += Time().delta;
    else
      idle_ = 0;
    // Set every frame, so nothing else can keep this hint shown or hidden while the component
    // runs.
    hint->SetActive(idle_ > Inivation_FoldThePaper::kHintReturn);
  }
  float idle_ = 0;
};

// Makes sure that there are two slots, then tints slot 0 and leaves slot 1 white. Two-sided, as a
// folded flap shows its back. Returns the renderer, so that it can be gathered for recolouring.
MeshRenderer& PaperRenderer(Object& model, Color colour) {
  auto& renderer = model.Get<MeshRenderer>();
  renderer.materials.resize(2);
  renderer.materials[0].color = colour;
  renderer.materials[0].twoSided = true;
  renderer.materials[1].color = kWhite;
  return renderer;
}

// `at` is the corner with the lowest x and the highest z, not the middle, since a Sheet runs from
// there to x = 1 and z = -1. The card's middle, at (-0.55, 0, 0.8) and 1.1 by 1.6, thus covers x
// from -0.55 to 0.55 and z from 0.8 to -0.8.
Object& AddPaper(Object& parent, const std::string& name, Vec3 at, Vec2 size, Color colour) {
  Object& sheet = AddModel(parent, "craft sheet", craft::Sheet, at);
  sheet.name = name;
  sheet.SetLocalScale({size.x, 1, size.y});
  PaperRenderer(sheet, colour);
  return sheet;
}

// The roll's objects, with the renderers of body, sheet and strip, which take the colour of the
// chosen paper.
struct BigRoll {
  Object& root;
  Object& cutStrip;
  std::vector<Ref<MeshRenderer>> paper;
};

/// Unrolls its sheet at "Open", and at "Cut" is slit along the sheet, as fast as "AnimSpeed" lets it.
BigRoll AddBigRoll(Object& desk, Invitation_GameFlow& flow) {
  Object& roll = desk.AddChild("big roll", kBigRoll);
  Object& body = AddModel(roll, "craft big roll", [] { return craft::PaperRoll(2.4f, 0.36f); });
  std::vector<Ref<MeshRenderer>> paper{PaperRenderer(body, kWhite)};
  // The sheet's near edge comes out from under the roll.
  const Vec3 edge{-kCardWidth / 2, kPaperLift - kBigRoll.y, 0};
  // Seen from the roll's middle the sheet lies at 0.03 - 0.36 = -0.33, which is 0.03 over the
  // table.
  Object& sheet = AddPaper(roll, "sheet", edge, {kCardWidth, kSheetLength}, kWhite);
  // Begins where the sheet ends, at x = 0.9, so the two look like one paper until the cut parts
  // them.
  Object& strip = AddPaper(roll, "cut strip", edge + Vec3(kCardWidth, 0, 0), {kStripWidth, kSheetLength}, kWhite);
  paper.emplace_back(sheet.Get<MeshRenderer>());
  paper.emplace_back(strip.Get<MeshRenderer>());
  // Starts on the seam at the sheet's free end, and grows back toward the roll.
  Object& slit = AddModel(roll, "craft slit", craft::Slit, edge + Vec3(kCardWidth, 0, -kSheetLength));
  // A child of the sheet, so that its dashes unroll with it.
  AddModel(sheet, "craft cut guide", craft::CutGuide);

  auto& animator = roll.Add<Animator>();
  const Vec3 rolled{kCardWidth, 1, 0.02f}, unrolled{kCardWidth, 1, kSheetLength};
  const Vec3 stripRolled{kStripWidth, 1, 0.02f}, stripUnrolled{kStripWidth, 1, kSheetLength};
  // The roll's pose before it opens. "Open" starts from these same scales and "Cut" starts from
  // those that "Open" ends with, so nothing jumps between clips.
  animator.Add("Idle").Scale(sheet, {{0, rolled}}).Scale(strip, {{0, stripRolled}}).Scale(slit, {{0, Vec3(1, 1, 0)}});
  // The body makes one full turn in the 0.8 s that the paper takes to come out, with the same
  // easing, so that the two seem to be joined.
  animator.Add("Open")
      .Scale(sheet, {{0, rolled}, {0.8f, unrolled, Ease::OutQuad}})
      .Scale(strip, {{0, stripRolled}, {0.8f, stripUnrolled, Ease::OutQuad}})
      .Turn(body, {{0, {}}, {0.8f, {-360, 0, 0}, Ease::OutQuad}})
      .Scale(slit, {{0, Vec3(1, 1, 0)}})
      .At(0, Sounding(sfx::Page()))
      .Stay();
  // Stands still while "AnimSpeed" is 0, so the cut can wait for the finger. Linear, because the
  // scissors move at a steady speed beside it and easing would part them from the slit's tip. The
  // sheet's time on show ends with the clip, at the moment of "CutEnd".
  animator.Add("Cut")
      .Scale(sheet, {{0, unrolled}})
      .Scale(strip, {{0, stripUnrolled}})
      .Scale(slit, {{0, Vec3(1, 1, 0)}, {kCutSeconds, Vec3(1, 1, kSheetLength), Ease::Linear}})
      .Show(sheet, 0, kCutSeconds)
      .At(kCutSeconds, "CutEnd")
      .SpeedFrom("AnimSpeed", 0)
      .Stay();
  auto& check = roll.Add<Invitation_CutEndCheck>();
  animator.On("CutEnd", Call(check, &Invitation_CutEndCheck::CutEnd));
  roll.Add<EntranceEffect>();
  roll.Hide();
  flow.roll = roll;
  flow.rollCutedPiece = strip;
  return {roll, strip, paper};
}

// Needs the big roll and the card's papers ready, since picking a small roll colours both. The
// rack hangs above the front of the table, and `manager` gets the rolls from left to right.
void AddRolls(Object& desk, Object& screen, const BigRoll& big, const std::vector<Ref<MeshRenderer>>& cardPaper) {
  Object& rack = desk.AddChild("paper rolls", {0, kRollHover, -1.45f});
  auto& manager = rack.Add<Invitation_SelectARollManager>();
  Object& info = AddBanner(screen, "Pick a paper!");
  info.Hide();
  Object& confirm =
      AddButton(screen, {.label = "Cut it!", .icon = Emoji{"✂"}, .throbs = true}, AtBottom(0, 160), {}).GetObject();
  // Hides the button first, so that a second tap finds nothing to press, and then confirms the
  // choice.
  confirm.Get<Button>().onClick.Add(
      InOrder({Hiding(confirm), Hiding(info), Call(manager, &Invitation_SelectARollManager::ConfirmBTN),
               Sounding(sfx::Whoosh())}));
  confirm.Hide();

  std::vector<Ref<MeshRenderer>> pieces = big.paper;
  // Three renderers of the big roll and three of the card: its middle and two flaps. The card is
  // coloured while still hidden, so it matches when it replaces the sheet.
  pieces.insert(pieces.end(), cardPaper.begin(), cardPaper.end());
  for (int paper = 0; paper < 3; ++paper) {
    // At x = -1.25, 0 and 1.25. The colliders are 1.2 wide, a little more than the rolls' 1.1, and
    // still leave 0.05 between neighbours.
    Object& roll = rack.AddChild(kPaperNames[paper], {1.25f * float(paper - 1), 0, 0});
    AddModel(roll, "craft roll", [] { return craft::PaperRoll(1.1f, 0.2f); });
    // Relies on the model just added being the roll's last child; nothing may be added to the roll
    // between these two lines.
    PaperRenderer(*roll.Children().back(), kPapers[paper]);
    auto& collider = AddBoxCollider(roll, {1.2f, 0.5f, 0.5f});
    // Off at first, while the rolls slide in; `select` holds it in its list.
    collider.SetEnabled(false);
    auto& effect = roll.Add<EntranceEffect>();
    effect.effects = Entrance::SlideUp;
    effect.easeType = Ease::OutBack;
    // The rolls come in one by one, at 0.3, 0.65 and 1 s. The scissors follow at 1.4 s.
    effect.delay = 0.3f + 0.35f * float(paper);
    auto& select = roll.Add<Invitation_SelectARoll>();
    select.colls = {collider};
    select.theRoll = big.root;
    select.theRollPieces = pieces;
    select.rollColor = kPapers[paper];
    select.confirmBTN = confirm;
    select.info = info;
    Object& sparkle = AddHiddenEffect(roll, effect::Sparkles(), {}, 0.5f);
    // The hand points at the middle roll alone, but all three should sparkle. Here the sparkle is
    // tied to the hand; the others have the sparkle itself as their `tut`.
    if (paper == 1) {
      select.tut = AddHint(screen, {.target = roll});
      select.tut->name = "roll hint";
      select.tut->Hide();
      ShowWith(*select.tut, sparkle);
    } else {
      select.tut = sparkle;
    }
    AddTapFeedback(roll, sfx::Pop());
    manager.allRolls.emplace_back(roll);
  }
}

// Reads flow.roll and the Animator on it, so the big roll must have been added before.
void AddScissors(Object& desk, Object& screen, Invitation_GameFlow& flow) {
  Object& scissors = desk.AddChild("scissors", {2.2f, 0.06f, -0.9f});
  Object& left = AddModel(scissors, "craft blade left", [] { return craft::ScissorBlade(-1); });
  Object& right = AddModel(scissors, "craft blade right", [] { return craft::ScissorBlade(1); });
  // Lifted by 0.02, so that one blade passes over the other instead of through it.
  right.SetLocalPosition({0, 0.02f, 0});
  auto& animator = scissors.Add<Animator>();
  // Each blade swings from 14 degrees open to 2 past the middle and back, in opposite directions:
  // one snip in 0.5 s at speed 1, and none while "AnimSpeed" is 0.
  animator.Add("Idle")
      .Turn(left, {{0, {0, -14, 0}}, {0.25f, {0, 2, 0}}, {0.5f, {0, -14, 0}}})
      .Turn(right, {{0, {0, 14, 0}}, {0.25f, {0, -2, 0}}, {0.5f, {0, 14, 0}}})
      .Loop()
      .SpeedFrom("AnimSpeed", 0);
  auto& effect = scissors.Add<EntranceEffect>();
  effect.effects = Entrance::SlideUp;
  effect.easeType = Ease::OutBack;
  effect.delay = 1.4f;

  auto& cut = scissors.Add<Invitation_CutTheRoll>();
  cut.SetEnabled(false);
  cut.scissorsAnim = animator;
  // The same "AnimSpeed" must go to both animators, or snipping and slit would fall out of step.
  cut.rollAnim = flow.roll->Get<Animator>();
  // The slit grows the sheet's length over the clip, at twice its speed.
  cut.moveSpeed = kSheetLength * craft::kDeskUnit / (kCutSeconds / Invitation_CutTheRoll::kAnimSpeed);
  auto& loop = scissors.Add<AudioSource>(sfx::CuttingLoop());
  loop.loop = true;
  scissors.Add<HapticSource>(FeelWhileSounding::kHum);
  // The hum follows the cutting loop, so it needs no start or stop of its own.
  scissors.Add<FeelWhileSounding>().source = loop;
  cut.tut = AddHint(screen, {.move = HintMove::Swipe, .target = scissors, .at = {0, -160}, .reach = {0, 420}});
  cut.tut->name = "cut hint";
  cut.info = AddBanner(screen, "Swipe up to cut!");
  HideAll({cut.tut, cut.info});
  flow.scissors = scissors;
  // Comes out at (0.9, 0.07, -0.65): the sheet's right edge at its free end, just where the slit
  // starts.
  flow.scissorsCutTarget =
      desk.AddChild("cut start", kBigRoll + Vec3(kCardWidth / 2, 0.07f - kBigRoll.y, -kSheetLength));
  WhenShown(*cut.tut, Sounding(sfx::Snip()));
}

// The card's objects, kept for the builders that follow. The flowers stand in the order of the
// picker's options.
struct Card {
  Object& root;
  std::vector<Ref<MeshRenderer>> paper;
  Objects flowers;
};

/// A gate fold: two narrow flaps close over the middle, and leave the flower between them.
Card AddCard(Object& desk, Invitation_GameFlow& flow) {
  // The middle of the unrolled sheet, at z = 0.95 - 0.8 = 0.15, so that the card covers it
  // exactly. The extra 0.004 keeps the two from sharing a plane.
  Object& card = desk.AddChild("card", kBigRoll + Vec3(0, kPaperLift + 0.004f - kBigRoll.y, -kSheetLength / 2));
  card.Hide();
  std::vector<Ref<MeshRenderer>> paper;
  Object& middle =
      AddPaper(card, "card middle", {-kCentreWidth / 2, 0, kSheetLength / 2}, {kCentreWidth, kSheetLength}, kWhite);
  paper.emplace_back(middle.Get<MeshRenderer>());
  AddModel(card, "craft card lace", craft::CardLace);
  Objects hinges;
  // Left first, then right: the clips below count on hinges[0] being the left one and hinges[1]
  // the right.
  for (const float side : {-1.f, 1.f}) {
    // On the crease, at x = -0.55 or 0.55, and raised so that the turn lifts the flap over the
    // middle. The paper hangs 0.003 under the hinge: open it lies at 0.003, and turned by 180
    // degrees at 0.009.
    Object& hinge = card.AddChild(side > 0 ? "right flap" : "left flap", {side * kCentreWidth / 2, 0.006f, 0});
    // Reaches outward from the crease: the right flap from 0 to 0.35, the left from -0.35 to 0.
    Object& flap = AddPaper(hinge, "flap", {side > 0 ? 0 : -kFlapWidth, -0.003f, kSheetLength / 2},
                            {kFlapWidth, kSheetLength}, kWhite);
    paper.emplace_back(flap.Get<MeshRenderer>());
    hinges.emplace_back(hinge);
  }

  // All three flowers share this spot. At 0.02 it is higher than the closed flaps' 0.009, so the
  // petals stay on top.
  const Vec3 bloom{0, 0.02f, 0.3f};
  Objects flowers{
      AddModel(card, "craft roses", craft::Roses, bloom),
      AddModel(card, "craft daisies", craft::Daisies, bloom),
      AddModel(card, "craft bouquet", craft::Bouquet, bloom),
  };
  const char* kFlowerNames[] = {"roses", "daisies", "bouquet"};
  for (int flower = 0; flower < 3; ++flower) {
    flowers[flower]->name = kFlowerNames[flower];
    flowers[flower]->Hide();
    AddEffect(*flowers[flower], effect::SparkleBurst(), {0, 0.1f, 0}, 0.3f);
    WhenShown(*flowers[flower], Sounding(flower == 2 ? sfx::Magic() : sfx::Sparkle()));
  }
  flow.roll2 = card;

  auto& animator = card.Add<Animator>();
  // Despite its name, this clip folds the right flap. It waits at its first frame until
  // "AnimSpeed" rises, and at 2.2 s its event hands over to the other side.
  animator.Add("Idle")
      .Turn(*hinges[1], {{0, {}}, {kFoldSeconds, {0, 0, 180}, Ease::InOutSine}})
      .At(kFoldSeconds, "CloseLeft")
      .SpeedFrom("AnimSpeed", 0);
  // Holds the right flap closed while the left one turns. The angle is negative here because the
  // left flap points the other way; with the same sign it would swing down through the table.
  animator.Add("CloseLeft")
      .Turn(*hinges[1], {{0, {0, 0, 180}}})
      .Turn(*hinges[0], {{0, {}}, {kFoldSeconds, {0, 0, -180}, Ease::InOutSine}})
      .At(kFoldSeconds, "OpenFlowerStage")
      .SpeedFrom("AnimSpeed", 0)
      .Stay();
  return {card, paper, flowers};
}

// Goes on the card's root, next to the Animator that AddCard has made, as the two events must
// reach the fold. It starts disabled, so swipes do nothing to the card before the folding begins.
void AddFold(const Card& card, Object& screen) {
  auto& fold = card.root.Add<Inivation_FoldThePaper>();
  fold.SetEnabled(false);
  card.root.Get<Animator>().On("CloseLeft", Call(fold, &Inivation_FoldThePaper::CloseLeft));
  card.root.Get<Animator>().On("OpenFlowerStage", Call(fold, &Inivation_FoldThePaper::OpenFlowerStage));
  auto& loop = card.root.Add<AudioSource>(sfx::FoldingLoop());
  // Folding goes on for as long as the finger moves it, so its sound has to loop.
  loop.loop = true;
  card.root.Add<HapticSource>(haptic::kMedium);
  // The buzz of the folding has a source of its own, so that the ribbon's lands harder.
  Object& feel = card.root.AddChild("fold feel");
  feel.Add<HapticSource>(FeelWhileSounding::kHum);
  feel.Add<FeelWhileSounding>().source = loop;

  // Lies at 0.03, over the closed flaps, and near the front edge, clear of the flower's middle at
  // z = 0.3.
  Object& ribbon =
      AddModel(card.root, "craft ribbon", [] { return craft::Ribbon(kCentreWidth + 0.3f); }, {0, 0.03f, -0.55f});
  ribbon.name = "ribbon";
  ribbon.Hide();
  WhenShown(ribbon, Sounding(sfx::Whoosh()));
  fold.ribbon = ribbon;
  fold.vfx = AddHiddenEffect(card.root, effect::ConfettiRain(), {0, 1.5f, 0}, 0.6f);
  WhenShown(*fold.vfx, InOrder({Sounding(sfx::Magic()), Sounding(sfx::Applause())}));
  // Moves with the confetti but sits 1.4 lower, 0.1 over the card, so that the sparks come from
  // the card itself.
  AddEffect(*fold.vfx, effect::SparkleBurst(), {0, -1.4f, -0.35f}, 0.5f);

  fold.perfectTXT = AddTitle(screen, "Perfect!", AtTop(0, 520), 120, hue::kPink).GetObject();
  fold.perfectTXT->name = "perfect";
  fold.perfectTXT->Add<PopIn>().sound = sfx::Ding();
  // Starts 230 to the right and goes 460 to the left, the way the right flap folds.
  fold.tut = AddHint(screen, {.move = HintMove::Swipe, .at = {230, -120}, .reach = {-460, 0}});
  fold.tut->name = "fold hint";
  fold.info = AddBanner(screen, "Swipe to fold!");
  HideAll({fold.perfectTXT, fold.tut, fold.info});
  WhenShown(*fold.perfectTXT, Sounding(sfx::Page()));

  // Added apart from the fold's own hint, since the left flap needs the mirrored swipe, from -230
  // to 230.
  auto& second = card.root.Add<SecondFoldHint>();
  second.fold = fold;
  second.hint = AddHint(screen, {.move = HintMove::Swipe, .at = {-230, -120}, .reach = {460, 0}});
  second.hint->name = "second fold hint";
  second.hint->Hide();
}

void AddFlowerPicker(Object& level, Invitation_GameFlow& flow, const Card& card) {
  Object& screen = AddScreen(level, "flowers");
  auto& chooser = level.Add<Invitation_ChooseFlower>();
  // The same order as the options below; swapping one without the other would show the wrong
  // flower.
  chooser.flower1 = card.flowers[0];
  chooser.flower2 = card.flowers[1];
  chooser.flower3 = card.flowers[2];
  const Picker picker = AddPicker(screen, chooser,
                                  {.name = "flower tray",
                                   .options = {{{Emoji{"🌹"}, "Roses", hue::kPink},
                                                {Emoji{"🌼"}, "Daisies", hue::kGold},
                                                {Emoji{"💐"}, "Bouquet", hue::kPurple}}},
                                   .confirm = {.label = "Fold it!", .icon = Emoji{"💌"}, .throbs = true}});
  picker.tray->Hide();
  flow.flowerTab = picker.tray;
}

}  // namespace

// The big roll and the card come first: the small rolls colour both, the scissors read flow.roll,
// and the fold and the flower picker work on the card. The first camera is the room's own, and the
// others hang from the room's root in metres.
void AddInvitation(const CraftRoom& room, Object& level, Invitation_GameFlow& flow) {
  Object& screen = AddScreen(level, "invitation");
  Object& desk = AddDesk(level);
  const BigRoll big = AddBigRoll(desk, flow);
  const Card card = AddCard(desk, flow);
  AddRolls(desk, screen, big, card.paper);
  AddScissors(desk, screen, flow);
  AddFold(card, screen);
  AddFlowerPicker(level, flow, card);
  // The place for the card as it is folded: the middle of the desk, turned by 6 degrees.
  flow.paperFoldTarget = desk.AddChild("card turned", {}, {0, -6, 0});

  Object& root = room.root;
  flow.startCam = room.camera;
  flow.cuttingCam = AddHiddenCamera(root, "cutting camera", {0.12f, 1.42f, -0.95f}, {0.08f, 0.76f, 0.02f}, 46);
  flow.selectFlowerCam = AddHiddenCamera(root, "flower camera", {0, 1.5f, -0.85f}, {0, 0.74f, -0.06f}, 46);
  flow.foldCam = AddHiddenCamera(root, "fold camera", {0, 1.56f, -0.66f}, {0, 0.76f, 0.01f}, 46);
}

}  // namespace vow
