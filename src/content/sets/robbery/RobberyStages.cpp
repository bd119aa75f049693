/*
 * Builds the stages of the search: the x-ray lens and its loot, two ways to search the dresser for
 * the print, and two ways to match it to a suspect. Each stage's builder creates its objects,
 * hands the game's controllers the references they need, and leaves its root hidden for the flow
 * to show. What is to be found is marked by a tagged collider that refers to the object it stands
 * for. The small behaviours at the top add aim, sound and buzz around those controllers.
 */
#include "content/sets/robbery/RobberyStages.h"

#include <cmath>

#include "content/ceremony/special/SearchLens.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/IdentityCard.h"
#include "content/props/Keepsakes.h"
#include "content/props/Plants.h"
#include "content/props/Riches.h"
#include "content/props/Science.h"
#include "content/sets/board/BoardShapes.h"
#include "content/sets/craft/CraftFeedback.h"
#include "content/sets/robbery/RobberyShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Raycast.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Portrait.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/investigation/lens/XRayController.h"
#include "game/minigames/investigation/thief/ThiefRadars.h"
#include "game/minigames/investigation/thief/Thief_FingerprintController.h"
#include "game/minigames/investigation/thief/Thief_ObjectSearch.h"
#include "game/minigames/investigation/thief/Thief_SelectID.h"
#include "game/minigames/investigation/thief/Thief_XrayController.h"

namespace vow {
namespace {

constexpr float kLensDepth = 1.15f, kLensWidth = 0.2f, kLensReach = 5;  ///< Metres.
// The scanner's face in canvas units, across and down. It is kLensWidth metres wide, so one unit
// is 0.2 / 300 of a metre.
constexpr Vec2 kLensUnits{300, 340};
constexpr float kLensScreen = 270;  ///< Units across, square.
constexpr Color kXRayInk = 0x7FD8FF, kXRayDark = 0x0E1E44;

/// Keeps the lens looking out from the eye of the main camera, and its second camera looking through it with the same
/// eye, so that what the screen shows lies exactly behind it.
class XRayAim : public Behaviour {
 public:
  Ref<Camera> inside;
  // Half the height, because the angle is worked out from the middle of the screen to its edge.
  float halfHeight = 0;  ///< Of the lens's screen, in metres.

 private:
  void OnUpdate() override {
    const Camera* main = Camera::TryMain();
    // Without a main camera there is no eye to look from, so the lens keeps its last aim.
    if (!main) return;
    Object& lens = GetObject();
    const Vec3 eye = main->GetObject().Position();
    // The lens must stay away from the eye, as a zero vector has no direction to turn to.
    const Vec3 out = lens.Position() - eye;
    // Turning the lens turns its radar too, so the radar feels along the line of sight through the
    // middle of the screen.
    lens.SetRotation(LookRotation(out));
    Object& view = inside->GetObject();
    view.SetPosition(eye);
    view.SetRotation(lens.Rotation());
    // The angle that the screen fills as seen from the eye, worked out again as the lens moves. At
    // its starting place, about 1.156 m away, a half height of 0.09 gives 2 * atan(0.09 / 1.156),
    // or about 8.9 degrees. A wider angle would shrink what is seen inside against the room around
    // it.
    inside->fieldOfView = glm::degrees(2 * std::atan(halfHeight / glm::length(out)));
  }
};

/// The count of finds on the screen, with a chime, a sparkle and a buzz at each one. It only watches the radar.
class FindFeedback : public Behaviour {
 public:
  Ref<ThiefRadar> radar;
  Ref<Text> count;
  int needed = 0;

 private:
  void OnUpdate() override {
    // Acts on a change, not on a count above zero, so one find gives one buzz and the text is not
    // rebuilt each frame.
    if (radar->index == shown_) return;
    shown_ = radar->index;
    count->text = std::to_string(shown_) + " / " + std::to_string(needed);
    GetObject().Get<HapticSource>().Play();
  }

