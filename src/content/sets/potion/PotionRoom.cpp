/*
 * Builds the potion room, the hidden brewing inside it and the hidden ending beside that, and
 * wires them together. AddPotionRoom creates Magic_References first and fills it piece by piece;
 * its helpers add objects to it, and some read what an earlier one put there, so the order of the
 * calls matters. The recipe card is shared as well: each ingredient's painter gets a line on it,
 * in rows 0 to 3 from the potion to the last stir. Last of all, both spoons are given the ending,
 * the brewing and its screen, which can only be done once all three exist.
 */
#include "content/sets/potion/PotionRoom.h"

#include "content/cast/Heroine.h"
#include "content/cast/stories/SpellCouple.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Bars.h"
#include "content/kit/widgets/HintHand.h"
#include "content/kit/widgets/Labels.h"
#include "content/kit/widgets/Screens.h"
#include "content/kit/widgets/StepBar.h"
#include "content/sets/Room.h"
#include "content/sets/potion/PotionShapes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/shapes/EntranceEffect.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/craft/potion/MagicPotion.h"
#include "game/minigames/craft/potion/Magic_AfterPotionScene.h"
#include "game/minigames/craft/potion/PotionStages.h"

namespace vow {
namespace {

using namespace potion;

/// Far from the hall, so that neither is seen from the other.
constexpr Vec3 kRoomAt{-90, 0, 0};
// Used by both the brewing and the ending, so the light stays the same when one gives way to the
// other.
constexpr Light kCandlelight{.toSun = {0.3f, 0.8f, -0.5f},
                             .sun = {0.34f, 0.22f, 0.1f},
                             .sky = {0.72f, 0.66f, 0.92f},
                             .ground = {0.7f, 0.5f, 0.62f},
                             .haze = {0.55f, 0.4f, 0.75f, 0.15f}};
// The water's colour before any ingredient has gone in.
constexpr Color kBrewAtFirst = 0x6A5AD0;

/// A square of the room's floor, `half` each way of `centre`, in the world's x and z as the drags keep to.
Rect Around(Vec3 centre, float half) {
  // The room's offset is added by hand because `centre` is given within the room, while the result
  // is in world coordinates. Around({}, 0.3f) gives x from -90.3 to -89.7 and z from -0.3 to 0.3.
  // This holds only while the room is neither turned nor scaled.
  const Vec2 middle{kRoomAt.x + centre.x, kRoomAt.z + centre.z};
  return {middle - half, middle + half};
}

// One of the shelf's potions. `name` is what the recipe card says, and `colour` serves both the
// liquid in the bottle and the painter's target. The scene object takes its name from kPotionNames
// instead.
struct Ingredient {
  const char* name;
  const char* label;  ///< On its bottle.
  Color colour;
};
// In the same order as kPotionNames, since AddPotions reads both with one index: "Moonlight drops"
// is the recipe text of "moon potion".
constexpr Ingredient kPotions[] = {{"Moonlight drops", "🌙", 0x8FC4FF},
                                   {"Dragon sneeze", "🔥", 0xFF6A3C},
                                   {"Toadstool tea", "🍄", 0xEE3556},
                                   {"Wishing dust", "⭐", 0xFFDD55}};

/// A line of the recipe card: the ingredient's name, and its bar beside it.
void AddRecipeLine(Object& card, Magic_Painter& painter, const std::string& name, int row) {
  // Rows are 72 apart, starting 80 below the card's top. Row 3 comes to -80 - 216 = -296, still
  // within the card's height of 390.
  Object& line =
      AddElement(card, name + " line", {.anchor = anchor::kTop, .at = {0, -80 - 72.f * float(row)}, .size = {440, 64}});
  Text& words =
      AddTitle(line, name, {.anchor = anchor::kLeft, .at = {12, 0}, .size = {260, 60}, .pivot = anchor::kLeft}, 40);
  // The name and the bar are hidden separately, so each can be shown on its own.
  words.GetObject().Hide();
  const Bar bar =
      AddBar(line, name + " bar",
             {.anchor = anchor::kRight, .at = {-12, 0}, .size = {160, 40}, .pivot = anchor::kRight}, hue::kPurple);
  bar.root->Hide();
  // Whichever part is shown first fades in the whole card, as the fade acts on the card's group
  // and not on the line. Later ones fade towards the 1 it already has. The group is fetched here,
  // so the card must have its UiGroup before any line is added.
  for (Object* part : {&words.GetObject(), bar.root.Get()}) {
    WhenShown(*part, [group = Ref(card.Get<UiGroup>())] { tween::Fade(*group, 1, 0.3f); });
  }
  painter.theName = words;
  painter.colorFillAmount = bar.fill;
  // Painters start switched off. A caller that wants one running from the start must enable it
  // after this call, as AddBowlAndPestle does.
  painter.SetEnabled(false);
}

// The two parts that later helpers build on: hints and captions go on `root`, recipe lines on
// `card`.
struct Screen {
  Object& root;
  Object& card;
};

/// On the level, since a screen may not stand under the moved room, and shown while `minigame` is.
Screen AddPotionScreen(Object& level, Object& minigame) {
  Object& screen = AddScreen(level, "potion screen");
  screen.Hide();
  ShowWith(minigame, screen);
  Object& card = AddImage(screen, "recipe", style::Well(hue::kPurple),
                          {.anchor = anchor::kTopLeft, .at = {24, -250}, .size = {470, 390}, .pivot = anchor::kTopLeft})
                     .GetObject();
  AddTitle(card, "📜 Recipe", {.anchor = anchor::kTop, .at = {0, -36}, .size = {420, 60}}, 46, hue::kGold);
  // Unseen until its first line is written, as the first ingredient goes in: an empty card says nothing.
  auto& unwritten = card.Add<UiGroup>();
  // Transparent instead of hidden: the fade in AddRecipeLine raises this alpha to 1.
  unwritten.alpha = 0;
  // The card must not catch the pointer, even once it can be seen, or it would get in the way of
  // dragging what lies behind it.
  unwritten.blocksPointer = false;
  return {screen, card};
}

// A large caption near the bottom of the screen, hidden from the start. The caller keeps the
// reference, to show it when its step comes.
Object& AddInfo(Object& screen, const std::string& words) {
  Object& info = AddTitle(screen, words, AtBottom(0, 560, {900, 90}), 54).GetObject();
  info.Hide();
  return info;
}

// Puts the four bottles on the shelf and registers them with the references and the tutorial.
// `rightPotion` must be from 0 to 3; with any other value no bottle is marked as correct.
void AddPotions(Object& minigame, Magic_References& refs, Object& screen, Object& card, int rightPotion,
                Magic_TutorialController& tutorial) {
  for (int index = 0; index < 4; ++index) {
    const Ingredient& ingredient = kPotions[index];
    // x runs -0.54, -0.18, 0.18, 0.54, which centres the row on the shelf. The z of 1.3 is where
    // AddPotionRoom places the shelf itself.
    Object& potion = minigame.AddChild(kPotionNames[index], {-0.54f + 0.36f * float(index), kShelfHeight, 1.3f});
    // The index is part of the model's name because each bottle has a different colour; one name
    // for all four would stand for four different shapes.
    AddModel(potion, "potion bottle " + std::to_string(index), [colour = ingredient.colour] { return Bottle(colour); });
    // Level with the top of the cork in Bottle(), so it moves and tips with the bottle.
    potion.AddChild("spout", {0, kBottleHeight, 0});
    Object& tag =
        AddWorldCanvas(potion.AddChild("label", {0, kBottleHeight + 0.16f, -0.05f}), "label", Vec2(120), 0.2f);
    AddImage(tag, "picture", style::Card(style::kRound));
    AddImage(tag, "sign", Emoji{ingredient.label}, Filling(Vec2(16)));
    auto& collider = AddBoxCollider(potion, {0.26f, 0.5f, 0.26f}, {0, 0.22f, 0});
    // Off at first, so a bottle can't be picked through it while it is still making its entrance.
    // The tutorial holds all four colliders.
    collider.SetEnabled(false);
    tutorial.potionsCollider.emplace_back(collider);
    auto& controller = potion.Add<Magic_PotionMovementController>();
    controller.correctPotion = index == rightPotion;
    auto& painter = potion.Add<Magic_Painter>();
    painter.targetColor = ingredient.colour;
    // All four potions write to row 0, on top of each other. That works because every line starts
    // hidden and the row is meant for the one potion that is picked.
    AddRecipeLine(card, painter, ingredient.name, 0);
    auto& entrance = potion.Add<EntranceEffect>();
    entrance.effects = Entrance::LocalJump;
    // Delays of 0.6, 1.1, 1.6 and 2.1, so the bottles jump in one after another from the left.
    entrance.delay = 0.6f + 0.5f * float(index);
    potion.Add<AudioSource>(sfx::Pop());
    refs.allPotions.emplace_back(potion);
  }
  // Made after the loop, because allPotions[0] does not exist before it.
  tutorial.selectPotionTut = AddHint(screen, {.target = refs.allPotions[0], .caption = "Pick a potion"});
}

// Makes either of the two spoons. `name` does more than label it: it chooses the colour, and
// AddPotionRoom finds the spoon by it again at the end.
Object& AddSpoon(Object& minigame, const std::string& name, Vec3 at, Object& ripple) {
  Object& spoon = minigame.AddChild(name, at, {0, 0, -30});
  AddModel(spoon, "potion spoon", Spoon, {}, {0, 0, -60});
  // The same tag as a falling drop, so the brew's trigger meets a spoon and a drop under one tag.
  spoon.tag = std::string(kPourTag);
  AddSphereCollider(spoon, 0.14f);
  // Kinematic, so that it goes where code moves it and doesn't fall.
  AddKinematicBody(spoon);
  auto& stir = spoon.Add<Magic_SpoonMovement>();
  // One painter serves both the stirring and the pour reference, so both work on the same recipe
  // line. AddPotionRoom reaches it through `stir.painter` to attach that line.
  stir.painter = spoon.Add<Magic_Painter>();
  // Any name other than exactly "first spoon" gets the second colour.
  stir.painter->targetColor = name == "first spoon" ? Color(0x2FB4C4) : Color(0xB88CFF);
  auto& reference = spoon.Add<Magic_PotionPourReference>();
  reference.painter = stir.painter;
  stir.source = spoon.Add<AudioSource>(sfx::FoldingLoop());
  stir.source->loop = true;
  stir.hapticSource = spoon.Add<HapticSource>(HapticClip{0.3f, 0.2f});
  // Both spoons are handed the same ripple, the one lying on the water.
  stir.waweMakerObj = ripple;
  return spoon;
}

struct Crushing {
  Object& bowl;
  Object& pestle;
};

// Builds the crushing step, a bowl of six skulls and its pestle, both hidden. It sets refs.bowl,
// which AddHints and the cauldron's `manuelPainter` read, so it has to run before them.
Crushing AddBowlAndPestle(Object& minigame, Magic_References& refs, Object& card) {
  // The stool's place in the room, at the height of its seat: Stool() ends at 0.48. If the stool
  // is moved or reshaped, this must follow, or the bowl will float or sink.
  constexpr Vec3 kBowlAt{-0.66f, 0.48f, -0.72f};
  Object& bowl = minigame.AddChild("bowl", kBowlAt);
  bowl.Hide();
  AddModel(bowl, "potion bowl", Bowl);
  auto& bowlPainter = bowl.Add<Magic_Painter>();
  bowlPainter.targetColor = 0xFF9DBE;
  AddRecipeLine(card, bowlPainter, "Skull crumbs", 2);
  // Has to come after AddRecipeLine, which switches the painter off.
  bowlPainter.SetEnabled(true);
  for (int i = 0; i < 6; ++i) {
    // Six skulls at 60 degree steps on a ring of radius 0.12; the second stands at about x 0.06, z
    // 0.10. Each is turned 40 degrees further than the last, so they don't all look the same way.
    const float turn = float(i) / 6 * kTau;
    Object& skull =
        bowl.AddChild("skull", {0.12f * std::cos(turn), 0.08f, 0.12f * std::sin(turn)}, {0, 40.f * float(i), 0});
    AddModel(skull, "potion skull", Skull);
    skull.tag = std::string(kSkullTag);
    AddSphereCollider(skull, 0.06f, {0, 0.06f, 0});
    AddKinematicBody(skull);
    skull.Add<AudioSource>(sfx::WoodBreak());
    refs.skulls.emplace_back(skull);
  }
  refs.bowl = bowl;
  // An empty object that only marks a pose. 115 degrees about z tips the bowl past level, so that
  // it empties.
  refs.bowlActionTarget = minigame.AddChild("bowl over the brew", {-0.25f, 1.05f, 0}, {0, 0, 115});

  Object& pestle = minigame.AddChild("pestle", kBowlAt + Vec3(0.32f, 0.05f, -0.25f), {0, 0, -70});
  pestle.Hide();
  AddModel(pestle, "potion pestle", Pestle);
  // A trigger, so the pestle passes through the skulls instead of pushing them about. It is
  // centred on the pestle's origin, which is its head, and is slightly larger than the head's
  // 0.08.
  AddSphereCollider(pestle, 0.09f).AsTrigger();
  AddKinematicBody(pestle);
  auto& crush = pestle.Add<Magic_PestleMovement>();
  crush.source = pestle.Add<AudioSource>(sfx::ScratchLoop());
  crush.source->loop = true;
  crush.boneCrushSFXS = {sfx::WoodBreak(), sfx::Thud()};
  crush.hapticSource = pestle.Add<HapticSource>(haptic::kMedium);
  refs.pestle = pestle;
  refs.pestleActionTarget = minigame.AddChild("pestle over the bowl", kBowlAt + Vec3(0, 0.14f, 0));
  // The corners of this square are 0.16 * 1.414 = 0.23 from the middle, inside the bowl's inner
  // rim of 0.27, so a drag can't take the pestle's centre through the side.
  refs.pestleBounds = Around(kBowlAt, 0.16f);
  refs.cloudVFX = AddHiddenEffect(minigame, effect::Smoke(), kBowlAt + Vec3(0, 0.2f, 0), 0.4f);

  // The same place as row 2, where "Skull crumbs" is written, so the two are not meant to be seen
  // together.
  Object& frame = AddElement(card, "crushing", {.anchor = anchor::kTop, .at = {0, -80 - 72.f * 2}, .size = {440, 64}});
  frame.Hide();
  crush.fa = AddBar(frame, "crushing bar", Filling(Vec2(12, 8)), hue::kPink, Emoji{"💀"}).fill;
  return {bowl, pestle};
}

// Makes the hints and captions for the steps after the potion is picked. Call it once
// refs.potionActionTarget and refs.bowl are set, since the hints point at them.
void AddHints(Object& screen, Magic_TutorialController& tutorial, Magic_References& refs, const Object& camera) {
  tutorial.pourTut =
      AddHint(screen, {.move = HintMove::Hold, .target = refs.potionActionTarget, .caption = "Hold to pour"});
  tutorial.pourInfo = AddInfo(screen, "Hold, and pour it in!");
  tutorial.mixerTut = AddHint(screen, {.move = HintMove::Circle, .at = {0, -180}, .caption = "Hold and stir"});
  tutorial.mixerInfo = AddInfo(screen, "Stir, stir, stir!");
  tutorial.skullSelectTut =
      AddHint(screen, {.move = HintMove::Hold, .target = refs.bowl, .caption = "Grab the pestle"});
  tutorial.skullSelectInfo = AddInfo(screen, "Crush the skulls!");
  tutorial.skullMixTut = AddHint(screen, {.move = HintMove::Scribble, .target = refs.bowl});
  tutorial.skullMixInfo = AddInfo(screen, "Every last one!");
  // Also hides `selectPotionTut`, which AddPotions made. The captions are missing here because
  // AddInfo hides its own.
  for (const Ref<Object>& hint :
       {tutorial.selectPotionTut, tutorial.pourTut, tutorial.mixerTut, tutorial.skullSelectTut, tutorial.skullMixTut}) {
    hint->Hide();
  }
  (void)camera;
}

/// Basil and Marigold in the room once the brew is ready: she pours it over him.
Magic_AfterPotionScene& AddEnding(Object& room, Object& after, Magic_References& refs) {
  after.Add<Lighting>(kCandlelight);
  auto& ending = after.Add<Magic_AfterPotionScene>();
  ending.references = refs;

  // Both looks of the groom are built on this one object, so changing him means hiding one figure
  // and showing the other, with no move.
  Object& groom = after.AddChild("groom", {0.5f, 0, -0.62f}, {0, 250, 0});
  const Figure bewitched = BuildFigure(groom, cast::BewitchedGroom());
  bewitched.animator->SetRest("Dizzy");
  const Figure handsome = BuildFigure(groom, cast::HandsomeGroom());
  handsome.root->Hide();
  ending.man = groom;
  ending.allParts = {bewitched.root};
  ending.handsomeParts = {handsome.root};
  // At the groom's spot but not a child of his, so it can stay in sight while he is hidden.
  Object& frog = AddModel(after, "potion frog", Frog, {0.5f, 0, -0.62f}, {0, 210, 0});
  frog.Hide();
  ending.frog = frog;

  // Both stand turned a little toward the camera, so that her face shows as well as his.
  Object& woman = after.AddChild("Marigold with the brew", {-0.72f, 0, -0.9f}, {0, 120, 0});
  const Figure bride = BuildFigure(woman, cast::SpellBride());
  // White, as its colour is not known here; the ending gets the renderer as `tube`.
  Object& flask = AddModel(bride.Socket(Side::Right), "potion flask", [] { return Flask(0xFFFFFF); });
  ending.tube = flask.Get<MeshRenderer>();
  ending.woman = woman;
  // 0.75 to the groom's side, within reach of him; she starts 1.22 away.
  ending.pourTargetPos = after.AddChild("pouring place", {-0.25f, 0, -0.72f}, {0, 115, 0});
  ending.correctVfx = AddHiddenEffect(groom, effect::SparkleBurst(), {0, 1.2f, 0}, 1.4f);
  ending.falseVfx = AddHiddenEffect(groom, effect::Poof(), {0, 0.6f, 0}, 1.4f);
  AddVirtualCamera(after, "ending camera", {0.35f, 1.7f, -5}, {-0.05f, 0.9f, -0.7f}, 42);
  (void)room;
  return ending;
}

}  // namespace

PotionRoom AddPotionRoom(const Day& day, int rightPotion) {
  // Everything below is placed relative to this object. Only the drag bounds, made by Around, are
  // in world coordinates.
  Object& room = day.level.AddChild("potion room", kRoomAt);
  AddRoom(room, "potion room walls",
          {.size = {6, 4, 7},
           .paper = {0x5E3CA8, 0x3A2470, 1.08f},
           .skirting = 0xFFC94A,
           .floor = 0x6A5A8A,
           .floorPattern = 0x5E4E7E,
           .tile = {0.5f, 0.5f}});
  AddScenery(room, "potion hearth", Hearth);
  AddScenery(room, "potion cauldron", Cauldron);
  AddScenery(room, "potion shelf", Shelf, {0, 0, 1.3f});
  // The same offset as the shelf's, because Clutter() is modelled in the shelf's coordinates. Move
  // one and the other has to move with it.
  AddScenery(room, "potion clutter", Clutter, {0, 0, 1.3f});
  AddScenery(room, "potion stool", Stool, {-0.66f, 0, -0.72f});
  room.Add<AudioSource>(sfx::FireLoop()).loop = true;

  Object& minigame = room.AddChild("potion");
  minigame.Hide();
  minigame.Add<Lighting>(kCandlelight);
  auto& refs = minigame.Add<Magic_References>();
  auto& tutorial = minigame.Add<Magic_TutorialController>();
  const Screen screen = AddPotionScreen(day.level, minigame);

  Object& water = AddModel(minigame, "potion water", Water, {0, kWaterHeight, 0});
  auto& waterRenderer = water.Get<MeshRenderer>();
  waterRenderer.materials.at(0).color = kBrewAtFirst;
  refs.waterRenderer = waterRenderer;
  // A child of the water and a hair above it, so that the two surfaces don't flicker through each
  // other.
  Object& ripple = AddModel(water, "potion ripple", Ripple, {0, 0.005f, 0});
  auto& cauldron = water.Add<Magic_PourCollisionDetection>();
  // Centred 0.05 below the surface but tall enough to reach above it, so whatever falls in is
  // noticed before it sinks out of sight.
  AddBoxCollider(water, {0.8f, 0.5f, 0.8f}, {0, -0.05f, 0}).AsTrigger();
  cauldron.source = water.Add<AudioSource>(sfx::Splash());
  cauldron.pourDropSFX = {sfx::Splash(), sfx::Pop()};
  cauldron.hapticSource = water.Add<HapticSource>(haptic::kLight);

  // 125 degrees about z tips the bottle's mouth below level, over the cauldron.
  refs.potionActionTarget = minigame.AddChild("pouring pose", {0.1f, 1.25f, -0.05f}, {0, 0, 125});
  // The corners are 0.42 from the centre, inside the water's radius of 0.46, so the bottle's
  // origin stays above the brew wherever it is dragged.
  refs.potionBounds = Around({}, 0.3f);
  // Makes one drop for each call, under the parent it is given. Its body is not kinematic, so it
  // falls, and its pour reference gets no painter here, unlike a spoon's; that is left to the
  // caller.
  refs.drop = [](Object& parent) -> Object& {
    Object& drop = parent.AddChild("drop");
    AddModel(drop.AddChild("trail"), "potion drop", Drop);
    drop.tag = std::string(kPourTag);
    AddSphereCollider(drop, 0.035f).AsTrigger();
    drop.Add<Rigidbody>();
    drop.Add<Magic_PotionPourReference>();
    drop.Destroy(3);  // One that misses the cauldron.
    return drop;
  };
  AddPotions(minigame, refs, screen.root, screen.card, rightPotion, tutorial);
  tutorial.potionTutCamera = AddHiddenCamera(minigame, "shelf camera", {0, 1.6f, -2.3f}, {0, 1.05f, 1.3f}, 46, 1);

  // Just above the surface. The spoon's origin is its bowl, so this pose lays the bowl on the brew
  // and leaves the handle out of it.
  refs.spoontActionTarget = minigame.AddChild("stirring pose", {0.05f, kWaterHeight + 0.02f, 0}, {0, 0, -15});
  refs.spoonBounds = Around({}, 0.28f);
  refs.spoon1 = AddSpoon(minigame, "first spoon", {0.62f, 0.78f, -0.55f}, ripple);
  AddRecipeLine(screen.card, *refs.spoon1->Get<Magic_SpoonMovement>().painter, "A good stir", 1);
  // Set on the first spoon only: its stir is row 1 of the recipe and the bowl comes next, in row
  // 2. The second spoon's stir is the last row.
  refs.spoon1->Get<Magic_SpoonMovement>().openBowl = true;
  Object& spoon2 = AddSpoon(minigame, "second spoon", {0.62f, 0.78f, -0.55f}, ripple);
  spoon2.Hide();
  refs.spoon2 = spoon2;
  AddRecipeLine(screen.card, *spoon2.Get<Magic_SpoonMovement>().painter, "One last stir", 3);
  AddBowlAndPestle(minigame, refs, screen.card);
  // refs.bowl is empty until AddBowlAndPestle has run.
  cauldron.manuelPainter = refs.bowl->Get<Magic_Painter>();

  // x 3.5 is beyond the side wall, which stands at 3 in a room 6 wide, so the potions leave the
  // view.
  refs.outMoveTargetReference = minigame.AddChild("potions away", {3.5f, 2, 2});
  refs.finalPotionTarget = minigame.AddChild("brew on show", {0, 1.25f, -0.55f});
  refs.finalPotionVFX = AddHiddenEffect(minigame, effect::SparkleBurst(), {0, 1.3f, -0.55f}, 1.2f);
  for (const auto& [name, hue] : {std::pair{"right brew", Color(0x4F86F2)}, {"wrong brew", Color(0xEE3556)}}) {
    const Color colour = hue;
    // The flask starts with its base 0.3 below the brew's surface, ready to come up out of it to
    // "brew on show".
    Object& brew = AddModel(minigame, std::string("potion ") + name, [colour] { return Flask(colour); },
                            {0, kWaterHeight - 0.3f, 0});
    // The model was named with a "potion " prefix; the object goes back to the plain name.
    brew.name = name;
    brew.Hide();
    (std::string_view(name) == "right brew" ? refs.correctPotion : refs.falsePotion) = brew;
  }
  AddHints(screen.root, tutorial, refs, *tutorial.potionTutCamera);
  AddStepBar(minigame, day.hud, {Emoji{"🧪"}, Emoji{"🥄"}, Emoji{"💀"}}, day.hud.FindChild("day banner"));
  AddVirtualCamera(minigame, "cauldron camera", {0, 3, -2.7f}, {0, 0.6f, 0}, 50);

  // Beside the brewing, not inside it, so the ending can be shown while the brewing is hidden.
  Object& after = room.AddChild("after the potion");
  after.Hide();
  AddEnding(room, after, refs);
  // The names must match those given to AddSpoon. The screen is passed separately because it
  // stands under the level, outside the minigame.
  for (const char* name : {"first spoon", "second spoon"}) {
    auto& stir = minigame.FindChild(name)->Get<Magic_SpoonMovement>();
    stir.manTransformationScene = after;
    stir.miniGame = minigame;
    stir.canvasss = screen.root;
  }
  return {room, minigame, after};
}

}  // namespace vow
