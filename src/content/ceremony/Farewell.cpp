#include "content/ceremony/Farewell.h"

#include "content/ceremony/Couple.h"
#include "content/ceremony/HallRoom.h"
#include "game/ceremony/WeddingPart.h"

namespace vow {
namespace {

constexpr float kUnderWay = 0.02f;  // Metres.
// Seconds until each is in the doorway; both are over before the next couple's first line.
constexpr float kLookAfterHim = 1.2f;
constexpr float kLookAfterHer = 1.9f;

class Farewell : public Behaviour {
 public:
  Ref<CoupleController> couple;
  Ref<Object> camera;

 private:
  void OnStart() override { StartRoutine(Watch()); }

  Routine Watch() {
    const Vec3 his = couple->Man->LocalPosition(), hers = couple->Woman->LocalPosition();
    const Ref<CoupleEvent> event = couple->coupleEvent;
    if (event->EventGameObject || event->ApproveEventObj) co_return;
    float hisWay = 0, herWay = 0;
    while (std::min(hisWay, herWay) < kUnderWay) {
      co_await NextFrame();
      if (event->timeline && event->timeline->IsShown()) co_return;
      hisWay = glm::distance(couple->Man->LocalPosition(), his);
      herWay = glm::distance(couple->Woman->LocalPosition(), hers);
    }

    const bool heIsLast = hisWay < herWay;
    const Object& last = heIsLast ? *couple->Man : *couple->Woman;
    const bool rightward = last.Position().x > couple->GetObject().ToWorld(heIsLast ? his : hers).x;
    const Object& exit = rightward ? *couple->rightTransform : *couple->leftTransform;
    camera->LookAt(exit.Position() * 0.7f + 1.2f * kUp);
    camera->Show();
    const WeddingPart& hall = *WeddingPart::instance;
    if (hall.coupleNum >= hall.coupleCount) co_return;
    // A couple with a script of its own starts it on the way up, and leaves time only for the shorter look.
    const bool hurried = heIsLast || hall.CurrentCouple().coupleEvent->EventGameObject;
    co_await Seconds(hurried ? kLookAfterHim : kLookAfterHer);
    camera->Hide();
  }
};

}  // namespace

void AddFarewell(const HallRoom& room, const Couple& couple) {
  auto& farewell = couple.root.Add<Farewell>();
  farewell.couple = couple.controller;
  farewell.camera = AddShotCamera(room.set.shots.desk, 0.9f);
}

}  // namespace vow
