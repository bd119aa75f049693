/*
 * Adds the store in which the hall's walls, lectern and chairs are upgraded. The start screen gets
 * only a locked button and a hidden root; the showroom, its cameras and the sheet are built when
 * that root first starts. Each department is a page with its own ShopStoreController, whose level
 * LevelMarks watches to redraw stars and note. On the tutorial day a card replaces the play
 * button, and taking the free upgrade ends that and opens the paid offers in all departments.
 */
#include "content/screens/shops/UpgradeScreen.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/DoubleTapGuard.h"
#include "content/screens/StartScreen.h"
#include "content/screens/closet/ClosetMenus.h"
#include "content/screens/menus/MenuLock.h"
#include "content/screens/shops/ShopSheet.h"
#include "content/sets/hall/HallSet.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "game/wardrobe/shops/UpgradeStore.h"

namespace vow {
namespace {

using Category = ShopStoreController::SaveCategories;

constexpr int kTutorialDay = 12;
/// Not every day plays in the hall, so the store has one of its own, beyond the sight of the day's camera.
constexpr Vec3 kShowroom{0, -300, 0};
// The buy, video, full and free offers all share this place, so no more than one should be visible
// on a page.
constexpr Place kOfferPlace = {.anchor = anchor::kBottom, .at = {250, 170}, .size = {440, 170}};

// The pointers to members let a constant table say which looks and which camera shot to take from
// a hall that is built later.
struct Department {
  const char* label;
  Category category;
  HallLooks HallSet::*looks;
  HallShot HallShots::*shot;
  // Indexed by level from 0, so there is one note more than there are upgrades.
  std::array<const char*, ShopStoreController::kTopLevel + 1> notes;  ///< At each level.
};

constexpr std::array<Department, 3> kDepartments{{
    {"Walls",
     Category::walls,
     &HallSet::walls,
     &HallShots::wallShop,
     {"Next: bunting", "Next: lamps and roses", "Next: chandeliers", "Simply dazzling!"}},
    {"Lectern",
     Category::lecterns,
     &HallSet::lecterns,
     &HallShots::lecternShop,
     {"Next: silk drapes", "Next: candles", "Next: gold and gems", "Fit for a queen!"}},
    {"Chairs",
     Category::chairs,
     &HallSet::chairs,
     &HallShots::chairShop,
     {"Next: rugs and bows", "Next: aisle posies", "Next: golden hearts", "Best seats in town!"}},
}};

/// Keeps a panel's stars and note in step with its level, and celebrates a rise.
class LevelMarks : public Component {
 public:
  Ref<ShopStoreController> store;
  const Department* department = nullptr;
  std::vector<Ref<Image>> stars;
  Ref<Text> note;
  Ref<ParticleSystem> confetti;

 private:
  // Compares levels each frame instead of waiting for a call. The first pass only draws, since
  // shown_ starts at -1; later changes also set off the confetti.
  void OnLateUpdate() override {
    if (store->index == shown_) return;
    if (shown_ >= 0) confetti->Play();
    shown_ = store->index;
    note->text = At(department->notes, shown_);
    for (int star = 0; star < std::ssize(stars); ++star) {
      // Level 0 already lights the first star, and level 2 lights three.
      const Hue& hue = star <= shown_ ? hue::kGold : hue::kGrey;
      stars[star]->picture = style::Outlined({{.source = icon::Star(), .color = hue.top}}, hue.lip);
    }
  }