  int shown_ = 0;
};

/// A beep and a buzz as a card goes into the slot, whether it is taken or refused.
class SlotBeep : public Behaviour {
 private:
  void OnTriggerEnter(Collider& other) override {
    // Other colliders that touch the slot are passed over; a card is known by its Thief_SelectID.
    if (!other.GetObject().TryGet<Thief_SelectID>()) return;
    GetObject().Get<AudioSource>().Play();
    GetObject().Get<HapticSource>().Play();
  }
};

struct DresserThing {
  const char* name;
  ShapeRecipe shape;
  float x;    ///< Along the dresser.
  Vec3 size;  ///< For its box.
};

/// What stands on the dresser. The jewel box, the third, keeps the thief's print.
std::vector<DresserThing> DresserThings() {
  return {{"perfume", [] { return props::RoundFlask(0xFF9DBB); }, -0.5f, {0.12f, 0.2f, 0.12f}},
          {"photo frame", robbery::PhotoFrame, -0.17f, {0.18f, 0.24f, 0.08f}},
          {"jewel box", robbery::JewelBox, 0.15f, {0.22f, 0.22f, 0.16f}},
          {"candlestick", props::Candlestick, 0.47f, {0.1f, 0.3f, 0.1f}}};
}
// Counted from zero, so it must move if the list is reordered. The print is placed to fit the
// jewel box's front and would float or sink on another thing.
constexpr std::size_t kPrinted = 2;

/// The thief's thumb, in the dust on the box's front.
Object& AddDustedPrint(Object& box, Whorl thief) {
  Object& dust = AddWorldCanvas(box, "dusted print", Vec2(200), 0.07f);
  // Just in front of the box's gold band. The print is 0.07 across and centred at 0.05, so it
  // stays within the box's height of 0.1.
  dust.SetLocalPosition({0.04f, 0.05f, -0.083f});
  AddImage(dust, "thumbprint", Thumbprint(thief, 0x6A5A7A));
  return dust;
}

/// The print search's ribbon, shown with the dresser's things.
Object& AddPrintQuestion(Object& screen) {
  Object& question = AddScreen(screen, "print question");
  AddRibbon(question, "What did the thief touch? 🔍", AtTop(0, 330), hue::kBlue);
  question.Hide();
  return question;
}

/// Plays its object's sound as it swells from nothing: a sign that punches into view.
class SoundWhenPunched : public Behaviour {
 private:
  void OnUpdate() override {
    // A small threshold in place of zero, so that the sound waits until there is something to see.
    const bool seen = GetObject().LocalScale().x > 0.05f;
    // Plays on the way up through the threshold, once a punch; shrinking back below it arms the
    // next one.
    if (seen && !seen_) GetObject().Get<AudioSource>().Play();
    seen_ = seen;
  }

