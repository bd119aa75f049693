/*
 * Ties particles, crowd reactions and sound to a figure's gestures by polling its animator every
 * frame. During hangs a watcher on the figure's root; the tears and the kiss differ just in the
 * gesture watched, the effects listed and the action run at its start. The effects are filled in
 * after During returns, which works because the watcher reads them only when the gesture starts or
 * stops.
 */
#include "content/ceremony/CoupleMood.h"

#include "content/ceremony/Couple.h"
#include "content/ceremony/HallRoom.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"

namespace vow {
namespace {

/// Plays effects for as long as a figure makes one gesture.
class GestureEffects : public Component {
 public:
  Ref<Animator> animator;
  const char* gesture = "";
  std::vector<Ref<ParticleSystem>> effects;
  Action begun;

 private:
  void OnUpdate() override {
    const bool playing = animator && animator->IsPlaying(gesture);
    // exchange stores the new state and returns the old one, so the code below runs once at each
    // start and once at each stop, not on every frame of the gesture.
    if (playing == std::exchange(playing_, playing)) return;
    for (const Ref<ParticleSystem>& effect : effects) playing ? effect->Play() : effect->Stop();
    if (playing) begun();
  }

  bool playing_ = false;
};

GestureEffects& During(const Figure& figure, const char* gesture, Action begun) {
  auto& watcher = figure.root->Add<GestureEffects>();
  watcher.animator = figure.animator;
  watcher.gesture = gesture;
  watcher.begun = std::move(begun);
  return watcher;
}

}  // namespace

void AddTears(const HallRoom& room, const Actor& person) {
  Object& eyes = person.head->AddChild("eyes", {0, -0.15f, 0.95f});
  // Cancels the head's scale for the teardrops: under a head scaled to 2 the eyes get 0.5.
  eyes.SetLocalScale(1.f / person.head->Scale());
  During(person, "Cry", Call(room.guests, &Guests::React, Reaction::Sad, 1.6f)).effects = {
      AddEffect(eyes, effect::Tears().OnRequest())};
}

void AddKissJoy(const HallRoom& room, const Figure& kisser, Object& around, const char* gesture) {
  auto& crowd = around.Add<AudioSource>(sfx::Cheer());
  auto& kiss =
      During(kisser, gesture,
             InOrder({Call(room.guests, &Guests::React, Reaction::Cheer, 0.3f), Call(crowd, &AudioSource::Play)}));
  kiss.effects = {AddEffect(around, effect::Hearts().OnRequest(), {0, 1.7f, 0}),
                  AddEffect(around, effect::Petals().OnRequest(), {0, 3, 0})};
  // The two poppers mirror each other: the one at x = -1 is rolled by -18, the one at x = 1 by 18.
  for (const float side : {-1.f, 1.f}) {
    ParticleSystem& popper = AddEffect(around, effect::Confetti().OnRequest(), {side, 0.7f, 0});
    popper.GetObject().SetLocalEuler({0, 0, 18 * side});
    kiss.effects.emplace_back(popper);
  }
}

void AddCoupleMood(const HallRoom& room, const Couple& couple) {
  for (const Actor* partner : {&couple.man, &couple.woman}) AddTears(room, *partner);
  AddKissJoy(room, couple.woman, couple.root);
}

}  // namespace vow
