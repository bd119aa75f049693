/*
 * Sets up the wardrobe and the pet corner behind the start screen's Closet and Pets buttons.
 * AddClosets makes the wardrobe's items at once, but leaves the tiles, the sheets and the fitting
 * stage to the Attendant, which has them made on the first press. Both closets share that one
 * stage, and going in or out swaps it and the closet with the start screen's UI through
 * MainCanvasWarningCheck. That component sits on the HUD object, where AddShopBadge looks it up
 * again.
 */
#include "content/screens/closet/ClosetMenus.h"

#include <limits>

#include "content/cast/Cast.h"
#include "content/cast/ChosenPet.h"
#include "content/kit/animals/Pet.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/DoubleTapGuard.h"
#include "content/screens/StartScreen.h"
#include "content/screens/closet/ClosetTile.h"
#include "content/screens/closet/FittingStage.h"
#include "content/screens/menus/MenuLock.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Portrait.h"
#include "game/wardrobe/closet/Closets.h"
#include "game/wardrobe/closet/MainCanvasWarningCheck.h"

namespace vow {
namespace {

// The sheet with the tiles takes the same share of any screen, as the view above it does.
constexpr Place kSheet{.anchor = anchor::kBottom, .stretch = {1, 0.45f}, .pivot = anchor::kBottom};
// The strip kept free above the tiles for the Back button, the tabs and the title.
constexpr float kSheetHead = 135;
constexpr Place kInSheetHead{.anchor = anchor::kTop, .at = {0, -72}, .size = {640, 100}};

// Stock

template <class Item>
Item& Stock(Object& shelf, std::vector<Ref<Item>>& list, ClosetType type, const std::string& name, cast::Cost cost) {
  auto& item = shelf.AddChild(name).Add<Item>();
  // The index is the item's position in its list, and so in the cast list it was stocked from. The
  // portraits look the item up by it, so items must be stocked in cast order.
  item.index = int(list.size());
  item.closetType = type;
  item.isRv = cost.video;
  item.isFree = !cost.video && cost.money == 0;
  // No balance makes the badge promise what money cannot buy.
  item.price = cost.video ? std::numeric_limits<int>::max() : cost.money;
  // Comes after the index, type and price are set, as these tell the item what it is.
  item.LoadButtons();
  list.emplace_back(item);
  return item;
}

ClosetController& StockCloset(Object& root) {
  auto& closet = root.Add<ClosetController>();
  closet.hairPanel = root.AddChild("hair");
  closet.dressPanel = root.AddChild("dresses");
  for (const cast::Hairdo& hairdo : cast::Hairdos()) {
    Stock(*closet.hairPanel, closet.hair, ClosetType::hair, hairdo.name, hairdo.cost).closetController = closet;
  }
  for (const cast::Costume& costume : cast::Costumes()) {
    Stock(*closet.dressPanel, closet.dress, ClosetType::dress, costume.name, costume.cost).closetController = closet;
  }
  return closet;
}

// Portraits

Picture PetPortrait(Object& owner, int index) {
  // Index 0 is the "No pet" item, so pet offers start at 1: index 1 shows offer 0.
  if (index == 0) return Emoji{"🐾"};
  Object& studio = owner.AddChild("Portrait");
  // The model exists just to be photographed, so its studio stays hidden in the closet.
  studio.Hide();
  Object& pet = BuildPet(studio, At(cast::PetOffers(), index - 1).breed).GetObject();
  return Texture(Portrait{.subject = pet, .eye = {-1.2f, 0.8f, 2.4f}, .lookAt = {0, 0.39f, 0.05f}, .fieldOfView = 18});
}

// Screens

template <class Item>
void AddShelf(const Day& day, Object& parent, std::vector<Ref<Item>> items, Picture (*portrait)(Object&, int)) {
  Object& sheet = AddElement(AddScreen(parent, "shelf"), "sheet", kSheet);
  GuardAgainstDoubleTap(sheet);
  // Fills the sheet except for its head: the height shrinks by 135, and moving the centre down by
  // 67.5 takes all of that from the top.
  Grid grid(sheet, "tiles", {.at = {0, -kSheetHead / 2}, .size = {0, -kSheetHead}, .stretch = {1, 1}},
            {.lanes = 4, .cell = {242, 300}, .gap = 18});
  // Puts the free items first and keeps the order within both groups. The list is a copy, so the
  // closet's own list still matches the items' indices, and the portrait below goes by item->index
  // instead of the tile's position.
  std::stable_partition(items.begin(), items.end(), [](const Ref<Item>& item) { return item->isFree; });
  for (const Ref<Item>& item : items) {
    item->earnMoney = day.earningScreen;
    AddClosetTile(grid, *item, portrait(item->GetObject(), item->index));
  }
}

void FurnishCloset(const Day& day, ClosetController& closet, Object& sheet) {
  AddFittingShot(closet.GetObject(), false);
  AddShelf(day, *closet.hairPanel, closet.hair, HairPortrait);
  AddShelf(day, *closet.dressPanel, closet.dress, DressPortrait);
  AddTabs(sheet,
          {{"Dresses", {}, Call(closet, &ClosetController::OpenDressPanel)},
           {"Hair", {}, Call(closet, &ClosetController::OpenHairPanel)}},
          kInSheetHead);
  // Both shelves have just been built, so this picks the one to show first, matching the first
  // tab.
  closet.OpenDressPanel();

  // Both glasses buttons are made at the same spot, one calling Glasses(1) and the other
  // Glasses(0). The closet gets a reference to each so that it can tell them apart.
  const auto addGlasses = [&](const char* name, const Hue& hue, int open) -> Object& {
    return AddRoundButton(sheet, name, Emoji{"👓"}, hue,
                          {.anchor = anchor::kTopRight, .at = {-110, -70}, .size = Vec2(108)},
                          Call(closet, &ClosetController::Glasses, open))
        .GetObject();
  };
  closet.glassesOpen = addGlasses("Glasses on", hue::kGrey, 1);
  closet.glassesClose = addGlasses("Glasses off", hue::kGreen, 0);
}

void FurnishPets(const Day& day, Object& root, Object& sheet) {
  auto& pets = root.Add<Pet_ClosetController>();
  // Must be stocked first: it takes index 0, which PetPortrait counts on.
  Stock(root, pets.hair, ClosetType::hair, "No pet", {});
  for (const cast::PetOffer& offer : cast::PetOffers()) {
    Stock(root, pets.hair, ClosetType::hair, offer.breed.name, offer.cost);
  }
  AddFittingShot(root, true);
  AddShelf(day, root, pets.hair, PetPortrait);
  AddPlate(sheet, "title", "A friend for your walks", kInSheetHead, hue::kTeal);
}

/// Lets the player into a closet and out again, and has it made on the first visit.
class Attendant : public Component {
 public:
  using Furnish = std::function<void(Object& sheet)>;