  bool seen_ = false;
};

}  // namespace

Object& AddXRayLens(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints) {
  const Object& eye = flat.searchCam;
  Object& lens = flat.root.AddChild("x-ray lens");
  // The place is given in the search camera's space, a little low and 1.15 m ahead, then set in
  // the world, since the lens hangs from the flat and not from the camera.
  lens.SetPosition(eye.ToWorld({0.02f, -0.12f, kLensDepth}));
  lens.SetRotation(eye.Rotation());
  AddKinematicBody(lens);

  // The second camera sees nothing but what lies on the x-ray's layer.
  Object& insideEye = flat.root.AddChild("x-ray eye");
  auto& inside = insideEye.Add<Camera>();
  // XRayAim follows the main camera; if this one counted as main, it would be following itself.
  inside.isMain = false;
  inside.layers = LayerBit(kXRayLayer);
  inside.backgroundTop = kXRayDark;
  inside.backgroundBottom = 0x1C3C78;
  auto& aim = lens.Add<XRayAim>();
  aim.inside = inside;
  // The screen is 270 of the face's 300 units, so 0.2 * 270 / 300 / 2 = 0.09 m.
  aim.halfHeight = kLensWidth * kLensScreen / kLensUnits.x / 2;

  Object& face = AddWorldCanvas(lens, "scanner", kLensUnits, kLensWidth);
  // Its screen's middle on the lens's own place, which the second camera and the radar look out through.
  face.SetLocalPosition({0, -(kLensUnits.y / 2 - 15 - kLensScreen / 2) * kLensWidth / kLensUnits.x, 0});
  AddImage(face, "casing", style::Glossy(hue::kBlue, 340, 36));
  // The picture is square like the screen it fills, so the one field of view serves both across
  // and down. It is live because the camera behind it moves with the lens.
  AddImage(face, "view", Picture(Texture(Portrait{.camera = inside, .size = {256, 256}, .live = true})),
           AtTop(0, 15, Vec2(kLensScreen)));
  AddImage(face, "glare", style::Flat(Color(kWhite).WithAlpha(0.15f), 12), AtTop(-70, 30, {100, 30}));
  // The bar starts empty; the radar is given it below as its img.
  Image& fill = AddImage(face, "found", style::Flat(hue::kGold.top, 8), AtBottom(40, 18, {190, 22}));
  fill.fillAmount = 0;
  AddTitle(face, "X-RAY", AtBottom(-95, 8, {90, 40}), 30, hue::kBlue);
  // The grip's origin is 2 cm above the casing's lower edge, so the two overlap and show no gap.
  AddModel(lens, "scanner handle", robbery::ScannerHandle,
           face.LocalPosition() - Vec3(0, kLensWidth * kLensUnits.y / kLensUnits.x / 2 - 0.02f, 0));

  auto& rules = lens.Add<Thief_XrayController>();
  Object& radar = lens.AddChild("x-ray radar");
  // A thin beam: a box is centred on its offset, so half the reach makes it start at the lens and
  // run 5 m ahead.
  AddBoxCollider(radar, {0.05f, 0.05f, kLensReach}, {0, 0, kLensReach / 2}).AsTrigger();
  auto& hum = radar.Add<AudioSource>(sfx::MachineHumLoop());
  // The hum starts with the radar's showing, so it needs no call from the flow.
  hum.loop = hum.playOnShow = true;
  hum.volume = 0.3f;
  auto& finds = radar.Add<Thief_ObjectRadar>();
  finds.img = fill;
  // The chime has a child to itself, apart from the hum's looping and low volume.
  finds.source = radar.AddChild("chime").Add<AudioSource>(sfx::Ding());

  Object& hint = AddScreen(screen, "lens hint");
  // The rules and the tutorial controller share this one hint. It has a screen apart from the
  // question's, so that it can go while the question and the count stay.
  rules.tut = AddHint(hint, {.move = HintMove::Circle, .at = {0, -120}});
  hints.xRayMovementTut = rules.tut;
  Object& ask = AddScreen(screen, "loot question");
  AddRibbon(ask, "Where is the loot? 🔍", AtTop(0, 330), hue::kBlue);
  hints.searchTut = ask;
  Object& tally = AddImage(ask, "finds", style::Chip(hue::kGold), AtTop(0, 470, {200, 90})).GetObject();
  auto& feedback = tally.Add<FindFeedback>();
  // FindFeedback looks for this on its own object.
  tally.Add<HapticSource>(haptic::kMedium);
  feedback.radar = finds;
  feedback.needed = 2;
  // Written out here because the feedback first writes at a find; its 2 must agree with `needed`.
  feedback.count = AddTitle(tally, "0 / 2", Filling(Vec2(6)), 52, hue::kGold);
  ShowWith(lens, ask);
  ShowWith(lens, hint);
  // Hidden last, once everything that follows its showing is tied to it.
  lens.Hide();
  return lens;
}

void AddHiddenLoot(const RobbedFlat& flat, const Loot& inSofa, const Loot& inUrn) {
  Object& insides = flat.root.AddChild("what the x-ray sees");
  // See-through outlines of the sofa and the urn, to find one's way by.
  AddModel(
      insides, "sofa on x-ray", [] { return board::Sofa(Color(kXRayInk).WithAlpha(0.3f)).Glow(0.8f); },
      RobbedFlat::kSofa);
  AddModel(
      insides, "urn on x-ray", [] { return props::FlowerUrn(Color(kXRayInk).WithAlpha(0.3f)).Glow(0.8f); },
      RobbedFlat::kUrn);
  // Pointers spare a copy of the loot in the loop, while the recipe is copied into the lambda,
  // which then does not depend on the caller's loot.
  for (const auto& [loot, place] : {std::pair{&inSofa, RobbedFlat::kInSofa}, {&inUrn, RobbedFlat::kInUrn}}) {
    Object& thing = AddModel(
        insides, "hidden " + loot->name, [shape = loot->shape] { return shape().Glow(0.5f); }, place);
    // The spot is what the radar's beam meets; it hangs from the flat, not from the insides, so it
    // stays off the x-ray layer. With a radius of 0.16, the aim may be some 16 cm off and still
    // find the thing.
    Object& spot = flat.root.AddChild(loot->name + "'s spot", place);
    spot.tag = kRingTag;
    AddSphereCollider(spot, 0.16f);
    spot.Add<Thief_ObjectReference>().referencedObject = thing;
  }
  // Has to come after the loop, as it changes the objects that are there when it runs. Loot added
  // later would show to the main camera.
  PutOnLayer(insides, kXRayLayer);
}

Object& AddPrintSearch(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints, Whorl thief,
                       Ref<Object>& glass) {
  Object& things = flat.dresserTop.AddChild("on the dresser");
  Object& magnifier = flat.dresserTop.AddChild("magnifying glass", {0.32f, 0.28f, -1.0f}, {0, 0, -20});
  // The size is set on the model, so the object that the search moves keeps a scale of one.
  AddModel(magnifier, "magnifying glass", props::MagnifyingGlass).SetLocalScale(1.5f);
  magnifier.Hide();
  // The caller gets the same glass that each thing's search is given below.
  glass = magnifier;

  Object& tap = AddScreen(screen, "look closer");
  AddHint(tap, {.at = {0, 60}});
  tap.Hide();
  hints.printTut = AddPrintQuestion(screen);

  const std::vector<DresserThing> all = DresserThings();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const DresserThing& each = all[i];
    Object& thing = things.AddChild(each.name, {each.x, 0, 0});
    // The glass's two viewpoints come first among its children.
    thing.AddChild("glass on the way", {0, 0.42f, -0.6f});
    // A little over half way up the thing, so the glass meets its middle: 0.22 * 0.55 = 0.121 for
    // the jewel box.
    thing.AddChild("glass up close", {0, each.size.y * 0.55f, -0.26f});
    AddModel(thing, each.name, each.shape);
    // A fifth larger than the thing, for a finger. The boxes still keep apart: the photo frame's
    // ends at x = -0.062 and the jewel box's starts at 0.018. Check this when things are moved or
    // widened.
    AddBoxCollider(thing, each.size * 1.2f, {0, each.size.y / 2, 0}).AsTrigger();
    AddTapFeedback(thing, sfx::Whoosh());
    auto& search = thing.Add<Thief_ObjectSearch>();
    search.magnifiyngGlass = magnifier;
    search.selectTut = tap;
    // True for what has no print, so the jewel box alone is not clear.
    search.isClear = i != kPrinted;
    if (i == kPrinted) AddDustedPrint(thing, thief);
  }
  // Reads hints.printTut at once, so the question has to be made before this.
  WhenShown(things, InOrder({Showing(tap), Showing(*hints.printTut)}));
  things.Hide();
  return things;
}

