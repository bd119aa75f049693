/*
 * Places the heroine behind the desk and decides on every update, from the main camera's place and
 * direction, whether her body is shown. Her shadow is hidden for good at the start.
 */
#include "content/ceremony/Officiant.h"

#include "content/cast/Heroine.h"
#include "content/ceremony/HallRoom.h"
#include "engine/render/Camera.h"

namespace vow {
namespace {

class SeenFromTheFront : public Component {
 public:
  explicit SeenFromTheFront(Object& body) : body_(body) {}

 private:
  void OnUpdate() override {
    const Object& camera = Camera::Main().GetObject();
    // The camera's place in her own space: a positive z is in front of her.
    const Vec3 place = GetObject().ToLocal(camera.Position());
    // The signing shot is in front of her too, but looks away.
    body_->SetActive(place.z > 0 && glm::dot(camera.Forward(), GetObject().Forward()) < 0);
  }

  Ref<Object> body_;
};

}  // namespace

Actor AddOfficiant(const HallRoom& room) {
  Actor officiant(BuildHeroine(*room.set.spots.officiant), room.root);
  // The component sits on the root and switches the body below it, so that hiding the body does
  // not stop the updates that must show it again.
  officiant.root->Add<SeenFromTheFront>(officiant.body->GetObject());
  officiant.shadow->Hide();
  return officiant;
}

}  // namespace vow
