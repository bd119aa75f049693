/*
 * Builds the book of chapters with its menu button and, when the current chapter has not been
 * shown yet, an overlay that presents it in place of the start screen. The scene index picks the
 * chapter through ChapterOf, and that chapter's entry then ties the parts together: it saves the
 * scene, the book scrolls to it, and the overlay refers to it. The overlay is built last because
 * it needs the finished entries, the book and its scroll view.
 */
#include "content/cast/Cast.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/StartScreen.h"
#include "content/screens/menus/MenuRows.h"
#include "content/screens/menus/Menus.h"
#include "game/core/menus/ChapterBarController.h"
#include "game/core/menus/ChapterSceneController.h"

namespace vow {
namespace {

struct Chapter {
  const char* title;
  const char* blurb;
  // A function instead of a finished person, which lets the table be constexpr and makes the
  // person only when a portrait is wanted.
  Person (*star)();
  Hue hue;
};

// kChapterStarts has one value more than there are chapters, the end of the last one. A row too
// many here does not compile, but a row too few would leave a chapter with null pointers.
constexpr std::array<Chapter, kChapterStarts.size() - 1> kChapters{{
    {"First Days", "A desk, a stamp and a queue of lovebirds.", cast::Heroine, hue::kPink},
    {"Strange Vows", "Capes, spells and one lost ring.", cast::Superhero, hue::kBlue},
    {"Secrets", "Everybody is hiding something.", cast::Thief, hue::kPurple},
    {"Out of This World", "Some couples come a very long way.", cast::Alien, hue::kTeal},
    {"Ever After", "Save the last dance!", cast::Bride, hue::kGold},
}};
constexpr int kChapterCount = int(kChapters.size());

// Finds the first start beyond the scene and steps back one, so the starts must be in rising
// order. If they began 1, 6, 11, scene 6 would find 11 at position 2 and give chapter 1. The clamp
// puts scenes before the first start in the first chapter and scenes past the end in the last.
int ChapterOf(int scene) {
  const auto* next = std::upper_bound(kChapterStarts.begin(), kChapterStarts.end(), scene);
  return std::clamp(int(next - kChapterStarts.begin()) - 1, 0, kChapterCount - 1);
}

// Builds the widgets for each state of an entry at once, locked, open and completed, and leaves
// the choice between them to the controller.
ChapterBarController& AddEntry(Grid& list, int index) {
  const Chapter& chapter = kChapters[index];
  Image& back = AddImage(list.Content(), chapter.title, style::Gradient(kWhite, 0xF2EEF6, 36), list.NextCell());
  Object& root = back.GetObject();
  auto& entry = root.Add<ChapterBarController>();
  entry.chapterStartIndex = kChapterStarts[index];
  // The last day is included, so it is one less than the next start: starts of 6 and 11 give days
  // 6 to 10.
  entry.chapterFinishIndex = kChapterStarts[index + 1] - 1;
  entry.doneColor = 0xCFF5BE;
  entry.processColor = 0xFFE9A8;
  // The entry looks locked from the start, as its background takes the same colour.
  entry.lockedColor = back.color = 0xE2DAEC;
  entry.bg = back;
  entry.chapterIMG = row::AddPicture(root, chapter.hue);
  row::ShowPortraitIn(*entry.chapterIMG, chapter.star);

  const std::string days =
      fmt::format("Chapter {} · Days {}-{}", index + 1, entry.chapterStartIndex, entry.chapterFinishIndex);
  AddLabel(root, days, row::Middle(78, 46), 32, hue::kGrey.outline).align = anchor::kLeft;
  row::AddHeading(root, chapter.title, 20);
  const Bar bar = AddBar(root, "progress", row::Middle(-60, 54), hue::kGreen);
  entry.progressBar = bar.fill;
  entry.progressTXT = AddTitle(*bar.root, "", Filling(), 38);
  entry.completedTXT = AddTitle(*bar.root, "Completed!", Filling(), 38, hue::kGreen).GetObject();
  // It fills the same bar as the progress text, so the two would overlap if both were shown.
  entry.completedTXT->Hide();

  // The lock and the two buttons share one place in the row.
  entry.lockIcon = AddImage(root, "lock", style::Outlined(icon::Lock(), hue::kGrey.outline), row::kButton).GetObject();
  entry.startBTN = AddButton(root, {"Resume"}, row::kButton, Call(entry, &ChapterBarController::StartBTN)).GetObject();
  entry.playAgainBTN =
      AddButton(root, {"Replay", hue::kBlue}, row::kButton, Call(entry, &ChapterBarController::PlayAgainBTN))
          .GetObject();
  return entry;
}

ChapterSceneController& AddOverlay(const Day& day, int index) {
  const Chapter& chapter = kChapters[index];
  const Panel panel = AddBackdrop(day.Root(), "chapter overlay");
  panel.root->Show();
  Object& body = *panel.body;
  SoundOnShow(body, sfx::ChapterFanfare());
  AddUiEffect(body, effect::Glow(), AtCentre(0, 170), 1.7f);
  AddUiEffect(*panel.root, effect::ConfettiRain(), AtTop(0, -40));
  AddRibbon(body, fmt::format("Chapter {}", index + 1), AtCentre(0, 620, {680, 150}), chapter.hue);
  Object& frame = AddImage(body, "frame", style::Chip(chapter.hue, 80), AtCentre(0, 170, Vec2(500))).GetObject();
  row::ShowPortraitIn(AddImage(frame, "star", {}, Filling(Vec2(5))), chapter.star, "Wave");
  AddTitle(body, chapter.title, AtCentre(0, -200, {1000, 190}), 136, chapter.hue).font = Font::Script;
  AddTitle(body, chapter.blurb, AtCentre(0, -330), 46);

  auto& overlay = panel.root->Add<ChapterSceneController>();
  overlay.fa = AddBar(body, "progress", AtCentre(0, -450), chapter.hue, Emoji{"📖"}).fill;
  overlay.promotedBTN = AddButton(body, {.label = "Open the book", .throbs = true}, AtCentre(0, -660, {640, 180}),
                                  Call(overlay, &ChapterSceneController::PromotedBTN))
                            .GetObject();
  // The button and the hint that points at it both start hidden, and the controller holds a
  // reference to each.
  overlay.promotedBTN->Hide();
  overlay.tutorial = AddHint(body, {.target = overlay.promotedBTN, .at = {200, -30}});
  overlay.tutorial->Hide();
  overlay.eventSystem = day.scene.Add("input");
  overlay.eventSystem->Add<UiInputSwitch>();
  overlay.closeObjs = {day.startScreen};
  // Runs from 1 for the first chapter to 0 for the last: with five chapters, index 1 gives 1 - 1/4
  // = 0.75. Without the cast, integer division would give 1 for all but the last.
  overlay.targetPos = 1 - float(index) / (kChapterCount - 1);
  return overlay;
}

}  // namespace

void AddChapterBook(const Day& day) {
  const Panel book = AddPanel(day.Root(), "chapter book", {.title = "Chapters", .size = {960, 1330}});
  Grid list(*book.body, "list", Filling({-10, 0}), {.lanes = 1, .cell = {row::kWidth, 250}, .gap = 24});
  std::vector<Ref<ChapterBarController>> entries;
  for (int index = 0; index < kChapterCount; ++index) entries.emplace_back(AddEntry(list, index));

  const int index = ChapterOf(day.scene.Index());
  ChapterBarController& current = *entries[index];
  // The player's place is noted even if the book stays closed.
  WhenStarted(day.hud, Call(current, &ChapterBarController::SaveScene));
  // The book is shown before its list scrolls to the current entry. The action holds the view and
  // not the local Grid, which is gone once this function returns.
  AddMenuButton(day, MenuSlot::Chapters, "Chapters", Emoji{"📖"}, hue::kPurple,
                InOrder({Showing(book.root), [&view = list.View(), &current] { view.Reveal(current.GetObject()); }}));
  // From here on everything belongs to the overlay. For a chapter already shown, the start screen
  // is left as it is.
  if (current.WasShown()) return;

  ChapterSceneController& overlay = AddOverlay(day, index);
  overlay.chapter = current;
  overlay.chapterPanel = book.root;
  overlay.scrollRect = list.View();
  // The overlay stays behind the book, and goes with it.
  book.root->SetSiblingIndex(int(day.Root().Children().size()));
  book.close->onClick.Add(Hiding(overlay.GetObject()));
  // Hides only the body, which holds the button. The overlay's root stays behind the book until
  // the book is closed.
  overlay.promotedBTN->Get<Button>().onClick.Add(Hiding(overlay.promotedBTN->Parent()));
  day.startScreen.Hide();
}

}  // namespace vow
