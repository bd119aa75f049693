/*
 * Prints the marriage certificate on the desk's board and animates its stamping. AddCertificate
 * builds the sheet with both seals hidden and hands its parts to a Certificate component. From
 * then on that component watches the file's names, and when they change it reprints them and
 * clears the seals. Stamp is started from elsewhere with the verdict and leaves the matching seal.
 */
#include "content/ceremony/Certificate.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/hall/HallSet.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "game/ceremony/NotebookController.h"

namespace vow {
namespace {

constexpr Vec2 kCanvasSize{1120, 680};
constexpr Color kPrint = 0xB02A55;

// Both seals take the same spot on the sheet and start hidden, so Stamp must show at most one at a
// time.
Object& AddSeal(Object& sheet, const char* name, const Picture& icon, const Hue& hue) {
  Object& seal = AddImage(sheet, name, style::Chip(hue), AtCentre(410, 30, Vec2(220))).GetObject();
  AddImage(seal, "ring", RoundedRect{.radius = style::kRound, .border = 7}, Filling(Vec2(28)));
  AddImage(seal, "emblem", icon, Filling(Vec2(62)));
  seal.SetLocalEuler({0, 0, 14});
  seal.Hide();
  return seal;
}

// The box follows the font size: at 80 it is 112 high. Wrapping is off, so a long pair of names
// stays on one line.
Text& AddScript(Object& sheet, std::string words, float y, float fontSize, Color color) {
  Text& text = AddLabel(sheet, std::move(words), AtCentre(0, y, {860, 1.4f * fontSize}), fontSize, color);
  text.font = Font::Script;
  text.thickness = 0.012f;
  text.wrap = false;
  text.minFontSize = 40;
  return text;
}

}  // namespace

// Each wait slightly outlasts the tween before it, as 0.62 s does the 0.55 s lift, so two tweens
// never pull at the stamp together. Without a delay, the seal appears after 0.75 s and the stamp
// heads home at 1.05 s.
Routine Certificate::Stamp(bool approved) {
  const Ref<Object> seal = approved ? weddedSeal : refusedSeal;
  if (stampDelay > 0) co_await Seconds(stampDelay);
  tween::Jump(*stamp, seal->Position() + 0.22f * kUp, 0.12f, 1, 0.55f).Ease(Ease::InOutSine);
  co_await Seconds(0.62f);
  tween::Move(*stamp, seal->Position(), 0.12f).Ease(Ease::InQuad);
  co_await Seconds(0.13f);
  // Both seals are set, so a second stamping with the other verdict replaces the first seal.
  weddedSeal->SetActive(approved);
  refusedSeal->SetActive(!approved);
  thump->Play();
  TheCameraRig().Shake();
  tween::PunchScale(*stamp, {0.2f, -0.25f, 0.2f}, 0.25f);
  co_await Seconds(0.3f);
  tween::Jump(*stamp, stampHome, 0.2f, 1, 0.5f).Ease(Ease::InOutSine);
}

// Runs late in the frame, to see names written during it. While the file is still blank, both
// sides are empty and equal, so the sheet keeps its first motto. A change to either name reprints
// both and takes the old verdict off.
void Certificate::OnLateUpdate() {
  if (bride_ == file->WomanName->text && groom_ == file->ManName->text) return;
  bride_ = file->WomanName->text;
  groom_ = file->ManName->text;
  names->text = bride_ + " & " + groom_;
  weddedSeal->Hide();
  refusedSeal->Hide();
}

Certificate& AddCertificate(Object& parent, const HallDesk& desk, NotebookController& file) {
  // The small offset keeps the print from lying in the same plane as the board.
  Object& print = desk.board->AddChild("print", {0, 0, -0.002f});
  Object& sheet = AddWorldCanvas(print, "certificate", kCanvasSize, HallDesk::kBoardSize.x);
  AddImage(sheet, "border", RoundedRect{.radius = 30, .border = 7}, Filling(Vec2(26))).color = hue::kPink.top;
  AddScript(sheet, "Marriage Certificate", 226, 104, kPrint);
  for (const float x : {-474.f, 474.f}) AddImage(sheet, "rose", Emoji{"🌹"}, AtCentre(x, 232, Vec2(92)));
  AddImage(sheet, "sign here", icon::Cross(), AtCentre(-430, -164, Vec2(48))).color = hue::kPink.top;
  AddLabel(sheet, "The Officiant", AtCentre(0, -252, {600, 60}), 42, 0xB99A86);

  Object& owner = parent.AddChild("certificate keeper");
  auto& certificate = owner.Add<Certificate>();
  certificate.file = file;
  certificate.names = AddScript(sheet, "Love, honour and cake", 100, 80, style::kInk);
  certificate.stamp = desk.stamp;
  // Read once, here, so the stamp must be in its resting place when this is called; Stamp returns
  // it to this point.
  certificate.stampHome = desk.stamp->Position();
  certificate.weddedSeal = AddSeal(sheet, "wedded seal", icon::Heart(), hue::kPink);
  certificate.refusedSeal = AddSeal(sheet, "refused seal", icon::Cross(), hue::kRed);
  certificate.thump = owner.Add<AudioSource>(sfx::Stamp());
  return certificate;
}

}  // namespace vow
