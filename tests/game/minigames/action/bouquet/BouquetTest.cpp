/*
 * Builds a small bouquet toss by hand and checks who ends up with the bouquet and which end panel
 * shows. AddToss has to come before AddGuest, because each guest is given the shared bouquet as
 * the one to catch. The tests then either call CatchBouqet themselves or put the bouquet inside a
 * guest, and let time run past the hand-over and the panel delay. The toss's own state is reached
 * through its static instance.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/action/bouquet/BouqetNPC.h"
#include "game/minigames/action/bouquet/BouqetTossController.h"
#include "support/GameTest.h"

namespace vow {
namespace {

class BouquetTest : public GameTest {
 protected:
  /// A started toss, with a bouquet that flies nowhere near anyone.
  void AddToss() {
    auto& flow = Root().AddChild("toss").Add<BouqetTossController>();
    for (Ref<Object>* part : {&flow.aimUI, &flow.hand, &flow.camTuto, &flow.tutoUI, &flow.joystick, &flow.orjTuto}) {
      *part = AddHidden(Root());
    }
    bouquet = Root().AddChild("bouquet", {0, 50, 0});
    bouquet->tag = BouqetNPC::kBouquetTag;
    // A trigger without gravity: it stays at a height of 50, far above guests at ground level,
    // until a test or a catch moves it.
    AddSphereCollider(*bouquet, 0.1f).AsTrigger();
    bouquet->Add<Rigidbody>().useGravity = false;
    Frames(1);
  }

  BouqetNPC& AddGuest(bool right, float x) {
    Object& guest = Root().AddChild(right ? "right one" : "wrong one", {x, 0, 10});
    guest.tag = BouqetNPC::kTag;
    AddBoxCollider(guest, {0.5f, 1.8f, 0.4f}).AsTrigger();
    auto& npc = guest.Add<BouqetNPC>();
    npc.right = right;
    npc.anim = AddBlankAnimator(guest, {"Catch"});
    npc.handParent = guest.AddChild("hand", {0.2f, 1, 0.1f});
    npc.currentBouqet = npc.handParent->AddChild("held");
    for (Ref<Object>* part : {&npc.cam, &npc.vfxGood, &npc.vfxBad, &npc.canvas}) *part = AddHidden(Root());
    npc.bouqet = bouquet;
    return npc;
  }

  static bool Shown(const Ref<Object>& panel) { return panel->IsShown(); }

  Ref<Object> bouquet;
};

TEST_F(BouquetTest, ABouquetThatGoesAstrayIsHandedToTheOneItWasThrownTo) {
  OpenDay(22);
  AddToss();
  BouqetNPC& mabel = AddGuest(true, 0);
  mabel.CatchBouqet();
  // Stops 0.1 s short of the hand-over; the next run ends 0.2 s past it, so the two checks bracket
  // the moment.
  RunFor(BouqetNPC::kHandOverSeconds - 0.1f);
  EXPECT_FALSE(mabel.control);
  RunFor(0.3f);
  EXPECT_TRUE(mabel.control);
  EXPECT_EQ(bouquet->Parent(), mabel.handParent.Get());
  EXPECT_TRUE(bouquet->Get<Rigidbody>().isKinematic);
  EXPECT_EQ(mabel.GetObject().Get<Collider>().size, BouqetNPC::kCatchingBox);
  RunFor(BouqetTossController::kPanelSeconds);
  EXPECT_TRUE(Shown(Require<GameManager>().winUI));
}

TEST_F(BouquetTest, TheFirstCatchDecidesTheDay) {
  OpenDay(22);
  AddToss();
  BouqetNPC& granny = AddGuest(false, -1);
  BouqetNPC& mabel = AddGuest(true, 1);
  granny.CatchBouqet();
  RunFor(1);
  mabel.CatchBouqet();  // As though it had been carried on to her.
  // Counted from the second call, so a win for mabel would have had time to show if her catch had
  // counted.
  RunFor(BouqetNPC::kHandOverSeconds + BouqetTossController::kPanelSeconds);
  EXPECT_TRUE(granny.vfxBad->IsShown());
  EXPECT_TRUE(Shown(Require<GameManager>().FailUI));
  EXPECT_FALSE(Shown(Require<GameManager>().winUI));
  EXPECT_EQ(bouquet->Parent(), granny.handParent.Get());
}

TEST_F(BouquetTest, OnlyTheOneThrownToCatches) {
  OpenDay(22);
  AddToss();
  BouqetNPC& uncle = AddGuest(false, 0);
  bouquet->SetPosition({0, 1, 10});  // Right through him, though it was not thrown to him.
  RunFor(0.5f);
  // CatchBouqet was never called for him, so the overlap alone must neither hand him the bouquet
  // nor settle the toss.
  EXPECT_FALSE(uncle.control);
  EXPECT_FALSE(BouqetTossController::instance->Decided());
}

}  // namespace
}  // namespace vow
