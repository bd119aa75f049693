/*
 * Builds two scenes in which the player names the thief, one with identity cards and a reader, one
 * with print cards and a microscope. Both walk the same suspect list, make one card per suspect,
 * copy the thief flag into it, and then give all the cards one shared collider list. From there
 * the controllers on the cards run the game with the ending, camera and targets wired here. Both
 * scenes are returned hidden, and both need a list that is not empty, because their hints point at
 * the first card.
 */
#include "content/sets/robbery/RobberyStages.h"

#include "content/kit/figure/Portraits.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/IdentityCard.h"
#include "content/sets/craft/CraftFeedback.h"
#include "content/sets/robbery/RobberyShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/minigames/investigation/thief/Thief_FingerprintController.h"
#include "game/minigames/investigation/thief/Thief_ObjectSearch.h"
#include "game/minigames/investigation/thief/Thief_SelectID.h"

// The match: the suspects' cards dropped in a reader, or their prints put under a microscope.
namespace vow {
namespace {

// Sounds for a right or a wrong card alike, since it tests only that the collider's object has a
// Thief_SelectID and never reads isCorrect. Its own object must carry an AudioSource and a
// HapticSource.
class SlotBeep : public Behaviour {
 private:
  void OnTriggerEnter(Collider& other) override {
    if (!other.GetObject().TryGet<Thief_SelectID>()) return;
    GetObject().Get<AudioSource>().Play();
    GetObject().Get<HapticSource>().Play();
  }
};

// Turns a change of scale into a sound. It plays once when the x scale rises past 0.05, and again
// only after a frame at or below that: scales of 0, 0.3, 1, 0, 0.4 on successive frames give two
// plays.
class SoundWhenPunched : public Behaviour {
 private:
  void OnUpdate() override {
    const bool seen = GetObject().LocalScale().x > 0.05f;
    if (seen && !seen_) GetObject().Get<AudioSource>().Play();
    seen_ = seen;
  }

  bool seen_ = false;
};

}  // namespace

// Stores its hint in hints.microscobeTut, the same field AddMicroscope writes, so if both are
// given the same controller the later call wins.
Object& AddSuspectMatch(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints,
                        const std::vector<Suspect>& suspects, Object& ending) {
  Object& match = flat.tableTop.AddChild("the suspects");
  // The first suspect marked as thief supplies the print on the note. With none marked, find_if
  // returns end(), which must not be read, so the note falls back to Whorl::Rings.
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
    // Centres the column on -0.05 whatever the number of cards. Three suspects land at 0.14, -0.05
    // and -0.24, the first on top.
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
  // Waits for a second pass because the collider list is complete only once the last card exists.
  // Each card's list includes its own collider.
  for (const Ref<Thief_SelectID>& card : cards) card->fingerPrints = colliders;
  // The lambda keeps its own copy of the refs, so it can still run after this function has
  // returned.
  StateRule(match, "exactly one thief among the suspects", [cards] {
    return std::ranges::count_if(cards, [](const Ref<Thief_SelectID>& card) { return card->isCorrect; }) == 1;
  });

  Object& drag = AddScreen(screen, "card hint");
  hints.microscobeTut = AddHint(drag, {.move = HintMove::Swipe, .target = cards.front()->GetObject(), .to = slot});
  ShowWith(flat.matchCam, drag);
  match.Hide();
  return match;
}

// Fills the caller's `view` early on, because the cards and the hint further down both read it.
// The desk is a child of the flat's root placed at the table's position, so everything under it is
// laid out relative to the table.
Object& AddMicroscope(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints,
                      const std::vector<Suspect>& suspects, Object& ending, Ref<Object>& view) {
  const Vec3 table = flat.tableTop.LocalPosition();
  Object& desk = flat.root.AddChild("microscope desk", table);
  // The camera hangs from the flat's root and not from the desk, so the table's position has to be
  // added to both points by hand.
  view = AddHiddenCamera(flat.root, "microscope view", table + Vec3(0, 1.0f, -1.2f), table + Vec3(0, 0.13f, 0.02f), 40,
                         1.2f);
  constexpr Vec3 kScope{0.06f, 0, 0.14f};
  AddModel(desk, "microscope", robbery::MicroscopeStand, kScope);
  Object& head =
      AddModel(desk, "microscope head", robbery::MicroscopeHead, kScope + Vec3(0, robbery::kHeadPivot, 0.08f));
  // The place under the lens, beside the cards.
  Object& under = desk.AddChild("under the lens", kScope + Vec3(0, robbery::kStageHeight + 0.004f, 0.02f), {90, 0, 0});

  // Makes a sign that stays in the scene at scale zero. SoundWhenPunched counts that as unseen, so
  // the sound waits until something scales the holder up.
  const auto sign = [&](const char* name, const char* text, const Hue& hue, AudioClip sound) {
    Object& holder = desk.AddChild(name, kScope + Vec3(-0.04f, 0.3f, -0.12f), {30, 0, 0});
    Object& board = AddWorldCanvas(holder, "sign", {460, 150}, 0.2f);
    AddImage(board, "chip", style::Glossy(hue, 150));
    AddTitle(board, text, Filling(Vec2(12)), 70, hue);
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
    // Centres the row on x = 0: three suspects stand at -0.165, 0 and 0.165.
    const float x = 0.165f * (float(i) - float(suspects.size() - 1) / 2);
    Object& card = desk.AddChild(suspect.person.name + "'s print", {x, 0.004f, -0.2f}, {90, 0, 0});
    Object& face = AddWorldCanvas(card, "print card", {420, 300}, 0.155f);
    AddImage(face, "card", style::Card(28, hue::kBlue.bottom));
    Object& photo = AddImage(face, "photo", style::Well(hue::kTeal, 16), AtCentre(-120, 20, Vec2(170))).GetObject();
    AddImage(photo, "suspect", PortraitOf(card, suspect.person, Framing::Face));
    AddLabel(face, suspect.person.name, AtCentre(-120, -110, {170, 60}), 44);
    AddImage(face, "thumbprint", Thumbprint(suspect.thumb), AtCentre(95, 0, {170, 230}));
    // The box is thin along the card's local z, which the card's 90 degree turn about x makes the
    // vertical, so it lies flat with the card.
    AddBoxCollider(card, {0.16f, 0.12f, 0.02f}).AsTrigger();
    auto& slide = card.Add<Thief_FingerprintController>();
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
  // All the cards share the one pair of signs, so a result shows in the same place whichever card
  // was tried.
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
  hints.microscobeTut = AddHint(tap, {.target = cards.front()->GetObject()});
  ShowWith(*view, tap);
  desk.Hide();
  return desk;
}

}  // namespace vow
