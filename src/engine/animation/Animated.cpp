#include "engine/animation/Animated.h"

#include <utility>

#include "engine/scene/Engine.h"

namespace vow {

class Animations : public System {
 public:
  Animations() {
    TheEngine().AddStep(Phase::Animation, [this] { Step(); });
  }

  void Join(Animated& animated) {
    if (!std::exchange(animated.advancing_, true)) all_.emplace_back(animated);
  }

 private:
  void Step() {
    const float delta = Time().delta;
    // By index: what an event shows joins the list, and takes its first pose before it is drawn.
    for (std::size_t index = 0; index < all_.size(); ++index) {
      Animated* animated = all_[index].Get();
      if (animated && animated->IsLive()) Guarded(animated, [&] { animated->Advance(delta); });
    }
    std::erase_if(all_, [](const Ref<Animated>& animated) {
      if (animated) animated->advancing_ = animated->IsLive();
      return !animated || !animated->advancing_;
    });
  }

  std::vector<Ref<Animated>> all_;
};

void Animated::OnEnable() { TheEngine().Get<Animations>().Join(*this); }

}  // namespace vow
