#include "content/screens/Curtain.h"

#include "content/kit/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"

namespace vow {
namespace {

/// Scenes are swapped half a second after they ask for the fade.
constexpr float kFadeSeconds = 0.4f;

/// Goes on from wherever it is, so that a fade that is cut short never jumps.
class Curtain : public Component {
 public:
  Ref<UiGroup> cloth;
  Ref<Object> emblem;

  void Set(bool closed) { closed_ = closed; }

 private:
  void OnUpdate() override {
    // A panel that has stopped time must stay within reach, since nothing else would ever lift the curtain.
    const bool closed = closed_ && Time().scale > 0;
    cloth->alpha = MoveTowards(cloth->alpha, closed ? 1 : 0, kFrameSeconds / kFadeSeconds);
    cloth->blocksPointer = closed || cloth->alpha > 0.5f;
    cloth->GetObject().SetActive(cloth->alpha > 0);
    emblem->SetLocalScale(Lerp(2.2f, 1.f, SmoothStep(0, 1, cloth->alpha)));
  }

  bool closed_ = true;
};

}  // namespace

Animator& AddCurtain(Object& parent) {
  Object& screen = AddScreen(parent, "curtain", UiLayer::Fade);
  Image& cloth = AddImage(screen, "cloth", style::Gradient(0xFFB3CF, 0xA678F2));
  cloth.blocksPointer = true;
  Object& emblem = AddImage(cloth.GetObject(), "heart", icon::Heart(), AtCentre(0, 0, Vec2(420))).GetObject();
  AddImage(emblem, "ring", Emoji{"💍"}, AtCentre(0, 10, Vec2(170)));

  auto& curtain = screen.Add<Curtain>();
  curtain.cloth = cloth.GetObject().Add<UiGroup>();
  curtain.emblem = emblem;
  auto& animator = screen.Add<Animator>();
  animator.unscaled = true;
  animator.Add("FadeIn").At(0, Call(curtain, &Curtain::Set, true)).Stay();
  animator.Add("FadeOut").At(0, Call(curtain, &Curtain::Set, false)).Stay();
  return animator;
}

}  // namespace vow
