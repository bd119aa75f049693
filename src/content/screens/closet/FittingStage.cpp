/*
 * Builds the hidden dressing room where the heroine and her pet react to each new choice. The
 * reactions hang on events: a loaded look makes her turntable twirl, and a shown pet sets off its
 * happy animation, both with particles and a sound. AddFittingShot places the matching camera view
 * from the same origin, so the room and its shots move together.
 */
#include "content/screens/closet/FittingStage.h"

#include "content/cast/ChosenPet.h"
#include "content/cast/Heroine.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/screens/Day.h"
#include "content/sets/DressingRoom.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"

namespace vow {
namespace {

/// Further down than any camera sees.
constexpr Vec3 kOrigin{0, -300, 0};

void AddModelling(Object& stage, AudioSource& music) {
  Object& turntable = stage.AddChild("turntable", kPodiumTop);
  auto& turner = turntable.Add<Animator>();
  // A full turn in 0.7 seconds, which ends facing the way it began.
  turner.Add("Twirl").Turn(turntable, {{0, {}}, {0.7f, {0, 360, 0}}}).Fade(0);
  ParticleSystem& sparkles = AddEffect(stage, effect::SparkleBurst().OnRequest(), {0, 1, -0.5f});

  const Figure heroine = BuildHeroine(turntable, {}, 172);
  LetHerPlay(heroine, music);
  heroine.root->Get<MainCharacterAppearance>().loaded.Add([&turner, &sparkles] {
    // Without this check, a look loaded while the turntable isn't live would still set off the
    // sparkles and the sound.
    if (!turner.IsLive()) return;
    turner.SetTrigger("Twirl");
    sparkles.Play();
    Mixer().PlayOneShot(sfx::Sparkle());
  });
}

void AddPet(Object& stage) {
  Pet_MainCharacterAppearance& pets = BuildChosenPet(stage, kPetCushionTop, 205);
  ParticleSystem& hearts = AddEffect(stage, effect::HeartBurst().OnRequest(), kPetCushionTop + kUp * 0.6f, 0.6f);
  pets.petShown.Add([&pets, &hearts] {
    auto* pet = pets.GetObject().FindInChildren<Animator>();
    // There is nothing to animate when no pet has been chosen.
    if (!pet) return;
    pet->SetTrigger("Happy");
    hearts.Play();
    Mixer().PlayOneShot(pet->GetObject().tag == "Cat" ? sfx::Meow() : sfx::Bark());
  });
}

}  // namespace

Object& AddFittingStage(const Frame& frame) {
  Object& stage = frame.Root().AddChild("fitting stage", kOrigin);
  stage.Hide();
  stage.AddChild("camera").Add<Camera>().farPlane = 20;
  stage.Add<Lighting>(Light{.hazeStart = 20, .hazeEnd = 30, .shadowDistance = 12});
  AddDressingRoom(stage);
  AddModelling(stage, frame.music);
  AddPet(stage);
  return stage;
}

void AddFittingShot(Object& parent, bool favoursPet) {
  // For the pet's view the middle is (0.42, -299.83, 0) and the camera stands at (0.42, -298.13,
  // -8), looking slightly down. With no blend time the view cuts straight to the stage.
  const Vec3 middle = kOrigin + Vec3(favoursPet ? 0.42f : 0.08f, 0.17f, 0);
  AddVirtualCamera(parent, "shot", middle + Vec3(0, 1.7f, -8), middle, favoursPet ? 27 : 28).blendIn = 0;
}

}  // namespace vow