Object& AddGlassSearch(const RobbedFlat& flat, Object& level, Whorl thief, Ref<Object>& glass) {
  // Builds its own set of things in the same places as AddPrintSearch, so a day uses one or the
  // other; both would stand inside each other.
  Object& things = flat.dresserTop.AddChild("on the dresser");
  const std::vector<DresserThing> all = DresserThings();
  for (std::size_t i = 0; i < all.size(); ++i) {
    Object& thing = AddModel(things, all[i].name, all[i].shape, {all[i].x, 0, 0});
    if (i != kPrinted) continue;
    Object& print = AddDustedPrint(thing, thief);
    // The spot and the print are both children of the box, so the print's local position serves
    // for the spot as it is. The print itself has no collider.
    Object& spot = thing.AddChild("print's spot", print.LocalPosition());
    spot.tag = kRingTag;
    AddSphereCollider(spot, 0.12f);  // About the box's front: the glass is wider than the print.
    spot.Add<Thief_ObjectReference>().referencedObject = print;
  }
  things.Hide();

  // The glass is held by its handle, and its radar looks through the middle of the glass.
  Object& holder = flat.root.AddChild("glass search");
  const SearchLens lens = AddSearchLens(holder, level, flat.printCam, 3.5f);
  auto& radar = lens.radar.Add<ThiefGlassRadar>();
  radar.img = lens.fill;
  radar.source = lens.radar.AddChild("chime").Add<AudioSource>(sfx::Ding());
  // Holds a Ref to the lens, because the local SearchLens is gone when the holder is shown.
  WhenShown(holder, [search = Ref(lens.lens)] { search->SetEnabled(true); });
  // The question comes with the dresser's camera, not with the things or the glass.
  ShowWith(flat.printCam, AddPrintQuestion(level));
  holder.Hide();
  glass = holder;
  return things;
}

