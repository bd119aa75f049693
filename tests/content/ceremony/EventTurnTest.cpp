#include <gmock/gmock.h>

#include "content/cast/Roster.h"
#include "content/ceremony/CutScenes.h"
#include "content/ceremony/ThreeCoupleHall.h"
#include "content/screens/Adverts.h"
#include "engine/storage/Preferences.h"
#include "game/core/flow/GameManager.h"
#include "platform/Providers.h"
#include "player/TempFolder.h"
#include "support/EngineTest.h"
#include "walkthroughs/BadNetwork.h"

namespace vow {
namespace {

constexpr float kEventSeconds = 3;  ///< From the event's start until it sends its couple off.

/// A three-couple hall whose first couple has an event in place of their opening, and which sends them off together.
class EventTurn : public EngineTest {
 protected:
  EventTurn() : EngineTest({.scenes = BuildList(1, {"event turn", [this](Scene& scene) { Build(scene); }})}) {
    engine.Install(std::make_unique<Preferences>(folder.Path()));
    engine.Install<WebService>(std::make_unique<OfflineWeb>());
    InstallBuiltInProviders(folder.Path(), [](const std::string&) { return std::optional<std::string>(); });
    InstallAdverts();
    engine.LoadScene(0);
    Frames(2);
  }

  void Build(Scene& scene) {
    const Day day = BuildDay(scene);
    const ThreeCoupleHall hall = BuildThreeCoupleHall(day);
    part = hall.part;
    for (const char* name : {"Kofi", "Hank", "Mabel"}) {
      couples.push_back(hall.AddCouple(cast::CoupleOf(name)).controller);
      if (event) continue;
      Timeline& talk = AddCutScene(hall.root, "event");
      talk.clip.At(kEventSeconds, Call(hall.part, &JudgementController::WalkCoupletogether));
      event = talk.GetObject();
      hall.AddEvent(*event);
    }
  }

  /// Runs until `done`, and gives the seconds that took.
  float SecondsUntil(const std::function<bool()>& done, float longest = 20) {
    float seconds = 0;
    while (!done() && seconds < longest) {
      Frames(1);
      seconds += kFrameSeconds;
    }
    return seconds;
  }
  bool VerdictAsked() const { return part->JudgementUI->IsShown(); }

  TempFolder folder;
  Ref<JudgementController> part;
  std::vector<Ref<CoupleController>> couples;
  Ref<Object> event;
};

TEST_F(EventTurn, PlaysInPlaceOfTheVerdictAndCallsTheNextCoupleWhenTheWalkIsOver) {
  part->StartGame();
  SecondsUntil([&] { return event->IsShown(); });
  EXPECT_TRUE(event->IsShown());
  const float sentOff = SecondsUntil([&] { return part->coupleNum == 1 || VerdictAsked(); });
  EXPECT_FALSE(VerdictAsked()) << "the event's couple is not judged";
  EXPECT_NEAR(sentOff, kEventSeconds, 0.1f);

  // The next couple is called once the first are on their way, and is judged as usual.
  const float called =
      SecondsUntil([&] { return couples[1]->GetObject().Position() == part->couplesTransform[0]->Position(); });
  EXPECT_NEAR(called, 1.4f + 1, 0.1f);
  SecondsUntil([&] { return VerdictAsked(); });
  EXPECT_TRUE(VerdictAsked());
  EXPECT_EQ(part->coupleNum, 1);
}

}  // namespace
}  // namespace vow
