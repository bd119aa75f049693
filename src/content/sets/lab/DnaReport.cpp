#include "content/sets/lab/DnaReport.h"

#include "content/cast/stories/DnaCouple.h"
#include "content/kit/figure/Figure.h"
#include "content/kit/modelling/Modelling.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/ScratchCover.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Props.h"
#include "content/sets/lab/Laboratory.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/investigation/dna/BabyDNALevelController.h"
#include "game/minigames/investigation/dna/ScratchDNA.h"

namespace vow {
namespace {

/// Out of sight of the hall.
constexpr Vec3 kLab{60, 0, 0};
// The report's canvas is in millimetres, an A4 page.
constexpr float kMillimetre = 0.001f;
constexpr Vec2 kPage{210, 297};
/// The result, under the cover. A cell is about the size of a fingertip seen through the long lens.
constexpr CoverArea kResult{
    .size = {184, 112}, .centre = {0, -78}, .columns = 8, .rows = 5, .fingerRadius = 17, .texelSize = 1};
constexpr Color kBoard = 0x8E2F4A;

/// Two rows of bands, his and the baby's, that plainly do not line up.
void AddBands(Object& page) {
  AddLabel(page, "Gary", AtCentre(-50, 62, {90, 26}), 20);
  AddLabel(page, "Baby", AtCentre(50, 62, {90, 26}), 20);
  constexpr float his[] = {0, 1, 3, 4, 6};
  constexpr float babys[] = {0.5f, 2, 2.5f, 5, 5.5f};
  for (int i = 0; i < 5; ++i) {
    AddImage(page, "his band", style::Flat(0x4A7BE0, 3), AtCentre(-50, 40 - 9 * his[i], {70, 6}));
    AddImage(page, "baby's band", style::Flat(0xE0508A, 3), AtCentre(50, 40 - 9 * babys[i], {70, 6}));
  }
}

/// The report, with the cover over its result and the cover's label in `label`.
ScratchCover& AddReport(Object& book, Ref<Object>& label) {
  Object& face = AddWorldCanvas(book, "report", kPage, kPage.x * kMillimetre);
  AddImage(face, "paper", style::Flat(0xFFFDF4, 6));
  AddTitle(face, "DNA TEST 🧬", AtTop(0, 14, {190, 40}), 30, hue::kBlue);
  AddLabel(face, "Is Gary the baby's dad?", AtTop(0, 58, {190, 24}), 17);
  AddImage(face, "baby", Emoji{"👶"}, AtTop(0, 86, Vec2(38)));
  AddBands(face);

  const Place window = AtCentre(kResult.centre.x, kResult.centre.y, kResult.size);
  Object& result = AddImage(face, "result", style::Flat(0xFFF1F1, 8), window).GetObject();
  AddTitle(result, "MATCH: 0%", AtCentre(0, 22, {176, 44}), 34, hue::kRed);
  AddLabel(result, "❌ NOT the father!", AtCentre(0, -24, {176, 32}), 22, 0xC8283C);
  ScratchCover& cover = AddScratchCover(book, face, kResult, SilverFoil(kResult));
  label = AddStamp(face, "TOP SECRET", hue::kRed, AtCentre(0, -18, {140, 36}));
  label->Show();
  return cover;
}

/// The notebook, open on the report, with a front board that swings shut on "Close".
Animator& AddNotebook(Object& book) {
  AddModel(book, "notebook back", [] {
    return RoundedBox({0, 0, 0.008f}, {0.236f, 0.318f, 0.012f}, 0.006f).Paint(kBoard, 0.3f);
  });
  Object& hinge = book.AddChild("notebook hinge", {-0.118f, 0, -0.003f}, {0, 180, 0});
  AddModel(hinge, "notebook front", [] {
    Shape board = RoundedBox({0.118f, 0, -0.004f}, {0.236f, 0.318f, 0.008f}, 0.006f).Paint(kBoard, 0.3f);
    return board.Add(Box({0.118f, 0, -0.0085f}, {0.12f, 0.04f, 0.002f}).Paint(palette::kGold, 0.8f));
  });
  auto& animator = book.Add<Animator>();
  animator.Add("Close").Turn(hinge, {{0, {0, 180, 0}}, {0.6f, {0, 0, 0}}}).Stay();
  return animator;
}

void AddScratching(ScratchDNA& scratch, Object& screens, ScratchCover& cover) {
  Object& hints = AddScreen(screens, "scratching");
  hints.Hide();
  AddBanner(hints, "Scratch off the cover!");
  scratch.tutorial = hints;
  scratch.tutorialHand = AddHint(hints, {.move = HintMove::Scribble, .at = {0, -260}});
  WhenShown(hints, Showing(cover.cells));
  for (Object* cell : cover.cells->Children()) scratch.triggerList.emplace_back(*cell);
  scratch.source = scratch.GetObject().Add<AudioSource>(sfx::ScratchLoop());
  scratch.source->loop = true;
  scratch.hapticSource = scratch.GetObject().Add<HapticSource>(haptic::kLight);
  scratch.hapticSource->loop = true;
  scratch.maskPrefab = AddScratchStamp;
}

}  // namespace

void AddDnaLab(const Day& day, BabyDNALevelController& dna) {
  Object& lab = day.level.AddChild("dna lab", kLab);
  lab.Hide();
  dna.minigameMap = lab;
  AddLaboratory(lab);
  AddModel(lab, "report table", [] { return props::Table({1.1f, 0.7f}); }, {0, 0, -1.3f});

  const Figure gary = BuildFigure(lab, cast::DoubtingGroom(), {0.42f, 0, -0.2f}, 190);
  const Figure tina = BuildFigure(lab, cast::SecretiveBride(), {-0.42f, 0, -0.2f}, 170);
  dna.manAnimMinigame = gary.animator;
  dna.womanAnimMinigame = tina.animator;
  WhenShown(lab, [man = gary.animator, woman = tina.animator] {
    man->SetRest("Nervous");
    woman->SetRest("Nervous");
  });

  // Far enough back that both of them fit across the screen.
  dna.coupleMinigameCam = AddHiddenCamera(lab, "couple camera", {0, 1.65f, -3.9f}, {0, 1.2f, -0.2f}, 40, 0);
  // Long and close, so that the notebook fills the screen; it lies as deep as the stamps. Steep enough that the table
  // top is all that shows round it, even in the tallest window.
  dna.minigameCam = AddHiddenCamera(lab, "report camera", {0, 2.05f, -1.6f}, {0, 0.96f, -1.3f}, 24, 0.8f);
  Object& book = dna.minigameCam->AddChild("notebook", {0, 0, ScratchDNA::kScratchDepth});
  Object& workings = day.level.AddChild("scratch");  // Its screens must not move with the lab.
  auto& scratch = workings.Add<ScratchDNA>();
  scratch.SetEnabled(false);
  ScratchCover& cover = AddReport(book, scratch.topSecretSprite);
  dna.defterAnim = AddNotebook(book);

  scratch.levelController = dna;
  scratch.defter = book;
  dna.scratch = scratch;
  AddScratching(scratch, workings, cover);

  dna.warningUI = AddScreen(workings, "result is in");
  dna.warningUI->Hide();
  AddBanner(*dna.warningUI, "The result is in! 👀", hue::kGold);
  WhenShown(*dna.warningUI, InOrder({Call(cover, &ScratchCover::Reveal), Sounding(sfx::Ding())}));

  Object& verdictCam = AddHiddenCamera(lab, "verdict camera", {0, 1.55f, -4.4f}, {0, 1.15f, -0.2f}, 36, 0.6f);
  WhenShown(verdictCam, Hiding(book));  // It hangs before the report's camera, and would float in this shot.
  dna.narrativeUI =
      AddChoice(workings, "So... is the baby Gary's?",
                {{"Not his!", InOrder({Call(dna, &BabyDNALevelController::BabyNotYours), Showing(verdictCam)}),
                  std::nullopt, Emoji{"❌"}},
                 {"It's his!", InOrder({Call(dna, &BabyDNALevelController::BabyIsYours), Showing(verdictCam)}),
                  std::nullopt, Emoji{"👶"}}});
}

}  // namespace vow
