/*
 * Plays the late stages of the robbery: looking at things through a glass until one shows a print,
 * dropping a suspect's card in a slot, and leaving the lens search once it has its finds. SetUp
 * hides the flow's cameras and object groups and then shows those of the print search, since the
 * flow reads its stage from what is shown. Tests press things, move cards onto the slot or set the
 * radar's count, then wait by the classes' own time constants.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/flow/GameManager.h"
#include "game/minigames/investigation/thief/ThiefRadars.h"
#include "game/minigames/investigation/thief/Thief_Gameflow.h"
#include "game/minigames/investigation/thief/Thief_ObjectSearch.h"
#include "game/minigames/investigation/thief/Thief_SelectID.h"
#include "support/GameTest.h"

namespace vow {
namespace {

/// The robbery's last two stages, bare: things to look at with a glass, and suspects' cards with a slot.
class ThiefTest : public GameTest {
 protected:
  void SetUp() override {
    OpenDay(28);
    Object& stage = Root().AddChild("stage");
    flow = stage.Add<Thief_Gameflow>();
    for (Ref<Object>* link : {&flow->microscobeCam, &flow->searchPrintCam, &flow->xRayCam, &flow->xRayScene,
                              &flow->xRay, &flow->microscobeObjs, &flow->fingerPrintObjs}) {
      *link = AddHidden(stage, "part");
    }
    // Things are added below this object, so it has to be shown for them to be active.
    flow->fingerPrintObjs->Show();
    flow->searchPrintCam->Show();
    glass = stage.AddChild("glass");
    flow->magnyfyingGlass = glass;
  }

  Thief_ObjectSearch& AddThing(float x, bool clear) {
    Object& thing = flow->fingerPrintObjs->AddChild("thing", {x, 0, 3});
    thing.AddChild("far", {x, 0.5f, 2});
    thing.AddChild("near", {x, 0.2f, 2.5f});
    AddBoxCollider(thing, Vec3(0.2f));
    auto& search = thing.Add<Thief_ObjectSearch>();
    search.magnifiyngGlass = glass;
    search.selectTut = AddHidden(Root(), "tap hint");
    // A clear thing only brings the hint back for another try; one that is not clear leads on to
    // the microscope.
    search.isClear = clear;
    return search;
  }

  /// A card lying at `x`, two metres from the slot.
  Thief_SelectID& AddCard(Object& table, float x, bool thief) {
    Object& card = table.AddChild("card", {x, 0, 0});
    AddBoxCollider(card, {0.2f, 0.1f, 0.02f}).AsTrigger();
    // Cards are moved by setting their position, so the body is kinematic and does not fall or get
    // pushed away.
    AddKinematicBody(card);
    auto& id = card.Add<Thief_SelectID>();
    id.isCorrect = thief;
    id.timeLine = AddHidden(table, "ending");
    id.cameras = table.AddChild("cameras");
    return id;
  }

  Ref<Thief_Gameflow> flow;
  Ref<Object> glass;
};

TEST_F(ThiefTest, TheGlassLooksAtOneThingAtATimeAndTheMatchComesOnce) {
  Thief_ObjectSearch& clean = AddThing(-1, true);
  Thief_ObjectSearch& printed = AddThing(1, false);
  Frames(2);
  static_cast<Behaviour&>(clean).OnPress();
  // Pressed in the same frame as the first. Its collider staying on shows that the tap was dropped
  // and not kept for later, so it can be pressed again below.
  static_cast<Behaviour&>(printed).OnPress();  // While the glass is still on its way to the first.
  Frames(2);
  EXPECT_TRUE(printed.GetObject().Get<Collider>().IsEnabled()) << "the second tap is not taken";
  RunFor(Thief_ObjectSearch::kLook + 0.1f);
  EXPECT_TRUE(clean.selectTut->IsShown()) << "the hint back for the next";

  static_cast<Behaviour&>(printed).OnPress();
  // The look has to finish before the flow's own wait begins, so the two times add up, with a
  // little to spare.
  RunFor(Thief_ObjectSearch::kLook + Thief_Gameflow::kBeforeSwitch + 0.1f);
  EXPECT_TRUE(flow->microscobeCam->IsShown());
  RunFor(Thief_Gameflow::kBeforeMatch);
  EXPECT_TRUE(flow->microscobeObjs->IsShown());
  static_cast<Behaviour&>(clean).OnPress();  // Its collider was off; the search is over besides.
  EXPECT_FALSE(clean.selectTut->IsShown() && clean.GetObject().Get<Collider>().IsEnabled());
}

TEST_F(ThiefTest, TheSlotTakesOneCardAndASecondDroppedWithItGlidesBack) {
  Object& table = Root().AddChild("table");
  Object& slot = table.AddChild(Thief_CardSlot::kName, {0, -2, 0});
  AddBoxCollider(slot, {0.5f, 0.3f, 0.3f});
  slot.Add<Thief_CardSlot>().stickCardPos = slot.AddChild("in the slot");
  Thief_SelectID& wrong = AddCard(table, -0.3f, false);
  Thief_SelectID& right = AddCard(table, 0.3f, true);
  for (Thief_SelectID* card : {&wrong, &right}) {
    // Each card gets the same list of both colliders, its own included.
    card->fingerPrints = {wrong.GetObject().Get<Collider>(), right.GetObject().Get<Collider>()};
  }
  Frames(2);
  // Both cards land on the slot in one step.
  wrong.GetObject().SetPosition(slot.Position() + Vec3(-0.1f, 0, 0));
  right.GetObject().SetPosition(slot.Position() + Vec3(0.1f, 0, 0));
  // Covers the whole glide back, so the refused card is at rest when its position is read.
  RunFor(Thief_SelectID::kBack + 0.1f);
  // Which card wins the slot depends on the order of the contacts, so the test asks only that
  // exactly one did.
  EXPECT_TRUE(wrong.done != right.done) << "one card in the slot";
  Thief_SelectID& refused = wrong.done ? right : wrong;
  EXPECT_LT(glm::distance(refused.GetObject().Position(), refused.initPos), 0.01f) << "the other glides back";
  // The sum of the waits up to the slower ending, plus a second, so that a second ending would
  // have had time to appear.
  RunFor(Thief_SelectID::kBeforeVerdict + Thief_SelectID::kFadeCovered + Thief_SelectID::kWinDelay + 1);
  const GameManager& game = *GameManager::instance;
  // Either ending will do, as either card may be in the slot; both or neither would be wrong.
  EXPECT_TRUE(game.winUI->IsShown() != game.FailUI->IsShown()) << "one ending";
}

TEST_F(ThiefTest, TheLensRadarGoesOffOnceTheSearchMovesOn) {
  Object& radarObject = flow->xRay->AddChild("radar");
  auto& beam = AddBoxCollider(radarObject, Vec3(0.1f));
  beam.AsTrigger();
  auto& radar = radarObject.Add<Thief_ObjectRadar>();
  radar.img = AddBlankImage(Root());
  // Puts the flow into the lens stage by hand: its scene and camera shown, the print search's
  // camera hidden.
  flow->xRay->Show();
  flow->xRayCam->Show();
  flow->searchPrintCam->Hide();
  Frames(2);
  // Set directly in place of sweeping the beam over two objects; the radar notices the count in
  // its next update.
  radar.index = 2;  // Two finds.
  Frames(1);
  // The beam goes off within a frame, well before the rooms change, so nothing more can be found
  // during the wait and the fade.
  EXPECT_FALSE(beam.IsEnabled()) << "it finds nothing in the print search's room";
  RunFor(Thief_Gameflow::kBeforeSwitch + Thief_Gameflow::kFadeCovered + 0.1f);
  EXPECT_TRUE(flow->searchPrintCam->IsShown());
  EXPECT_FALSE(flow->xRayCam->IsShown());
}

}  // namespace
}  // namespace vow