  int shown_ = -1;
};

// Puts the offers on the store's page and gives the store a reference to each. The store must
// already be on that page.
void AddOffers(ShopStoreController& store, const Action& tutorialDone) {
  Object& page = store.GetObject();
  // A parent for the two paid offers, so that they can be held back together while the free one is
  // on offer. The "Full" plate is outside it.
  Object& paid = AddElement(page, "paid");
  GuardAgainstDoubleTap(paid);
  store.buyBTN = AddButton(paid, {"0000", hue::kGreen, Emoji{"🪙"}, "Buy"}, kOfferPlace,
                           Call(store, &ShopStoreController::BuyBTN))
                     .GetObject();
  // The "0000" is only a first text; the store gets this reference to the price. The buy button
  // has to exist before its text can be looked up.
  store.priceTXT = TextOf(*store.buyBTN);
  store.rvBTN =
      AddButton(paid, {"Upgrade", hue::kBlue, icon::Video()}, kOfferPlace, Call(store, &ShopStoreController::RV))
          .GetObject();
  store.fullBTN = AddElement(page, "Full", kOfferPlace);
  AddPlate(*store.fullBTN, "plate", "Full!", Filling({30, 20}), hue::kGold);
  HideAll({store.rvBTN, store.fullBTN});

  // The click first takes the free upgrade and then runs tutorialDone, which clears the free
  // buttons away.
  Button& free = AddButton(page, {.label = "Free", .hue = hue::kPink, .icon = Emoji{"🎁"}, .throbs = true}, kOfferPlace,
                           InOrder({Call(store, &ShopStoreController::Free), tutorialDone}));
  store.freeBTN = free.GetObject();
  AddHint(*store.freeBTN, {.at = {150, -20}});
  // Before the tutorial has been played the paid offers stay hidden, until freeTaken in BuildStore
  // shows them.
  paid.SetActive(IsUpgradeTutorialPlayed());
}

void AddDepartment(Object& page, const Department& department, const HallSet& hall, ParticleSystem& confetti) {
  page.Add<AudioSource>(sfx::Purchase());
  auto& store = page.Add<ShopStoreController>();
  store.saveCategories = department.category;
  store.levels = (hall.*department.looks).trims;

  Object& well = AddImage(page, "level", style::Well(hue::kGold), AtBottom(-250, 170, {496, 280})).GetObject();
  store.levelTXT = AddTitle(well, "", AtTop(0, 56, {440, 80}), 64, hue::kGold);
  auto& marks = page.Add<LevelMarks>();
  marks.store = store;
  // A pointer into kDepartments, which lasts as long as the program. Passing a temporary
  // Department here would leave it dangling.
  marks.department = &department;
  marks.note = AddLabel(well, "", AtBottom(0, 46, {460, 60}), 42);
  marks.confetti = confetti;
  for (int star = 0; star < kHallTrimCount; ++star) {
    // Centres four stars: x is -144, -48, 48 and 144.
    marks.stars.emplace_back(AddImage(well, "star", {}, AtCentre(96 * (float(star) - 1.5f), -8, Vec2(88))));
  }
}

void BuildStore(const Day& day, Object& root, const Action& tutorialDone) {
  const HallSet hall = BuildHallSet(root.AddChild("showroom", kShowroom));
  // A camera of its own, so that the day's is still in place when the store closes.
  RigOf(root.AddChild("showroom camera").Add<Camera>()).defaultBlendTime = kShopBlendTime;

  std::vector<Tab> tabs;
  Objects cameras;
  // All cameras are made before the tabs, because each tab's action keeps its own copy of the
  // list. In a single loop the earlier copies would lack the later cameras.
  for (const Department& department : kDepartments) cameras.emplace_back(AddShotCamera(hall.shots.*department.shot));
  for (const Department& department : kDepartments) {
    // The index is read before the tab is added, so it counts 0, 1, 2 and matches the camera's
    // place in the list.
    tabs.push_back(
        {.label = department.label, .onChosen = [cameras, index = int(tabs.size())] { ShowOnly(cameras, index); }});
  }
  cameras.front()->Show();
  // Runs last when the player goes back. Each ShopStoreSave that is found loads again, so decor
  // outside the showroom can take on what was just bought.
  const auto redecorate = [] {
    for (ShopStoreSave* decor : FindAll<ShopStoreSave>()) decor->Load();
  };
  const ShopSheet sheet = AddShopSheet(root, {"Upgrades", hue::kGold, 540}, std::move(tabs),
                                       InOrder({Hiding(root), Showing(day.startScreen), redecorate}));
  ParticleSystem& confetti = AddUiEffect(sheet.screen, effect::Confetti().OnRequest(), AtBottom(0, 640), 1.3f);
  confetti.GetObject().SetSiblingIndex(0);

  // There is one free upgrade for the whole store, so taking it in one department changes every
  // tab. It holds the bar itself, not the local sheet, and so can run after this function has
  // returned. By then each page needs its store and its "paid" element.
  const auto freeTaken = [&bar = sheet.bar] {
    for (const TabBar::Entry& tab : bar.tabs) {
      tab.page->Get<ShopStoreController>().freeBTN->Hide();
      tab.page->FindChild("paid")->Show();
    }
  };
  for (std::size_t index = 0; index < kDepartments.size(); ++index) {
    Object& page = *sheet.bar.tabs[index].page;
    AddDepartment(page, kDepartments[index], hall, confetti);
    // AddDepartment has just added this store; AddOffers depends on it.
    auto& store = page.Get<ShopStoreController>();
    store.earnMoney = day.earningScreen;
    AddOffers(store, InOrder({freeTaken, tutorialDone}));
  }
}

/// Stands in the play button's place. Returns what ends it.
Action AddTutorial(const Day& day, Object& storeButton, const Action& open) {
  Object& tutorial = AddElement(day.startScreen, "upgrade tutorial");
  Object& card = FaceOf(AddPictureButton(tutorial, "Spruce up", style::Card(48, hue::kGold.top),
                                         AtBottom(0, 430, {900, 220}), open))
                     .GetObject();
  AddImage(card, "picture", Emoji{"🎀"}, AtCentre(-340, 0, Vec2(150)));
  AddLabel(card, "Let's spruce up the hall! Your first upgrade is free.", AtCentre(80, 0, {660, 180}), 52);
  AddHint(tutorial, {.target = storeButton});
  // The gate is given both the play button and the tutorial, the two things that the returned
  // action swaps over.
  auto& gate = day.startScreen.Add<ZuvizuvudHallTutorialSave>();
  gate.playBTN = day.play.GetObject();
  gate.tutorial = tutorial;
  return InOrder({Hiding(tutorial), Showing(day.play.GetObject())});
}

}  // namespace

void AddUpgradeStore(const Day& day) {
  Object& root = day.scene.Add("upgrade store");
  root.Hide();
  const Action open = InOrder({Hiding(day.startScreen), Showing(root)});
  Button& button = AddMenuButton(day, MenuSlot::Upgrades, "Upgrades", Emoji{"🔨"}, hue::kGold, open);
  LockUntilItsDay(button, false);
  AddShopBadge(day, button);
  // On other days this does nothing, so the store can run it without asking which day it is.
  const Action tutorialDone = day.scene.Index() == kTutorialDay ? AddTutorial(day, button.GetObject(), open) : [] {};
  // Waiting for the root to start means that a second hall is built only if the store is opened.
  // The day is copied, because the caller's may be gone by then; the root belongs to the scene and
  // is held by reference.
  WhenStarted(root, [day, &root, tutorialDone] { BuildStore(day, root, tutorialDone); });
}

}  // namespace vow
