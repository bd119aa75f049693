/*
 * Checks a scan in which a beam raises the reading of the person it touches, one point at a time,
 * up to that person's own target. The beam is a small trigger on a kinematic body, and the tests
 * move it between people and then run frames so that physics can report the contact. The beam
 * holds the status text and the count of full readings, while each target keeps its own value,
 * label and heart. When two readings are full the beam finishes and the lens stops and puts its
 * hints away.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/investigation/lens/XRayController.h"
#include "game/minigames/investigation/love_gun/LoveGunTarget.h"
#include "game/minigames/investigation/love_gun/LoveGunTrigger.h"
#include "support/GameTest.h"

namespace vow {
namespace {

/// A beam on a kinematic body, moved by hand between people who stand 2 m apart.
class LoveScanTest : public GameTest {
 protected:
  void SetUp() override {
    Open(1);
    Object& lensObject = Root().AddChild("lens");
    lens = lensObject.Add<XRayController>();
    // The lens is off unless a test turns it on; only the test of the scan's end needs it to run.
    lens->SetEnabled(false);
    lens->info = AddHidden(lensObject, "info");
    lens->tutorial2 = AddHidden(lensObject, "tutorial2");

    Object& gun = Root().AddChild("gun", kAway);
    AddKinematicBody(gun);
    AddBoxCollider(gun, Vec3(0.1f)).AsTrigger();
    beam = gun.Add<LoveGunTrigger>();
    beam->xray = lens;
    beam->textValue = AddLabel(Root());
    gun_ = gun;
  }

  // Makes a person whom the beam can touch. Only the tag "Trigger" lets the reading count, so
  // another tag makes a bystander with otherwise the same parts.
  LoveGunTarget& AddPerson(float x, int love, std::string tag = "Trigger") {
    Object& person = Root().AddChild("person", {x, 0, 0});
    person.tag = std::move(tag);
    AddSphereCollider(person, 0.3f);
    auto& target = person.Add<LoveGunTarget>();
    target.targetValue = love;
    target.beam = beam;
    target.heartUI = AddBlankImage(Root());
    target.valueText = AddLabel(Root());
    return target;
  }

  void AimAt(float x) {
    gun_->SetPosition({x, 0, 0});
    // The contact is found by physics and not by the move itself, so frames must pass before the
    // status or a value is read.
    Frames(2);
  }
  void AimAway() { AimAt(kAway.x); }
  std::string Status() const { return beam->textValue->text; }

  // This is 5 m from the nearest person, who stands at 0, so the beam touches nobody here.
  static constexpr Vec3 kAway{-5, 0, 0};
  Ref<XRayController> lens;
  Ref<LoveGunTrigger> beam;

 private:
  Ref<Object> gun_;
};

TEST_F(LoveScanTest, AReadingCountsOnlyUnderTheBeamAndGoesOnFromWhereItWas) {
  LoveGunTarget& her = AddPerson(0, 60);
  Frames(1);
  EXPECT_EQ(her.valueText->text, "%0");
  EXPECT_EQ(Status(), "SEARCH");

  AimAt(0);
  EXPECT_EQ(Status(), "CALCULATE");
  EXPECT_GE(her.currentValue, 1) << "the first point at once";
  RunFor(0.5f);
  const int counted = her.currentValue;
  // The count follows from time divided by the seconds for a point; the 3 points of slack allow
  // for the frames spent aiming and for rounding.
  EXPECT_NEAR(counted, 0.5f / LoveGunTarget::kPointSeconds, 3);
  EXPECT_EQ(her.valueText->text, "%" + std::to_string(counted));
  // The heart fills against 100 and not against her target, so a reading of 30 fills 0.3 of it
  // although she is full at 60.
  EXPECT_FLOAT_EQ(her.heartUI->fillAmount, float(counted) / 100);

  AimAway();
  EXPECT_EQ(Status(), "SEARCH");
  const int kept = her.currentValue;
  RunFor(1);
  EXPECT_EQ(her.currentValue, kept) << "off the beam, her reading waits";

  AimAt(0);
  // Coming back gives one point at once, as the first touch did, and goes on from the kept value
  // instead of from 0.
  EXPECT_EQ(her.currentValue, kept + 1);
  RunFor(2);
  EXPECT_EQ(her.currentValue, 60);
  EXPECT_TRUE(her.full);
  EXPECT_EQ(Status(), "DONE");
  EXPECT_EQ(beam->fullCount, 1);
  AimAway();
  AimAt(0);
  EXPECT_EQ(Status(), "DONE") << "a full reading is done at once";
  EXPECT_EQ(beam->fullCount, 1) << "and counted once";
  EXPECT_FALSE(beam->finishCalculate) << "one full reading is not the end";
}

TEST_F(LoveScanTest, TheScanEndsWhenBothAreFullAndOthersDoNotCount) {
  LoveGunTarget& first = AddPerson(0, 5);
  LoveGunTarget& second = AddPerson(2, 0);
  LoveGunTarget& bystander = AddPerson(4, 50, "Untagged");
  // The lever has the right tag and a collider but no LoveGunTarget, so the beam must cope with a
  // tagged object that has nothing to read.
  Root().AddChild("lever", {6, 0, 0}).tag = "Trigger";
  AddBoxCollider(*Root().FindChild("lever"), Vec3(0.3f));
  lens->SetEnabled(true);
  Frames(1);
  lens->tutorial2->Show();

  AimAt(4);
  AimAt(6);
  EXPECT_EQ(Status(), "SEARCH") << "neither an untagged person nor a tagged lever is read";
  EXPECT_EQ(bystander.currentValue, 0);

  AimAt(0);
  // Five points are enough for the first person, so this short stay fills her before the beam
  // moves on.
  RunFor(0.3f);
  AimAt(2);
  EXPECT_TRUE(second.full) << "nothing to count is full at the first touch";
  EXPECT_TRUE(first.full);
  EXPECT_EQ(Status(), "DONE");
  // The status is DONE on contact, but the end of the scan is looked for only after one more
  // frame.
  Frames(1);
  EXPECT_TRUE(beam->finishCalculate);
  EXPECT_TRUE(lens->stopControl);
  EXPECT_FALSE(lens->tutorial2->IsShown()) << "the hints go with the scan";
  EXPECT_FALSE(lens->info->IsShown());
}

}  // namespace
}  // namespace vow
