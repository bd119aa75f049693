/*
 * Builds the menu in which earlier minigames can be played again. A fixed table is cut down to the
 * days that have their own scene, and each one left becomes a row with a MinigameBarController
 * that is tied to the panel's MinigameMenu. Rows start out in their locked look, and LockCheck
 * runs on them when the day's HUD starts.
 */
#include "content/BuildList.h"
#include "content/cast/Cast.h"
#include "content/cast/stories/BeardedCouple.h"
#include "content/cast/stories/DetectorCouple.h"
#include "content/cast/stories/InkedCouple.h"
#include "content/cast/stories/Robbery.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/StartScreen.h"
#include "content/screens/menus/MenuRows.h"
#include "content/screens/menus/Menus.h"
#include "game/core/menus/MinigameMenu.h"

namespace vow {
namespace {

// The star is a function, not a finished Person, so the table can be constexpr and a figure is
// made only when its portrait is wanted.
struct Minigame {
  int day;
  const char* title;
  const char* description;
  Person (*star)();
  Hue hue;
};

/// Only for minigames that end direct play themselves; see Day::AllowDirectPlay.
constexpr Minigame kMinigames[] = {
    {4, "Love meter", "Is it true love? Ask the machine!", cast::Doctor, hue::kPink},
    {11, "Tied to a chair", "Wriggle free and slip away.", cast::MafiaBoss, hue::kTeal},
    {16, "Rooftop fight", "Zap the aliens, save the city!", cast::Superhero, hue::kRed},
    {17, "Lie detector", "Truth or lie? Believe him, or zap him!", cast::SwearingGroom, hue::kGold},
    {19, "A quick shave", "Swipe up, turn him round, find his chin.", cast::BeardedGroom, hue::kBlue},
    {28, "The robbery", "X-ray the flat, then catch the thief!", cast::RobbedBride, hue::kBlue},
    {35, "Tattoo removal", "Foam, scrub and zap an old flame away.", cast::InkedGroom, hue::kTeal},
    {38, "Spaceship escape", "Sneak past the guards to the rocket.", cast::Alien, hue::kPurple},
};

constexpr GridLook kList{.lanes = 1, .cell = {row::kWidth, 216}, .gap = 24};
// Limits the height of the panel, not the number of rows in the list.
constexpr std::size_t kRowsInView = 5;

// Builds both looks of a row at once and leaves the locked one showing. The caller still has to
// set minigameMenu on the returned entry.
MinigameBarController& AddEntry(Grid& list, const Minigame& minigame) {
  Image& back = AddImage(list.Content(), minigame.title, style::Well(hue::kGrey), list.NextCell());
  Object& root = back.GetObject();
  row::ShowPortraitIn(row::AddPicture(root, minigame.hue), minigame.star);
  row::AddHeading(root, minigame.title);

  auto& entry = root.Add<MinigameBarController>();
  entry.minigameDay = minigame.day;
  entry.bgColor = back;
  entry.sprite = AddImage(root, "unlocked look", style::Well(minigame.hue));
  // Padlock and day note share this parent, so one switch shows or hides both.
  entry.unlockDay = AddElement(root, "locked");
  entry.unlockDayTXT = row::AddNote(*entry.unlockDay, "");
  AddImage(*entry.unlockDay, "lock", style::Outlined(icon::Lock(), hue::kGrey.outline), row::kButton);
  entry.description = row::AddNote(root, minigame.description).GetObject();
  // Both play buttons and the padlock use the same place, so no more than one of the three should
  // be visible at a time.
  entry.playBTN =
      AddButton(root, {"Play", hue::kGreen, icon::Play()}, row::kButton, Call(entry, &MinigameBarController::PlayBTN))
          .GetObject();
  entry.rvPlayBTN =
      AddButton(root, {"Play", hue::kBlue, icon::Video()}, row::kButton, Call(entry, &MinigameBarController::RVPlayBTN))
          .GetObject();
  for (const Ref<Object>& part : {Ref(entry.sprite->GetObject()), entry.description, entry.playBTN, entry.rvPlayBTN}) {
    part->Hide();
  }
  return entry;
}

}  // namespace

void AddMinigameMenu(const Day& day) {
  // A copy, because rows are removed from it and the table itself is constant.
  std::vector<Minigame> built(std::begin(kMinigames), std::end(kMinigames));
  std::erase_if(built, [](const Minigame& minigame) { return !HasOwnScene(minigame.day); });
  // With no minigame left, the day gets neither the panel nor the menu button.
  if (built.empty()) return;

  // Each row takes 216 + 24 = 240. Two minigames give 164 + 480 = 644, and five or more stop at
  // 164 + 1200 = 1364.
  const float height = 164 + (kList.cell.y + kList.gap) * float(std::min(built.size(), kRowsInView));
  const Panel panel =
      AddPanel(day.Root(), "minigame menu", {.title = "Minigames", .size = {960, height}, .hue = hue::kTeal});
  auto& menu = panel.body->Parent()->Add<MinigameMenu>();
  Grid list(*panel.body, "list", Filling({-10, 0}), kList);
  for (const Minigame& minigame : built) {
    MinigameBarController& entry = AddEntry(list, minigame);
    entry.minigameMenu = menu;
    // It unlocks on its day even if the menu stays closed.
    WhenStarted(day.hud, Call(entry, &MinigameBarController::LockCheck));
  }
  AddMenuButton(day, MenuSlot::Minigames, "Minigames", Emoji{"🎮"}, hue::kTeal, Showing(panel.root));
}

}  // namespace vow
