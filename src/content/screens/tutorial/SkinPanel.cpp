/*
 * Builds the tutorial panel on which the heroine tries on free looks. AddSkinPanel makes the
 * hidden root, its screen, banner and button, and hands them to a TutorialLevelClothPart, whose
 * SkinChangeDone runs when the button is tapped. AddLooks turns kOffers into tiles on the tray and
 * registers the same offers, in the same order, with a FreeLooks on that tray. A tile passes only
 * its index to FreeLooks, so tiles and registered looks must stay in step.
 */
#include "content/screens/tutorial/SkinPanel.h"

#include "content/cast/Cast.h"
#include "content/cast/Wardrobe.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/core/tutorial/Tutorials.h"
#include "game/wardrobe/closet/FreeLooks.h"

namespace vow {
namespace {

struct Offer {
  const char* name;
  int hair, dress;  ///< Closet items that cost nothing.
  Hue hue;
  const char* gesture;  ///< How she likes it.
};

constexpr std::array kOffers{Offer{"Classic", 0, 0, hue::kPurple, "Bow"}, Offer{"Smart", 14, 14, hue::kTeal, "Wave"},
                             Offer{"Cosy", 16, 16, hue::kPink, "Love"}, Offer{"Sunny", 15, 17, hue::kGold, "Happy"}};

// Changes only the hair and outfit of a copy of the heroine, so the picture shows the offer on her
// own face.
Texture PortraitIn(Object& owner, const Offer& offer) {
  Person person = cast::Heroine();
  person.hair = At(cast::Hairdos(), offer.hair).hair;
  person.outfit = At(cast::Costumes(), offer.dress).outfit;
  return PortraitOf(owner, person);
}

void AddLooks(Object& tray, Object& studio, const Figure& heroine) {
  auto& looks = tray.Add<FreeLooks>();
  looks.heroine = heroine.root->Get<MainCharacterAppearance>();
  ParticleSystem& sparkles = AddEffect(*heroine.root, effect::SparkleBurst().OnRequest(), {0, 1, 0.4f});
  auto& chime = tray.Add<AudioSource>(sfx::Sparkle());
  for (const Offer& offer : kOffers) {
    // Read before this offer's entry is pushed below, so it is the place which that entry will
    // take.
    const int index = int(looks.looks.size());
    // The centres fall at x = -369, -123, 123 and 369, which leaves gaps of 24 between tiles 222
    // wide. The 1.5 centres a row of four; another number of offers needs another value.
    const Tile tile =
        AddTile(tray, offer.name, {PortraitIn(studio, offer), offer.name, offer.hue},
                AtCentre(246 * (float(index) - 1.5f), 0, {222, 280}), Call(looks, &FreeLooks::Wear, index));
    tile.button->onClick.Add(InOrder({Call(sparkles, &ParticleSystem::Play), Call(chime, &AudioSource::Play),
                                      Gesturing(heroine.animator, offer.gesture)}));
    looks.looks.push_back({offer.hair, offer.dress, tile.selected});
  }
}

}  // namespace

TutorialLevelClothPart& AddSkinPanel(Object& parent, const Figure& heroine) {
  Object& root = parent.AddChild("dressing");
  Object& screen = AddScreen(root, "skin panel");
  Object& tray = AddImage(screen, "looks", style::Card(56, hue::kPink.top), AtBottom(0, 450, {1036, 350})).GetObject();
  tray.Add<PopIn>().sound = sfx::Pop();
  AddLooks(tray, root, heroine);

  auto& part = root.Add<TutorialLevelClothPart>();
  part.skinPanel = screen;
  part.tutorialText = AddBanner(screen, "Pick her look!", hue::kPink);
  part.continueButton = AddButton(screen, {.label = "Ready!", .icon = icon::Tick(), .throbs = true},
                                  AtBottom(0, 160, {520, 170}), Call(part, &TutorialLevelClothPart::SkinChangeDone))
                            .GetObject();
  // The screen, banner and button are hidden in their own right, so showing the root alone does
  // not reveal them.
  HideAll({root, part.skinPanel, part.tutorialText, part.continueButton});
  return part;
}

}  // namespace vow
