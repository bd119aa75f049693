/*
 * Runs the door check: guests walk up in line, get one verdict each, and the last verdict or a bad
 * guest let in decides the day. SetUp builds the door hidden, with its targets, a cop and three
 * guests in the queue; showing it starts the walk. ToTheCheckpoint waits until a guest's controls
 * are up, and the tests then call the same methods as the buttons. A verdict passes the turn on
 * through the queue's guestIndex, and endings are read from the game manager's panels.
 */
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/investigation/guest_list/GuestLevel_GameFlow.h"
#include "game/minigames/investigation/guest_list/GuestLevel_IDController.h"
#include "game/minigames/investigation/guest_list/GuestLevel_References.h"
#include "game/minigames/investigation/guest_list/GuestLevel_TheGuestController.h"
#include "game/minigames/investigation/guest_list/Guest_PenController.h"
#include "support/GameTest.h"

namespace vow {
namespace {

constexpr const char* kGestures[] = {"Walk", "Run", "HappyJump", "FearLook", "Dissapoint"};

/// A door with a cop and three guests in line, a metre apart, each with a pen, a tick and a cross.
class GuestListTest : public GameTest {
 protected:
  void SetUp() override {
    // SetUp is also called again inside a test, once per case; without this the old guests would
    // keep the first places and index 2 would point to a guest of an earlier door.
    guests.clear();
    OpenDay(26);
    // Stays hidden until a test shows it, which leaves time to change guests, cards or the
    // starting index.
    Object& door = AddHidden(Root(), "door");
    auto& places = door.Add<GuestLevel_References>();
    places.checkpointTarget = door.AddChild("checkpoint", {0, 0, 1});
    places.insideTarget = door.AddChild("inside", {0, 0, 0});
    places.dissapointTarget = door.AddChild("away", {0, 0, 6});
    places.runTarget = door.AddChild("lawn", {2, 0, 1});
    places.idShowTarget = door.AddChild("card held up", {0, 1.5f, 0.5f});
    cop = AddWalker(door, "cop", {-1, 0, 1});
    cop->isCop = true;
    places.theCop = cop;
    queue = door.Add<GuestLevel_GameFlow>();
    for (int i = 0; i < 3; ++i) {
      const Ref<GuestLevel_TheGuestController> guest = AddGuest(door, i);
      queue->guests.push_back(guest);
      guests.push_back(guest);
    }
    // This flag, not the length of the queue, is set on the last guest, whose verdict ends the
    // day.
    guests.back()->theLastOne = true;
    door_ = door;
  }

  // Makes what the cop and the guests have in common; a guest's controls, camera and pen are added
  // by AddGuest, since the cop is never judged.
  Ref<GuestLevel_TheGuestController> AddWalker(Object& door, const std::string& name, Vec3 at) {
    Object& walker = door.AddChild(name, at);
    auto& guest = walker.Add<GuestLevel_TheGuestController>();
    guest.anim = AddBlankAnimator(walker, {std::begin(kGestures), std::end(kGestures)});
    guest.moveSpeed = 2;
    return guest;
  }

  Ref<GuestLevel_TheGuestController> AddGuest(Object& door, int place) {
    // Places 0, 1 and 2 stand at z 2, 3 and 4, so the first has one metre to walk to the
    // checkpoint at z 1.
    const Ref<GuestLevel_TheGuestController> guest = AddWalker(door, "guest", {0, 0, 2.f + place});
    guest->colorButtons = AddHidden(door, "buttons");
    guest->drawCamera = AddHidden(door, "close-up");
    Object& pen = AddHidden(door, "pen");
    auto& flight = pen.Add<Guest_PenController>();
    flight.target = door.AddChild("list");
    guest->guest_PenController = flight;
    guest->drawPen = pen;
    guest->penInk = pen.Add<MeshRenderer>(Mesh{}, kWhite);
    guest->aproveDraw = AddBlankImage(door);
    guest->rejectDraw = AddBlankImage(door);
    return guest;
  }

