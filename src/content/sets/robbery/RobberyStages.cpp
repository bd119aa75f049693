#include "content/sets/robbery/RobberyStages.h"

#include <cmath>

#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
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
#include "game/minigames/investigation/thief/ThiefRadars.h"
#include "game/minigames/investigation/thief/Thief_ObjectSearch.h"
#include "game/minigames/investigation/thief/Thief_SelectID.h"
#include "game/minigames/investigation/thief/Thief_XrayController.h"

namespace vow {
namespace {

constexpr float kLensDepth = 1.15f, kLensWidth = 0.2f, kLensReach = 5;  ///< Metres.
constexpr Vec2 kLensUnits{300, 340};
constexpr float kLensScreen = 270;  ///< Units across, square.
constexpr Color kXRayInk = 0x7FD8FF, kXRayDark = 0x0E1E44;

/// Keeps the lens looking out from the eye of the main camera, and its second camera looking through it with the same
/// eye, so that what the screen shows lies exactly behind it.
class XRayAim : public Behaviour {
 public:
  Ref<Camera> inside;
  float halfHeight = 0;  ///< Of the lens's screen, in metres.

 private:
  void OnUpdate() override {
    const Camera* main = Camera::TryMain();
    if (!main) return;
    Object& lens = GetObject();
    const Vec3 eye = main->GetObject().Position();
    const Vec3 out = lens.Position() - eye;
    lens.SetRotation(LookRotation(out));
    Object& view = inside->GetObject();
    view.SetPosition(eye);
    view.SetRotation(lens.Rotation());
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
    if (!other.GetObject().TryGet<Thief_SelectID>()) return;
    GetObject().Get<AudioSource>().Play();
    GetObject().Get<HapticSource>().Play();
  }
};

/// A thing on the dresser, with the glass's two viewpoints first among its children.
Thief_ObjectSearch& AddSearchable(Object& top, const std::string& name, ShapeRecipe shape, float x, Vec3 size,
                                  Object& glass, Object& tap) {
  Object& thing = top.AddChild(name, {x, 0, 0});
  thing.AddChild("glass on the way", {0, 0.42f, -0.6f});
  thing.AddChild("glass up close", {0, size.y * 0.55f, -0.26f});
  AddModel(thing, name, std::move(shape));
  AddBoxCollider(thing, size * 1.2f, {0, size.y / 2, 0}).AsTrigger();
  AddTapFeedback(thing, sfx::Whoosh());
  auto& search = thing.Add<Thief_ObjectSearch>();
  search.magnifiyngGlass = glass;
  search.selectTut = tap;
  return search;
}

}  // namespace

Object& AddXRayLens(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints) {
  const Object& eye = flat.searchCam;
  Object& lens = flat.root.AddChild("x-ray lens");
  lens.SetPosition(eye.ToWorld({0.02f, -0.12f, kLensDepth}));
  lens.SetRotation(eye.Rotation());
  AddKinematicBody(lens);

  // The second camera sees nothing but what lies on the x-ray's layer.
  Object& insideEye = flat.root.AddChild("x-ray eye");
  auto& inside = insideEye.Add<Camera>();
  inside.isMain = false;
  inside.layers = LayerBit(kXRayLayer);
  inside.backgroundTop = kXRayDark;
  inside.backgroundBottom = 0x1C3C78;
  auto& aim = lens.Add<XRayAim>();
  aim.inside = inside;
  aim.halfHeight = kLensWidth * kLensScreen / kLensUnits.x / 2;

  Object& face = AddWorldCanvas(lens, "scanner", kLensUnits, kLensWidth);
  // Its screen's middle on the lens's own place, which the second camera and the radar look out through.
  face.SetLocalPosition({0, -(kLensUnits.y / 2 - 15 - kLensScreen / 2) * kLensWidth / kLensUnits.x, 0});
  AddImage(face, "casing", style::Glossy(hue::kBlue, 340, 36));
  AddImage(face, "view", Picture(Texture(Portrait{.camera = inside, .size = {256, 256}, .live = true})),
           AtTop(0, 15, Vec2(kLensScreen)));
  AddImage(face, "glare", style::Flat(Color(kWhite).WithAlpha(0.15f), 12), AtTop(-70, 30, {100, 30}));
  Image& fill = AddImage(face, "found", style::Flat(hue::kGold.top, 8), AtBottom(40, 18, {190, 22}));
  fill.fillAmount = 0;
  AddTitle(face, "X-RAY", AtBottom(-95, 8, {90, 40}), 30, hue::kBlue);
  AddModel(lens, "scanner handle", robbery::ScannerHandle,
           face.LocalPosition() - Vec3(0, kLensWidth * kLensUnits.y / kLensUnits.x / 2 - 0.02f, 0));

  auto& rules = lens.Add<Thief_XrayController>();
  Object& radar = lens.AddChild("x-ray radar");
  AddBoxCollider(radar, {0.05f, 0.05f, kLensReach}, {0, 0, kLensReach / 2}).AsTrigger();
  auto& hum = radar.Add<AudioSource>(sfx::MachineHumLoop());
  hum.loop = hum.playOnShow = true;
  hum.volume = 0.3f;
  auto& finds = radar.Add<Thief_ObjectRadar>();
  finds.img = fill;
  finds.source = radar.AddChild("chime").Add<AudioSource>(sfx::Ding());

  Object& hint = AddScreen(screen, "lens hint");
  rules.tut = AddHint(hint, {.move = HintMove::Circle, .at = {0, -120}});
  hints.xRayMovementTut = rules.tut;
  Object& ask = AddScreen(screen, "loot question");
  AddRibbon(ask, "Where is the loot? 🔍", AtTop(0, 330), hue::kBlue);
  hints.searchTut = ask;
  Object& tally = AddImage(ask, "finds", style::Chip(hue::kGold), AtTop(0, 470, {200, 90})).GetObject();
  auto& feedback = tally.Add<FindFeedback>();
  tally.Add<HapticSource>(haptic::kMedium);
  feedback.radar = finds;
  feedback.needed = 2;
  feedback.count = AddTitle(tally, "0 / 2", Filling(Vec2(6)), 52, hue::kGold);
  ShowWith(lens, ask);
  ShowWith(lens, hint);
  lens.Hide();
  return lens;
}

void AddHiddenLoot(const RobbedFlat& flat) {
  Object& insides = flat.root.AddChild("what the x-ray sees");
  // Glowing outlines of the sofa and the urn, to find one's way by.
  AddModel(
      insides, "sofa on x-ray", [] { return board::Sofa(Color(kXRayInk).WithAlpha(0.3f)).Glow(0.8f); },
      RobbedFlat::kSofa);
  AddModel(
      insides, "urn on x-ray", [] { return props::FlowerUrn(Color(kXRayInk).WithAlpha(0.3f)).Glow(0.8f); },
      RobbedFlat::kUrn);
  const std::pair<const char*, ShapeRecipe> loot[] = {
      {"necklace", [] { return robbery::Necklace(0xFFF4E4).Glow(0.5f); }},
      {"ring", [] { return props::Ring(0xFF5F9A).Scale(1.6f).Glow(0.5f); }},
  };
  const Vec3 places[] = {RobbedFlat::kInSofa, RobbedFlat::kInUrn};
  for (int i = 0; i < 2; ++i) {
    const std::string name = loot[i].first;
    Object& thing = AddModel(insides, "hidden " + name, loot[i].second, places[i]);
    Object& spot = flat.root.AddChild(name + "'s spot", places[i]);
    spot.tag = kRingTag;
    AddSphereCollider(spot, 0.16f);
    spot.Add<Thief_ObjectReference>().referencedObject = thing;
  }
  PutOnLayer(insides, kXRayLayer);
}

Object& AddPrintSearch(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints, Whorl thief,
                       Ref<Object>& glass) {
  Object& things = flat.dresserTop.AddChild("on the dresser");
  Object& magnifier = flat.dresserTop.AddChild("magnifying glass", {0.32f, 0.28f, -1.0f}, {0, 0, -20});
  AddModel(magnifier, "magnifying glass", props::MagnifyingGlass).SetLocalScale(1.5f);
  magnifier.Hide();
  glass = magnifier;

  Object& tap = AddScreen(screen, "look closer");
  AddHint(tap, {.at = {0, 60}});
  tap.Hide();
  hints.printTut = AddScreen(screen, "print question");
  AddRibbon(*hints.printTut, "What did the thief touch? 🔍", AtTop(0, 330), hue::kBlue);
  hints.printTut->Hide();

  AddSearchable(
      things, "perfume", [] { return props::RoundFlask(0xFF9DBB); }, -0.5f, {0.12f, 0.2f, 0.12f}, magnifier, tap);
  AddSearchable(things, "photo frame", robbery::PhotoFrame, -0.17f, {0.18f, 0.24f, 0.08f}, magnifier, tap);
  Thief_ObjectSearch& box =
      AddSearchable(things, "jewel box", robbery::JewelBox, 0.15f, {0.22f, 0.22f, 0.16f}, magnifier, tap);
  box.isClear = false;
  AddSearchable(things, "candlestick", props::Candlestick, 0.47f, {0.1f, 0.3f, 0.1f}, magnifier, tap);
  // The thief's thumb, in the dust on the box's front.
  Object& dust = AddWorldCanvas(box.GetObject(), "dusted print", Vec2(200), 0.07f);
  dust.SetLocalPosition({0.04f, 0.05f, -0.083f});
  AddImage(dust, "thumbprint", Thumbprint(thief, 0x6A5A7A));

  WhenShown(things, InOrder({Showing(tap), Showing(*hints.printTut)}));
  things.Hide();
  return things;
}

Object& AddSuspectMatch(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints,
                        const std::vector<Suspect>& suspects, Object& ending) {
  Object& match = flat.tableTop.AddChild("the suspects");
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
    const float y = -0.05f - kApart * (float(i) - float(suspects.size() - 1) / 2);
    Object& card = AddIdentityCard(
        match, {.holder = suspect.person, .age = suspect.age, .thumb = Thumbprint(suspect.thumb)}, kCardWidth);
    card.name = suspect.person.name + "'s card";
    card.SetLocalPosition({-0.15f, y, -0.006f});
    AddKinematicBody(card);
    AddTapFeedback(card, sfx::Page());
    auto& pick = card.Add<Thief_SelectID>();
    pick.isCorrect = suspect.thief;
    pick.timeLine = ending;
    pick.cameras = flat.matchCam;
    cards.emplace_back(pick);
    colliders.emplace_back(card.Get<Collider>());
  }
  for (const Ref<Thief_SelectID>& card : cards) card->fingerPrints = colliders;
  StateRule(match, "exactly one thief among the suspects", [cards] {
    return std::ranges::count_if(cards, [](const Ref<Thief_SelectID>& card) { return card->isCorrect; }) == 1;
  });

  Object& drag = AddScreen(screen, "card hint");
  hints.microscobeTut = AddHint(drag, {.move = HintMove::Swipe, .target = cards.front()->GetObject(), .to = slot});
  ShowWith(flat.matchCam, drag);
  match.Hide();
  return match;
}

}  // namespace vow
