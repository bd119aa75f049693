/*
 * Builds the officiant's desk and then connects it to a queue. On the pen's object, PenHand
 * follows the pointer over the board while the WhiteBoardMarker does the inking; SignPart is
 * handed that marker, the hint, the pen's sound and the screen with the Done button. BuildDesk
 * binds the certificate's stamps to the buttons, and Serve later adds the queue's own handlers to
 * them. Until Serve is called, a verdict reaches no queue.
 */
#include "content/ceremony/Desk.h"

#include "content/ceremony/Certificate.h"
#include "content/ceremony/CoupleFile.h"
#include "content/ceremony/HallRoom.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Raycast.h"
#include "game/ceremony/CoupleQueue.h"
#include "game/ceremony/NotebookController.h"
#include "game/ceremony/SignPart.h"
#include "game/ceremony/WhiteBoard.h"
#include "game/core/shapes/Names.h"

namespace vow {
namespace {

constexpr float kTexelsPerMetre = 1800;
constexpr int kPenTexels = 9;

/// Keeps the pen's point under the finger, and lets it hover between strokes.
class PenHand : public Component {
  void OnCreate() override { rest_ = GetObject().Position(); }
  // Each signing starts 10 cm above the place recorded at creation, wherever the last stroke left
  // the pen.
  void OnEnable() override { GetObject().SetPosition(rest_ + 0.1f * kUp); }
  void OnUpdate() override {
    Object& pen = GetObject();
    // No ray is cast unless the pointer is held, so an idle pointer over the board does not drag
    // the pen.
    const auto hit = Pointer().held ? RaycastPointer() : std::nullopt;
    if (hit && hit->object->tag == kBoardTag.name) return pen.SetPosition(hit->point);
    Vec3 place = pen.Position();
    // Each frame covers a fifth of the height left to a hover 2 cm above the rest place: 10 cm
    // becomes 8.4, then 7.12. Only y changes, so the pen lifts off where the stroke ended.
    place.y = Lerp(place.y, rest_.y + 0.02f, 0.2f);
    pen.SetPosition(place);
  }

  Vec3 rest_{0};
};

WhiteBoardMarker& AddPenAndBoard(const HallDesk& things) {
  // PenHand compares this tag with what the pointer hits, and the collider below gives the ray
  // something to hit. Without both, the pen would never come down on the board.
  things.board->tag = kBoardTag;
  AddSurfaceCollider(*things.board, HallDesk::kBoardSize);
  auto& board = things.board->Add<WhiteBoard>();
  board.textureSize = HallDesk::kBoardSize * kTexelsPerMetre;
  // The pen inks whole texels; drawn smaller than it is, the sheet has smooth lines.
  board.texture = Texture(Bitmap(glm::ivec2(board.textureSize)), {.mipmaps = true});

  things.pen->Add<PenHand>();
  auto& pen = things.pen->Add<WhiteBoardMarker>();
  pen.tip = things.penTip;
  pen.penSize = kPenTexels;
  pen._whiteboard = board;
  return pen;
}

Object& AddSigningHint(Object& parent, Object& board) {
  Object& screen = AddScreen(parent, "signing hint");
  // Between the file and the certificate, where it covers neither.
  auto& banner = AddBanner(screen, "Sign with your finger!").Get<UiRect>();
  // The banner is placed after it is built because its place needs its own size.
  banner.SetPlace(AtCentre(0, 130, banner.Size()));
  AddHint(screen, {.move = HintMove::SideToSide, .target = board, .at = {0, -90}, .reach = {440, 0}});
  screen.Hide();
  return screen;
}

/// A hidden screen whose buttons, on the returned element, pop up along the bottom.
Object& AddButtonBand(Object& parent, std::string name) {
  Object& screen = AddScreen(parent, std::move(name));
  screen.Hide();
  Object& band = AddElement(screen, "band", AtBottom(0, 146, {1000, 210}));
  band.Add<PopIn>().sound = sfx::Pop();
  return band;
}

}  // namespace

Desk BuildDesk(Object& parent, const HallSet& set) {
  Object& verdicts = AddButtonBand(parent, "verdict buttons");
  Object& finishing = AddButtonBand(parent, "finish signing");
  constexpr Vec2 kButtonSize{466, 204};
  NotebookController& file = AddCoupleFile(set.desk);
  // The file is built beforehand because the certificate takes it as well. AddButtonBand returns
  // the band and not its screen, so the screens to show and hide are reached through Parent().
  const Desk desk{.file = file,
                  .certificate = AddCertificate(parent, set.desk, file),
                  .signing = parent.AddChild("signing").Add<SignPart>(),
                  .signCam = AddShotCamera(set.shots.signing, 0.75f),
                  .verdictUi = *verdicts.Parent(),
                  .reject = AddButton(verdicts, {"Reject", hue::kRed, icon::Cross()}, AtCentre(-260, 0, kButtonSize)),
                  .approve = AddButton(verdicts, {"Approve", hue::kGreen, icon::Tick()}, AtCentre(260, 0, kButtonSize)),
                  .finish = AddButton(finishing, {.label = "Done", .icon = icon::Tick(), .throbs = true},
                                      AtCentre(0, 0, {560, 190}), Hiding(finishing.Parent()))};

  desk.signing._whiteBoardMarker = AddPenAndBoard(set.desk);
  desk.signing.tutorial = AddSigningHint(parent, *set.desk.board);
  desk.signing.finishUI = finishing.Parent();
  desk.signing.source = desk.signing.GetObject().Add<AudioSource>(sfx::PenLoop());
  desk.signing.source->loop = true;

  // Left in the air, the file would be in the camera's way.
  WhenShown(desk.signCam, [&file, rest = set.desk.fileRest] { tween::ToPose(file.GetObject(), *rest, 0.4f); });
  // Approve has no stamp here, because signing comes between: the stamp for a yes hangs on Done,
  // and the one for a no on Reject itself.
  desk.finish.onClick.Add(Call(desk.certificate, &Certificate::Stamp, true));
  desk.reject.onClick.Add(Call(desk.certificate, &Certificate::Stamp, false));
  return desk;
}

// Call this once for a desk: the handlers are added to those already on the buttons, so a second
// call would make each tap count twice.
void Desk::Serve(CoupleQueue& queue, const HallSet& set) const {
  queue.SignPart = signing;
  queue.NotebookController = file;
  queue.notebookPose1 = set.desk.fileRest;
  queue.notebookPose2 = set.desk.fileRaised;
  queue.JudgementUI = verdictUi;
  queue.signCam = signCam;
  reject.onClick.Add(Call(queue, &CoupleQueue::Reject));
  approve.onClick.Add(Call(queue, &CoupleQueue::Approve));
  finish.onClick.Add(Call(queue, &CoupleQueue::SignFinish));
}

}  // namespace vow
