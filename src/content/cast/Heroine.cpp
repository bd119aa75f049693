/*
 * Hangs every hairdo and costume of the closet on one figure, and lets an appearance component on
 * her root pick among them by index. The builders fill that component's lists first and call Load
 * last, since the callbacks added to `loaded` read those lists. DressedHeroine takes the same
 * choice from the save as a plain description, with no objects built.
 */
#include "content/cast/Heroine.h"

#include "content/cast/Cast.h"
#include "content/cast/SkinLayers.h"
#include "content/cast/Wardrobe.h"
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Music.h"
#include "content/props/Instruments.h"
#include "engine/audio/AudioSource.h"
#include "game/core/intro/Names.h"
#include "game/core/shell/ShellSounds.h"
#include "game/wardrobe/closet/Appearances.h"
#include "game/wardrobe/closet/ClosetKeys.h"

namespace vow {
namespace {

/// An outfit is the whole body, so this stands in when the save names no dress of the closet.
constexpr Outfit kSlip{Garment::Sundress, kWhite, kWhite, kWhite};

// Takes a signed index, so -1 is caught as well as one past the end: of 19 costumes, 18 gives the
// last and 19 gives null. The pointer goes into the list itself, so the list must outlive it, as
// the closet's static ones do.
template <class Item>
const Item* TryAt(const std::vector<Item>& items, int index) {
  return index >= 0 && index < int(items.size()) ? &items[index] : nullptr;
}

Outfit OutfitAt(int index) {
  const cast::Costume* costume = TryAt(cast::Costumes(), index);
  return costume ? costume->outfit : kSlip;
}

// The first pass finds `appearance.hair` empty and hangs the hair she was built with, so the first
// hairdo must be cast::Heroine()'s own. `figure.hair` becomes the stand only after the loop,
// because that first pass still reads the old one.
template <class Appearance>
void HangHair(Figure& figure, Appearance& appearance) {
  Object& stand = figure.head->AddChild("Hair");
  for (const cast::Hairdo& hairdo : cast::Hairdos()) {
    Object& hair = appearance.hair.empty() ? *figure.hair : AddHair(figure, hairdo.hair);
    hair.SetParent(&stand);
    appearance.hair.emplace_back(hair);
  }
  figure.hair = stand;
}

// Works as HangHair does, with the first costume being the outfit she was built in. Extras worn on
// the head hang from the head, apart from the dress, so they move with it.
template <class Appearance>
void HangDresses(Figure& figure, Appearance& appearance) {
  Object& rail = figure.body->GetObject().AddChild("Dresses");
  Objects headwear;
  for (const cast::Costume& costume : cast::Costumes()) {
    Object& dress = appearance.dress.empty() ? *figure.outfit : AddOutfit(figure, costume.outfit);
    dress.SetParent(&rail);
    appearance.dress.emplace_back(dress);
    // Made even for a costume with no extras, so that `headwear` and `appearance.dress` share
    // their indices.
    Object& onHead = *headwear.emplace_back(figure.head->AddChild("Headwear"));
    for (const Accessory& extra : costume.extras) {
      Object& worn = AddAccessory(figure, extra);
      worn.SetParent(worn.IsUnder(*figure.head) ? &onHead : &dress);
      if (extra.item == Item::Cape || extra.item == Item::HighCollar || extra.item == Item::Wings)
        GiveWayToSkinPieces(figure, worn);
    }
  }
  figure.outfit = rail;
  appearance.superheroCostume = appearance.dress[cast::kSuperheroCostume];

  // The slip stays out of `appearance.dress`, so the callback must switch it itself: it shows just
  // when the index names no dress. `headwear` is a local and is captured by copy.
  Object& slip = AddOutfit(figure, kSlip);
  slip.SetParent(&rail);
  appearance.loaded.Add([&appearance, &slip, headwear] {
    const int index = appearance.dressIndex;
    ShowOnly(headwear, index);
    slip.SetActive(!TryAt(appearance.dress, index));
    appearance.GetObject().template Get<Poser>().Wear(OutfitAt(index).garment);
  });
}

/// There is one of each in a scene, however many heroines it has.
AudioSource& TuneBeside(AudioSource& music, const char* name, AudioClip clip) {
  if (Object* existing = music.GetObject().FindChild(name)) return existing->Get<AudioSource>();
  auto& tune = music.GetObject().AddChild(name).Add<AudioSource>(std::move(clip));
  tune.loop = true;
  return tune;
}

}  // namespace

// The glasses are the first accessory in cast::Heroine(), so that list must not be empty or
// reordered. AddSkinLayers has to come before Load, as FitHairPieces looks up the
// CharacterCustomize it puts on the root.
Figure BuildHeroine(Object& parent, Vec3 position, float yaw) {
  Figure figure = BuildFigure(parent, cast::Heroine(), position, yaw);
  auto& appearance = figure.root->Add<MainCharacterAppearance>();
  appearance.playerAnim = figure.animator;
  appearance.glasses = figure.accessories.front();
  HangHair(figure, appearance);
  HangDresses(figure, appearance);
  appearance.arpCostume = appearance.dress[cast::kHarpCostume];
  appearance.guitarCostume = appearance.dress[cast::kGuitarCostume];
  AddSkinLayers(figure);
  appearance.loaded.Add([&appearance] {
    const cast::Hairdo* hairdo = TryAt(cast::Hairdos(), appearance.hairIndex);
    FitHairPieces(appearance.GetObject(), hairdo ? hairdo->hair.style : HairStyle::Bald);
  });
  appearance.Load();
  figure.person = DressedHeroine();
  return figure;
}

Figure BuildDateHeroine(Object& parent, Vec3 position, float yaw) {
  Figure figure = BuildFigure(parent, cast::Heroine(), position, yaw);
  auto& appearance = figure.root->Add<Date_MainCharacterAppearance>();
  appearance.glasses = figure.accessories.front();
  HangHair(figure, appearance);
  HangDresses(figure, appearance);
  appearance.Load();
  figure.person.name = SavedPlayerName();
  return figure;
}

// Needs a figure from BuildHeroine, whose root has the MainCharacterAppearance fetched here.
void LetHerPlay(const Figure& heroine, AudioSource& music) {
  auto& appearance = heroine.root->Get<MainCharacterAppearance>();
  appearance.musician = true;
  appearance.defAnim = heroine.animator->Overrides();
  appearance.harpAnim = Recast({{"Idle", "Harp"}});
  appearance.guitarAnim = Recast({{"Idle", "Guitar"}});

  appearance.arpProp = AddModel(heroine.body->GetObject(), "harp", props::Harp, {-0.14f, 0, 0.42f}, {0, 32, 0});
  appearance.arpProp->SetLocalScale(0.86f);
  Object& chest = heroine.At(Joint::Chest);
  // The guitar hangs from the chest joint but is placed in the body's space, so the joint's rest
  // position is taken off.
  const Vec3 onStrap = Vec3(0.03f, 0.68f, 0.15f) - heroine.body->rig.Rest(Joint::Chest);
  appearance.guitarProp = AddModel(chest, "guitar", props::Guitar, onStrap, {0, 180, -66});
  HideAll({appearance.arpProp, appearance.guitarProp});

  auto& songs = heroine.root->Add<PlayCostumeSongs>();
  songs.arp = TuneBeside(music, "harp tune", music::Harp());
  songs.guitar = TuneBeside(music, "guitar tune", music::Guitar());
  heroine.animator->On("ArpSound1", Call(songs, &PlayCostumeSongs::ArpSound1));
  heroine.animator->On("GuitarSound1", Call(songs, &PlayCostumeSongs::GuitarSound1));
}

Person DressedHeroine() {
  Person person = cast::Heroine();
  person.name = SavedPlayerName();
  const cast::Hairdo* hairdo = TryAt(cast::Hairdos(), kHeroineCloset.ChosenIndex(ClosetType::hair));
  person.hair = hairdo ? hairdo->hair : Hair{HairStyle::Bald};
  const int dress = kHeroineCloset.ChosenIndex(ClosetType::dress);
  person.outfit = OutfitAt(dress);
  bool glasses = true;
  ReadSwitch(kGlassesKey, glasses, true);
  // Clears her own accessories before the costume's extras go in; the other way round, the extras
  // would be lost too.
  if (!glasses || dress == cast::kSuperheroCostume) person.accessories.clear();
  if (const cast::Costume* costume = TryAt(cast::Costumes(), dress)) {
    person.accessories.insert(person.accessories.end(), costume->extras.begin(), costume->extras.end());
  }
  return person;
}

}  // namespace vow