  explicit Attendant(const Day& day) : day_(day) {}

  void Open(Ref<Object> closet, const Furnish& furnish) {
    // Made before the sheet, because the sheet's Back button is given stage_ to hide. The second
    // closet to be opened finds the stage already there.
    if (!stage_) stage_ = AddFittingStage(day_);
    // The sheet also serves as the mark of a furnished closet, so renaming it would have the
    // closet furnished again on later visits.
    if (!closet->FindChild("sheet")) furnish(AddSheet(*closet));
    Badges().CloseUI();
    stage_->Show();
    closet->Show();
    Mixer().PlayOneShot(sfx::Whoosh());
  }

 private:
  MainCanvasWarningCheck& Badges() const { return GetObject().Get<MainCanvasWarningCheck>(); }

  Object& AddSheet(Object& closet) {
    Object& screen = AddScreen(closet, "screen");
    screen.SetSiblingIndex(0);  // Behind the shelves.
    Object& sheet = AddElement(screen, "sheet", kSheet);
    // Reaches 60 past the sheet at its top and bottom and 12 at its sides. It blocks the pointer
    // so that presses between the tiles don't fall through to what lies behind.
    AddImage(sheet, "paper", style::Card(64, hue::kPink.top), {.at = {0, -60}, .size = {24, 120}, .stretch = {1, 1}})
        .blocksPointer = true;
    AddRoundButton(sheet, "Back", icon::Left(), hue::kRed,
                   {.anchor = anchor::kTopLeft, .at = {110, -70}, .size = Vec2(108)},
                   InOrder({Hiding(closet), Hiding(stage_), Call(Badges(), &MainCanvasWarningCheck::OpenUI)}));
    return sheet;
  }

  // Held by value, since Open runs on a press, after AddClosets has returned.
  Day day_;
  Ref<Object> stage_;
};

}  // namespace

void AddClosets(const Day& day) {
  Object& closetRoot = day.scene.Add("wardrobe");
  Object& petRoot = day.scene.Add("pet corner");
  // Hidden until the Attendant shows them, so a closet's camera shot and shelves don't affect the
  // start screen.
  HideAll({closetRoot, petRoot});
  ClosetController& closet = StockCloset(closetRoot);

  auto& badges = day.hud.Add<MainCanvasWarningCheck>();
  badges.closetController = closet;
  badges.closedObjs = {day.startScreen};
  auto& attendant = day.hud.Add<Attendant>(day);
  const auto opening = [&](Object& root, Attendant::Furnish furnish) {
    return Call(attendant, &Attendant::Open, Ref(root), std::move(furnish));
  };

  // The furnishing callback keeps a copy of day but a reference to closet, which is a component in
  // the scene and must outlive the button.
  Button& button =
      AddMenuButton(day, MenuSlot::Closet, "Closet", Emoji{"👗"}, hue::kPink,
                    opening(closetRoot, [day, &closet](Object& sheet) { FurnishCloset(day, closet, sheet); }));
  button.onClick.Add(Call(badges, &MainCanvasWarningCheck::SaveSkinWarning));
  LockUntilItsDay(button, true);
  badges.skinWarning = AddMenuBadge(button);

  AddMenuButton(day, MenuSlot::Pets, "Pets", Emoji{"🐶"}, hue::kTeal,
                opening(petRoot, [day, &petRoot](Object& sheet) { FurnishPets(day, petRoot, sheet); }));
}

void AddShopBadge(const Day& day, Button& button) {
  auto& badges = day.hud.Get<MainCanvasWarningCheck>();
  badges.shopWarning = AddMenuBadge(button);
  button.onClick.Add(Call(badges, &MainCanvasWarningCheck::SaveShopWarning));
}

}  // namespace vow