Object& AddSuspectMatch(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints,
                        const std::vector<Suspect>& suspects, Object& ending) {
  Object& match = flat.tableTop.AddChild("the suspects");
  // Finds the first suspect marked as the thief. With none, the note falls back to Whorl::Rings so
  // that it can still be drawn, and the rule below is what tells of the mistake.
  const auto thief = std::ranges::find_if(suspects, &Suspect::thief);
  Object& evidence = AddWorldCanvas(match, "the thief's print", {620, 300}, 0.32f);
  evidence.SetLocalPosition({0, 0.36f, -0.002f});
  AddImage(evidence, "note", style::Card(30, hue::kGold.bottom));
  AddTitle(evidence, "On the jewel box:", AtCentre(110, 40, {340, 90}), 40, hue::kGold);
  AddLabel(evidence, "Whose thumb?", AtCentre(110, -50, {340, 80}), 44);
  AddImage(evidence, "thumbprint", Thumbprint(thief == suspects.end() ? Whorl::Rings : thief->thumb),
           AtCentre(-170, 0, {200, 250}));

  // The slot, at the near edge: a card reader.
  Object& slot = match.AddChild(Thief_CardSlot::kName, {0.2f, -0.05f, -0.03f});
  AddModel(slot, "card reader", robbery::CardReader);
  // Deep, through the table: a card follows the finger at its own depth in the view, above the table's plane.
  AddBoxCollider(slot, {0.24f, 0.12f, 0.6f});
  auto& reader = slot.Add<Thief_CardSlot>();
  // In front of the slit and at its height, so a card put here stands before the reader.
  reader.stickCardPos = slot.AddChild("card in the slot", {0, 0.02f, -0.05f});
  slot.Add<AudioSource>(sfx::Beep());
  slot.Add<HapticSource>(haptic::kMedium);
  slot.Add<SlotBeep>();
  Object& label = AddWorldCanvas(slot, "reader label", {300, 80}, 0.2f);
  label.SetLocalPosition({0, -0.035f, -0.001f});
  AddTitle(label, "THE THIEF IS...", Filling(Vec2(4)), 40, hue::kBlue);

  constexpr float kCardWidth = 0.28f, kApart = 0.19f;  // In a column, down the left.
  std::vector<Ref<Thief_SelectID>> cards;
  std::vector<Ref<Collider>> colliders;
  for (size_t i = 0; i < suspects.size(); ++i) {
    const Suspect& suspect = suspects[i];
    // Centres the column on -0.05 for any number of suspects: three of them lie at 0.14, -0.05 and
    // -0.24, the first one furthest from the camera.
    const float y = -0.05f - kApart * (float(i) - float(suspects.size() - 1) / 2);
    Object& card = AddIdentityCard(
        match, {.holder = suspect.person, .age = suspect.age, .thumb = Thumbprint(suspect.thumb)}, kCardWidth);
    card.name = suspect.person.name + "'s card";
    // The table top's -z points up, so this is 6 mm above it.
    card.SetLocalPosition({-0.15f, y, -0.006f});
    AddKinematicBody(card);
    AddTapFeedback(card, sfx::Page());
    auto& pick = card.Add<Thief_SelectID>();
    pick.isCorrect = suspect.thief;
    // The ending and the camera are the same for each card, whether it is the thief's or not.
    pick.timeLine = ending;
    pick.cameras = flat.matchCam;
    cards.emplace_back(pick);
    colliders.emplace_back(card.Get<Collider>());
  }
  // A second pass, since the list of colliders is complete only after the last card is made.
  for (const Ref<Thief_SelectID>& card : cards) card->fingerPrints = colliders;
  // The check keeps its own copy of the cards, so it does not depend on this function's locals.
  StateRule(match, "exactly one thief among the suspects", [cards] {
    return std::ranges::count_if(cards, [](const Ref<Thief_SelectID>& card) { return card->isCorrect; }) == 1;
  });

  Object& drag = AddScreen(screen, "card hint");
  // Needs at least one suspect, as the swipe starts from the first card. AddMicroscope sets the
  // same hint, so whichever is built later has it.
  hints.microscobeTut = AddHint(drag, {.move = HintMove::Swipe, .target = cards.front()->GetObject(), .to = slot});
  ShowWith(flat.matchCam, drag);
  match.Hide();
  return match;
}

