/*
 * Runs a cat that explains things, either in pages to click through or in a single tip. One real
 * cat is built out of sight, and two live portraits of it, whole and face, supply the pictures.
 * Whatever text appears is also spoken, with a gesture from that same cat. AddPages hands its
 * pages to a CatTutorial that moves through them, while AddTip returns a hidden element for the
 * caller to show.
 */
#include "content/screens/tutorial/CatGuide.h"

#include "content/cast/Pets.h"
#include "content/kit/animals/Pet.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/sound/Voice.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/DoubleTapGuard.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Portrait.h"
#include "game/core/tutorial/Tutorials.h"

namespace vow {
namespace {

constexpr Vec3 kOutOfSight{0, -200, 0};
constexpr Voice kCatVoice{.pitch = 400, .pace = 9, .melody = 1.5f};

// The camera stands 0.15 above the given eye height and looks slightly down: for 0.4 it is at
// 0.55. As the portrait is live, gestures made later can be seen in it.
Texture LivePortrait(Object& cat, float eyeHeight, float fieldOfView, int pixels) {
  return Texture(Portrait{.subject = cat,
                          .eye = {-0.45f, eyeHeight + 0.15f, 2.4f},
                          .lookAt = {0, eyeHeight, 0.1f},
                          .fieldOfView = fieldOfView,
                          .size = {pixels, pixels},
                          .live = true});
}

void AddPageCard(Object& page, const GuidePage& words) {
  constexpr float kSampleBand = 150;
  // Samples make the card 490 high instead of 340. The pivot is at the bottom, so the extra height
  // goes upward and the tail stays where it was.
  const float band = words.samples.empty() ? 0 : kSampleBand;
  Object& pop = AddElement(page, "pop", {.at = {0, 130}, .size = {940, 340 + band}, .pivot = anchor::kBottom});
  pop.Add<PopIn>().from = 0.8f;
  const Picture tail = style::Flat(hue::kPink.top, 10);
  // A square turned by 45 degrees on the card's lower edge, so that its corner points down like a
  // speech bubble's. It is added before the card.
  AddImage(pop, "tail", tail, AtBottom(-60, 4, Vec2(76))).GetObject().SetLocalEuler({0, 0, 45});
  Object& card = AddImage(pop, "card", style::Card(64, hue::kPink.top)).GetObject();
  AddPlate(card, "name", cast::kCoco.name, AtTop(-290, 0, {240, 92}), hue::kPink);
  AddLabel(card, words.text, AtTop(0, 182, {840, 250}), 62);
  for (std::size_t index = 0; index < words.samples.size(); ++index) {
    // Spreads the samples evenly about the middle: one sits at 0, two at -210 and 210. The size is
    // at least 1 inside the loop, so taking 1 from it can't wrap round.
    const float x = 420 * (float(index) - float(words.samples.size() - 1) / 2);
    const GuidePage::Sample& sample = words.samples[index];
    Object& chip = AddImage(card, "sample", style::Chip(sample.hue), AtBottom(x, 110, {390, 112})).GetObject();
    AddTitle(chip, sample.label, Filling({24, 0}), 52, sample.hue);
  }
}

}  // namespace

// Both portraits show the same animal, so a gesture asked for by a page or a tip is seen in
// either.
CatGuide::CatGuide(Object& parent) : parent_(parent) {
  const Pet& cat = BuildPet(parent, cast::kCoco, kOutOfSight);
  cat_ = cat.animator;
  cat_->SetRest("Sit");
  whole_ = LivePortrait(cat.GetObject(), 0.4f, 23, 512);
  face_ = LivePortrait(cat.GetObject(), 0.5f, 17, 256);
}

void CatGuide::SpeakOnShow(Object& object, const std::string& text, const std::string& gesture) const {
  SoundOnShow(object, voice::Say(kCatVoice, text, 2));
  WhenShown(object, Gesturing(cat_, gesture));
}

// The pages are children of the cat, which starts hidden and small, so they appear and grow along
// with it. The given action is attached only to the last page's button, after SkipBTN.
Object& CatGuide::AddPages(const std::vector<GuidePage>& pages, Action then) const {
  Object& screen = AddScreen(*parent_, "cat guide", UiLayer::Level);
  Image& backdrop = AddImage(screen, "backdrop", style::Gradient(Color(0x6A3CB8, 0.55f), 0x4A1C58));
  backdrop.color.a = 0;
  Object& panel = backdrop.GetObject();
  auto& guide = panel.Add<CatTutorial>();
  guide.openTimer = 0.6f;

  Object& cat = AddElement(panel, "cat", AtCentre(0, -60));
  AddImage(cat, "portrait", whole_, AtCentre(-40, -250, Vec2(740)));
  SoundOnShow(cat, sfx::Meow());
  cat.SetLocalScale(0.1f);
  cat.Hide();
  guide.cat = cat;

  for (const GuidePage& words : pages) {
    Object& page = AddElement(cat, "page", {});
    GuardAgainstDoubleTap(page);
    AddPageCard(page, words);
    SpeakOnShow(page, words.text, words.gesture);
    // Compares addresses, not words, so two pages with equal text are still told apart. It works
    // only while the loop variable is a reference into the list.
    const bool last = &words == &pages.back();
    Button& next = AddButton(page, {.label = last ? "Let's go!" : "Next", .throbs = true},
                             AtCentre(0, -710, {480, 170}), Call(guide, &CatTutorial::SkipBTN));
    if (last) next.onClick.Add(then);
    // The list is empty only for the first page, so that one alone starts active. This must come
    // before the page is added to it.
    page.SetActive(guide.texts.empty());
    guide.texts.emplace_back(page);
  }
  return screen;
}

Object& CatGuide::AddTip(Object& screen, std::string text) const {
  Object& tip = AddElement(screen, "tip", AtTop(0, kHudHeight + 150, {1000, 220}));
  KeepBubblesOff(tip);
  // Uses the text before it is moved into the label below; the other way round, the cat might have
  // nothing to say.
  SpeakOnShow(tip, text, "Talk");
  Object& card = AddImage(tip, "card", style::Card(64, hue::kGold.top)).GetObject();
  card.Add<PopIn>();
  AddImage(card, "portrait", face_, {.anchor = anchor::kBottomLeft, .at = {150, 140}, .size = Vec2(264)});
  AddLabel(card, std::move(text), AtCentre(125, 0, {690, 190}), 56);
  tip.Hide();
  return tip;
}

}  // namespace vow
