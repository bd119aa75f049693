/*
 * Checks the shaving step: an upward drag brings out the blade, and the blade cuts only pieces of
 * the beard, each of them once. The fixture builds the flow, the shaver, the blade and a row of
 * pieces, then waits until the shaver has arrived. The tests move the blade onto things by hand
 * while a simulated finger drags or rests, because the finger decides whether the shaver cuts and
 * the blade's position decides what it meets. The flow's list of beards loses a piece with each
 * cut, and its length serves as the measure.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/OrbitCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/flow/DirectPlay.h"
#include "game/runner/groom_shave/GroomShave_GameFlow.h"
#include "game/runner/groom_shave/GroomShave_MachineController.h"
#include "support/UiTest.h"

namespace vow {
namespace {

constexpr int kPieces = 14;

/// A beard of pieces in a row, a head beside them, and the shaver with its blade, ready once the shaver is out.
class GroomShaveTest : public UiTest {
 protected:
  GroomShaveTest() {
    Object& root = Add("minigame");
    root.Add<MinigameEndCheck>();
    flow = &root.AddChild("shave").Add<GroomShave_GameFlow>();
    for (Ref<Object>* link : {&flow->startCam, &flow->endCam, &flow->thanksCam, &flow->skipBTN, &flow->shaveBeardTXT,
                              &flow->thanksTXT, &flow->perfectTXT, &flow->beardTutorial, &flow->camTutorial}) {
      *link = root.AddChild("part");
    }
    // The parts that the flow brings in later begin hidden, so that finding one shown means the
    // flow showed it.
    for (Ref<Object>* hidden : {&flow->endCam, &flow->thanksCam, &flow->shaveBeardTXT, &flow->thanksTXT,
                                &flow->beardTutorial, &flow->camTutorial}) {
      (*hidden)->Hide();
    }
    // The head has a trigger sphere just like the pieces but is not in the list of beards, so it
    // tests that a touch alone is not enough for a cut.
    head = &root.AddChild("head", {0, 0, 3});
    AddSphereCollider(*head, 0.1f).AsTrigger();
    auto& orbit = AddOrbitCamera(root, "close-up", *head, 2, 0);
    orbit.GetObject().Hide();
    flow->beardCam = orbit.GetObject();
    flow->beardCamCine = orbit;
    for (int i = 0; i < kPieces; ++i) {
      // The pieces stand 0.5 apart, from x 0.5 to 7, while a piece and the blade together reach
      // only 0.1, so the blade meets one piece at a time.
      Object& piece = root.AddChild("piece", {0.5f * float(i + 1), 1, 3});
      AddSphereCollider(piece, 0.05f).AsTrigger();
      flow->beards.emplace_back(piece);
    }
    flow->realBeards = flow->beards;

    Object& shaver = root.AddChild("shaver", {0, 0, 2.5f});
    shaver.Hide();
    flow->shaveMachine = shaver;
    machine = &shaver.Add<GroomShave_MachineController>();
    machine->anim = shaver.Add<Animator>();
    // Short clips keep the opening and closing of the shaver brief.
    for (const char* clip : {"Open", "Close"}) machine->anim->Add(clip).Lasts(0.1f);
    machine->baerdCamCine = orbit.GetObject().Get<VirtualCamera>();
    machine->minY = -5;
    machine->maxY = 5;
    blade = &root.AddChild("blade");  // Apart from the shaver, so as to be put where each test wants it.
    blade->Hide();
    machine->cutter = *blade;
    AddSphereCollider(*blade, 0.05f).AsTrigger();
    AddKinematicBody(*blade);
    blade->Add<HapticSource>();
    auto& cutter = blade->Add<GroomShave_Cutter>();
    cutter.groomShave_MachineController = *machine;
    cutter.groomShave_GameFlow = *flow;
    // The effect is made here in code, with an AudioSource for the cutting sound; one blank clip
    // is enough for the cutter to choose from.
    cutter.cutVFX = [](Object& parent) -> Object& {
      Object& puff = parent.AddChild("puff");
      puff.Add<AudioSource>();
      return puff;
    };
    cutter.cutSFXS = {AudioClip{}};
    RunFor(GroomShave_GameFlow::kArrivalSeconds + GroomShave_GameFlow::kShaverHiddenSeconds + 0.1f);
  }

  /// Puts the blade on `what` for a moment, while the finger goes on as it was: up, or held still.
  void Touch(const Object& what, bool up) {
    blade->SetPosition(what.Position());
    Drag(up);
    // The blade goes far below everything before the second drag, so the contact ends and a later
    // touch of the same object is a new one.
    blade->SetPosition({0, -50, 0});
    Drag(up);
  }
  void Drag(bool up) {
    // Without `up` the same point is fed again: the finger stays down but does not move, which the
    // shaver must take as a stop.
    if (up) finger_.y += 40;
    MoveTo(finger_, 3);
  }
  void PressAt(Vec2 at) {
    finger_ = at;
    Press(at);
  }
  int Left() const { return int(flow->beards.size()); }

  Camera& camera = AddCamera({});
  GroomShave_GameFlow* flow = nullptr;
  GroomShave_MachineController* machine = nullptr;
  Object* head = nullptr;
  Object* blade = nullptr;

 private:
  Vec2 finger_{0};
};

TEST_F(GroomShaveTest, OnlyAnUpwardDragCutsAndTheBladeCutsOnlyTheBeardEachPieceOnce) {
  ASSERT_TRUE(flow->shaveMachine->IsShown());
  ASSERT_TRUE(flow->beardTutorial->IsShown());
  PressAt({540, 600});
  // A single upward drag followed by a rest must not leave the shaver running.
  Drag(true);
  Drag(false);  // Held still.
  EXPECT_FALSE(machine->isShaving);
  Touch(*flow->beards[0], false);
  EXPECT_EQ(Left(), kPieces) << "a blade that is put away cuts nothing";

  Drag(true);
  Drag(true);
  EXPECT_TRUE(machine->isShaving);
  EXPECT_TRUE(blade->IsShown());
  Touch(*head, true);
  EXPECT_EQ(head->LocalScale(), Vec3(1)) << "his head is no beard";
  EXPECT_TRUE(head->Get<Collider>().isTrigger);
  // The reference is taken before the cut, because the piece then leaves the list and beards[0] is
  // the next one.
  Ref<Object> first = flow->beards[0];
  Touch(*first, true);
  EXPECT_EQ(Left(), kPieces - 1);
  // A cut piece stays in the scene at half size with its collider no longer a trigger, so both
  // changes can be read from it afterwards.
  EXPECT_EQ(first->LocalScale(), Vec3(0.5f));
  EXPECT_FALSE(first->Get<Collider>().isTrigger);
  EXPECT_FALSE(flow->beardTutorial->IsShown());
  EXPECT_TRUE(flow->camTutorial->IsShown()) << "the first cut teaches the turn";
  Touch(*first, true);
  EXPECT_EQ(Left(), kPieces - 1) << "a piece is cut once";

  Drag(false);
  EXPECT_FALSE(machine->isShaving);
  // Shaving ends as soon as the finger rests, but the blade stays until the closing time has
  // passed, so it is looked for only now.
  RunFor(GroomShave_MachineController::kCloseSeconds + 0.05f);
  EXPECT_FALSE(blade->IsShown());
  Release();
}

}  // namespace
}  // namespace vow