Object& AddMicroscope(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints,
                      const std::vector<Suspect>& suspects, Object& ending, Ref<Object>& view) {
  // Takes the table top's place without its turn: here y is up, and what lies flat is turned by
  // itself.
  const Vec3 table = flat.tableTop.LocalPosition();
  Object& desk = flat.root.AddChild("microscope desk", table);
  view = AddHiddenCamera(flat.root, "microscope view", table + Vec3(0, 1.0f, -1.2f), table + Vec3(0, 0.13f, 0.02f), 40,
                         1.2f);
  constexpr Vec3 kScope{0.06f, 0, 0.14f};
  AddModel(desk, "microscope", robbery::MicroscopeStand, kScope);
  // Apart from the stand and hung at the end of its arm, so that it can tilt about its own origin.
  Object& head =
      AddModel(desk, "microscope head", robbery::MicroscopeHead, kScope + Vec3(0, robbery::kHeadPivot, 0.08f));
  // The place under the lens, beside the cards.
  Object& under = desk.AddChild("under the lens", kScope + Vec3(0, robbery::kStageHeight + 0.004f, 0.02f), {90, 0, 0});

  // Makes one sign over the microscope. Both signs stand in the same place, which works because
  // they are at scale zero until punched.
  const auto sign = [&](const char* name, const char* text, const Hue& hue, AudioClip sound) {
    Object& holder = desk.AddChild(name, kScope + Vec3(-0.04f, 0.3f, -0.12f), {30, 0, 0});
    Object& board = AddWorldCanvas(holder, "sign", {460, 150}, 0.2f);
    AddImage(board, "chip", style::Glossy(hue, 150));
    AddTitle(board, text, Filling(Vec2(12)), 70, hue);
    // Shrunk and not hidden, so that SoundWhenPunched goes on updating and can notice the swell.
    holder.SetLocalScale(0);  // Seen only while it punches.
    holder.Add<AudioSource>(std::move(sound));
    holder.Add<SoundWhenPunched>();
    return Ref(holder);
  };

  Object& evidence = AddWorldCanvas(desk, "the thief's print", {400, 460}, 0.16f);
  evidence.SetLocalPosition({-0.17f, 0.08f, 0.16f});
  evidence.SetLocalEuler({-20, 15, 0});
  AddImage(evidence, "note", style::Card(30, hue::kGold.bottom));
  AddTitle(evidence, "On the jewel box", AtTop(0, 20, {360, 70}), 40, hue::kGold);
  const auto thief = std::ranges::find_if(suspects, &Suspect::thief);
  AddImage(evidence, "thumbprint", Thumbprint(thief == suspects.end() ? Whorl::Rings : thief->thumb),
           AtBottom(0, 20, {300, 340}));

  std::vector<Ref<Thief_FingerprintController>> cards;
  std::vector<Ref<Collider>> colliders;
  for (size_t i = 0; i < suspects.size(); ++i) {
    const Suspect& suspect = suspects[i];
    // Centres the row on the desk: three cards lie at -0.165, 0 and 0.165. At 0.155 wide they are
    // 1 cm apart, and their colliders of 0.16 still do not touch, so widen the step along with the
    // card.
    const float x = 0.165f * (float(i) - float(suspects.size() - 1) / 2);
    Object& card = desk.AddChild(suspect.person.name + "'s print", {x, 0.004f, -0.2f}, {90, 0, 0});
    Object& face = AddWorldCanvas(card, "print card", {420, 300}, 0.155f);
    AddImage(face, "card", style::Card(28, hue::kBlue.bottom));
    Object& photo = AddImage(face, "photo", style::Well(hue::kTeal, 16), AtCentre(-120, 20, Vec2(170))).GetObject();
    AddImage(photo, "suspect", PortraitOf(card, suspect.person, Framing::Face));
    AddLabel(face, suspect.person.name, AtCentre(-120, -110, {170, 60}), 44);
    AddImage(face, "thumbprint", Thumbprint(suspect.thumb), AtCentre(95, 0, {170, 230}));
    // The card lies flat, so the 0.02 is its height off the desk.
    AddBoxCollider(card, {0.16f, 0.12f, 0.02f}).AsTrigger();
    auto& slide = card.Add<Thief_FingerprintController>();
    // The cards share one target and one head, as there is a single microscope.
    slide.target = under;
    slide.microscobeHead = head;
    slide.isCorrect = suspect.thief;
    slide.timeLine = ending;
    slide.cameras = view;
    slide.source = card.Add<AudioSource>(sfx::Whoosh());
    AddTapFeedback(card, sfx::Tap());
    cards.emplace_back(slide);
    colliders.emplace_back(card.Get<Collider>());
  }
  const Ref<Object> match = sign("match", "MATCH! 🎉", hue::kGreen, sfx::Right());
  const Ref<Object> noMatch = sign("no match", "No match", hue::kRed, sfx::Wrong());
  // The signs and the full list of colliders exist only now, so they are handed out in a second
  // pass.
  for (const Ref<Thief_FingerprintController>& card : cards) {
    card->fingerPrints = colliders;
    card->matchTXT = match;
    card->notMatchTXT = noMatch;
  }
  StateRule(desk, "exactly one thief among the prints", [cards] {
    return std::ranges::count_if(cards, [](const Ref<Thief_FingerprintController>& card) { return card->isCorrect; }) ==
           1;
  });

  Object& tap = AddScreen(screen, "print card hint");
  // Needs at least one suspect, and takes the place of a hint set by AddSuspectMatch.
  hints.microscobeTut = AddHint(tap, {.target = cards.front()->GetObject()});
  ShowWith(*view, tap);
  desk.Hide();
  return desk;
}

}  // namespace vow
