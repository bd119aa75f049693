/*
 * Lays out the couple's file as two facing pages and connects its texts and trait plates to a
 * NotebookController. That controller holds the references through which the pages are filled in.
 * FileDressing then reads the same texts and colours back each frame to choose the tick or cross,
 * so it needs no call when the couple changes. Both components sit on the file object, whose
 * distance from its resting place also drives the page sound.
 */
#include "content/ceremony/CoupleFile.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/hall/HallSet.h"
#include "engine/audio/AudioSource.h"
#include "game/ceremony/NotebookController.h"

namespace vow {
namespace {

constexpr Vec2 kCanvasSize{1160, 640};
// These two are handed to the controller and also compared exactly in FileDressing. A plate of
// even a slightly different shade would get neither mark.
constexpr Color kGood = 0x3DB84B;
constexpr Color kBad = 0xEE3F5C;

// The parts of one trait line: its coloured plate, its words, and the two marks of which at most
// one shows.
struct TraitRow {
  Ref<Image> mark;
  Ref<Text> text;
  Ref<Object> tick, cross;
};

/// Gives each trait a tick or a cross, so that colour is not the only tell, and rustles when the file is lifted.
class FileDressing : public Component {
 public:
  std::vector<TraitRow> rows;
  Ref<Object> rest;
  Ref<AudioSource> rustle;

 private:
  // Runs late in the frame, so that the marks follow texts and colours written during it.
  void OnLateUpdate() override {
    for (const TraitRow& row : rows) {
      // An empty trait shows no mark, even if its plate still has the colour of an earlier one.
      const bool written = !row.text->text.empty();
      row.tick->SetActive(written && row.mark->color == kGood);
      row.cross->SetActive(written && row.mark->color == kBad);
    }
    const bool lifted = glm::distance(GetObject().Position(), rest->Position()) > 0.05f;
    // The exchange stores the new state and yields the old, so the sound plays once at each
    // crossing of the 0.05 limit, on lifting and on putting back, and not on the frames between.
    if (lifted != std::exchange(lifted_, lifted)) rustle->Play();
  }

  bool lifted_ = false;
};

// The plate starts in a neutral colour that matches neither kGood nor kBad, so a new row has no
// mark. Tick and cross share one place because the two are never shown together.
TraitRow AddTraitRow(Object& page, float y) {
  Image& mark = AddImage(page, "trait", style::Flat(kWhite, 44), AtCentre(0, y, {520, 128}));
  mark.color = 0xF1E4D0;
  Object& row = mark.GetObject();
  const Place iconPlace = AtCentre(-204, 0, Vec2(64));
  Text& text = AddLabel(row, "", AtCentre(40, 2, {410, 120}), 64, kWhite);
  text.wrap = false;
  text.minFontSize = 36;
  text.thickness = 0.04f;
  return {mark, text, AddImage(row, "good trait", icon::Tick(), iconPlace).GetObject(),
          AddImage(row, "bad trait", icon::Cross(), iconPlace).GetObject()};
}

struct Page {
  Text& name;
  Text& age;
  TraitRow first, second;
};

// The page is 540 wide around x: at -292 it spans -562 to -22, and its twin at 292 spans 22 to
// 562. That leaves a gutter of 44 and 18 at each outer edge of the canvas.
Page AddPage(Object& canvas, const char* name, float x, const Hue& hue) {
  Object& page = AddElement(canvas, name, AtCentre(x, 0, {540, kCanvasSize.y}));
  Text& title = AddLabel(page, "", AtCentre(0, 222, {510, 140}), 108, hue.lip);
  title.wrap = false;
  title.minFontSize = 48;
  title.thickness = 0.04f;
  // Aligned right, with its box ending at 18, while the value's box starts at 22 and is aligned
  // left; so the two read as one phrase whatever the number's width.
  AddLabel(page, "Age", AtCentre(-82, 108, {200, 84}), 62).align = anchor::kRight;
  Text& age = AddLabel(page, "", AtCentre(140, 108, {236, 84}), 62);
  age.align = anchor::kLeft;
  return {title, age, AddTraitRow(page, -36), AddTraitRow(page, -190)};
}

}  // namespace

// The returned controller is also what AddCertificate takes, to copy the names from it.
NotebookController& AddCoupleFile(const HallDesk& desk) {
  Object& canvas = AddWorldCanvas(*desk.filePages, "file", kCanvasSize, HallDesk::kPagesSize.x);
  const Page hers = AddPage(canvas, "her page", -292, hue::kPink);
  const Page his = AddPage(canvas, "his page", 292, hue::kBlue);

  // Added to the file itself, because FileDressing measures its own object's position against the
  // resting place.
  auto& dressing = desk.file->Add<FileDressing>();
  dressing.rows = {hers.first, hers.second, his.first, his.second};
  dressing.rest = desk.fileRest;
  dressing.rustle = desk.file->Add<AudioSource>(sfx::Page());

  auto& file = desk.file->Add<NotebookController>();
  file.green = kGood;
  file.red = kBad;
  file.WomanName = hers.name;
  file.WomanAge = hers.age;
  file.WomanPersonality = hers.first.text;
  file.WomanPersonality2 = hers.second.text;
  file.WomanPersonalityColor1 = hers.first.mark;
  file.WomanPersonalityColor2 = hers.second.mark;
  file.ManName = his.name;
  file.ManAge = his.age;
  file.ManPersonality = his.first.text;
  file.ManPersonality2 = his.second.text;
  file.ManPersonalityColor1 = his.first.mark;
  file.ManPersonalityColor2 = his.second.mark;
  return file;
}

}  // namespace vow