  /// Opens the door check and waits until the guest at `index` can be judged.
  void ToTheCheckpoint(int index) {
    // Only the first call opens the door, so a test can call this for one guest after another.
    if (!door_->IsShown()) door_->Show();
    // The limit turns a guest who never arrives into a failed test and not an endless loop. The
    // assertion ends this helper alone; the calling test goes on.
    for (int frame = 0; frame < 1200 && !guests[index]->colorButtons->IsShown(); ++frame) Frames(1);
    ASSERT_TRUE(guests[index]->colorButtons->IsShown()) << "guest " << index << " never judged";
  }

  Object& Door() const { return *door_; }
  bool Won() const { return GameManager::instance->winUI->IsShown(); }
  bool Failed() const { return GameManager::instance->FailUI->IsShown(); }

  Ref<GuestLevel_GameFlow> queue;
  Ref<GuestLevel_TheGuestController> cop;
  std::vector<Ref<GuestLevel_TheGuestController>> guests;

 private:
  Ref<Object> door_;
};

TEST_F(GuestListTest, EachGuestTakesOneVerdictAndHandsTheTurnOnOnce) {
  ToTheCheckpoint(0);
  guests[0]->RightBTN();
  // Approval came first, so neither this rejection nor the next may have an effect. If one did,
  // the guest or the cop would be running below.
  guests[0]->LeftBTN();  // A second button, a swipe or a scribble on the same guest.
  guests[0]->GlitzaraRejectNormal();
  EXPECT_FALSE(guests[0]->colorButtons->IsShown()) << "the controls go with the verdict";
  ToTheCheckpoint(1);
  // Exactly 1: a turn handed on by each of the three calls would have brought up the later guests
  // too.
  EXPECT_EQ(queue->guestIndex, 1);
  EXPECT_FALSE(guests[0]->isRunningFromTheCop);
  EXPECT_FALSE(cop->isRunningFromTheCop);
  EXPECT_FALSE(guests[2]->isMovingCheckpoint) << "the next but one still waits";
  EXPECT_FALSE(Won() || Failed());
}

TEST_F(GuestListTest, TheLastGuestsVerdictEndsTheDayOnceAndOnlyLettingInABadGuestLoses) {
  struct Case {
    const char* verdict;
    bool bad;
    // A pointer to the verdict method, so that one loop can press different buttons.
    void (GuestLevel_TheGuestController::*press)();
    bool wins;
  };
  for (const Case& c : {Case{"approve a good one", false, &GuestLevel_TheGuestController::RightBTN, true},
                        Case{"approve a bad one", true, &GuestLevel_TheGuestController::RightBTN, false},
                        Case{"reject a bad one", true, &GuestLevel_TheGuestController::LeftBTN, true},
                        Case{"reject a good one", false, &GuestLevel_TheGuestController::LeftBTN, true},
                        Case{"send the star off", false, &GuestLevel_TheGuestController::GlitzaraRejectNormal, true},
                        Case{"let the star in", false, &GuestLevel_TheGuestController::GlitzaraAprove, true}}) {
    SCOPED_TRACE(c.verdict);
    // Builds a fresh day and door for each case, so that no ending is carried over from the last
    // one.
    SetUp();
    guests[2]->isBadGuy = c.bad;
    // Set before the door opens, so the queue starts with the last guest and the two before him
    // need no verdict.
    queue->guestIndex = 2;
    ToTheCheckpoint(2);
    (*guests[2].*c.press)();
    (*guests[2].*c.press)();
    // A late rejection after the two presses; for a bad guest who was let in, it must not turn the
    // loss into a win.
    guests[2]->LeftBTN();
    // Long enough for the verdict's wait and the slower of the endings to come up.
    RunFor(1 + 3.5f + 0.2f);
    EXPECT_EQ(Won(), c.wins);
    EXPECT_EQ(Failed(), !c.wins);
  }
}

TEST_F(GuestListTest, AfterTheDayIsDecidedTheQueueWalksOnButTakesNoVerdict) {
  guests[0]->isBadGuy = true;
  ToTheCheckpoint(0);
  guests[0]->RightBTN();
  // A bad guest let in loses at once, with two guests still in the queue.
  RunFor(1.1f);
  EXPECT_TRUE(LevelIsOver());
  for (int frame = 0; frame < 600 && !guests[1]->hasTalked; ++frame) Frames(1);
  // One more second after the talk, in which the controls would open if the day were still
  // undecided.
  RunFor(1);
  EXPECT_TRUE(guests[1]->hasTalked) << "the next guest still comes up";
  EXPECT_FALSE(guests[1]->colorButtons->IsShown());
  // Called directly although no button is up: the method itself has to refuse, and the failure
  // must stand.
  guests[1]->LeftBTN();
  RunFor(4);
  EXPECT_TRUE(Failed());
  EXPECT_FALSE(Won());
}

TEST_F(GuestListTest, TheStarsVideoWithNoneReadyLeavesHerPanelUp) {
  // Loading has to fail before the ready video is closed, or another could take its place.
  ads.failsToLoad = true;
  ads.Close(AdFormat::Rewarded);
  queue->guestIndex = 2;
  ToTheCheckpoint(2);
  guests[2]->GlitzaraReject();
  RunFor(2);
  EXPECT_TRUE(guests[2]->colorButtons->IsShown());
  // With no video shown there is no verdict, so the guest stays open to the next call.
  EXPECT_FALSE(guests[2]->Judged());
  guests[2]->GlitzaraRejectNormal();  // She can still be judged another way.
  RunFor(1 + 3.5f);
  EXPECT_TRUE(Won());
}

TEST_F(GuestListTest, ACardGuestsControlsOpenOnlyAfterTheCardIsReadAndHandedBack) {
  Object& card = guests[0]->GetObject().AddChild("card");
  auto& id = card.Add<GuestLevel_IDController>();
  id.cardCollider = AddBoxCollider(card, Vec3(0.1f));
  id.checkBTNUi = AddHidden(Root(), "hand back");
  id.clickTutorial = AddHidden(Root(), "tap hint");
  id.guest = guests[0];
  // Guest and card point to each other: the guest holds back the controls for the card, and the
  // card reports back once it is returned.
  guests[0]->idCard = id;
  Ref<GuestLevel_IDController> waiting;
  {
    Object& other = guests[1]->GetObject().AddChild("card");
    auto& second = other.Add<GuestLevel_IDController>();
    second.cardCollider = AddBoxCollider(other, Vec3(0.1f));
    second.checkBTNUi = AddHidden(Root(), "hand back");
    second.clickTutorial = AddHidden(Root(), "tap hint");
    second.guest = guests[1];
    guests[1]->idCard = second;
    // Kept outside the block, because the check that this card is still off comes after the door
    // has opened.
    waiting = second;
  }
  Door().Show();
  // Waits for the close-up and not the buttons, as ToTheCheckpoint does, because with a card the
  // buttons come much later.
  for (int frame = 0; frame < 900 && !guests[0]->drawCamera->IsShown(); ++frame) Frames(1);
  EXPECT_FALSE(guests[0]->colorButtons->IsShown()) << "not before the card";
  RunFor(0.6f);
  EXPECT_TRUE(id.cardCollider->IsEnabled());
  EXPECT_FALSE(waiting->cardCollider->IsEnabled()) << "a waiting guest's card takes no tap";
  // The card goes through two steps, a tap and then the hand-back button, each with its own
  // movement. The controls must still be closed between the two.
  id.OnPress();
  RunFor(1.1f);
  EXPECT_TRUE(id.checkBTNUi->IsShown());
  EXPECT_FALSE(guests[0]->colorButtons->IsShown());
  id.CheckBTN();
  RunFor(1.1f);
  EXPECT_TRUE(guests[0]->colorButtons->IsShown());
}

}  // namespace
}  // namespace vow
