/*
 * Builds the walk to the wedding and hands over to the hall at its end. BuildWalk makes two
 * branches, the park outdoors and a hidden one indoors, and puts the runner, her pet, the cameras
 * and the finish into the first. At the finish the second is shown, which starts Arrival: it
 * restores the day's music and camera blending and seats the followers. The runner's list of
 * followers is the shared state that decides each newcomer's place in the train and chair in the
 * hall, so they must be added one at a time.
 */
#include "content/runner/Walk.h"

#include "content/cast/ChosenPet.h"
#include "content/cast/Heroine.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/props/Furniture.h"
#include "content/runner/WalkScreens.h"
#include "content/sets/hall/HallSet.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/PathFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/flow/DirectPlay.h"
#include "game/runner/HaltingStops.h"
#include "game/runner/RunnerPart.h"
#include "game/runner/Runner_Follow.h"
#include "game/wardrobe/closet/Appearances.h"

namespace vow {
namespace {

// The camera rig's default blend while she walks; the time it replaces is kept for the hall.
constexpr float kBlendSeconds = 1.3f;

/// Her steps, heard by the distance that she covers.
class Footsteps : public Component {
 public:
  Ref<PathFollower> walker;
  Ref<AudioSource> source;

 private:
  void OnUpdate() override {
    // A stride grows with speed: 4.2 / 5.8 gives 0.72 m. At a speed of 2 it would be 0.34, so the
    // floor of 0.45 keeps slow steps from pattering.
    const float step = std::max(0.45f, walker->speed / 5.8f);
    if (walker->distance - heardAt_ < step) return;
    // Counts on from where she is now, so a frame that covers several strides still makes one
    // sound.
    heardAt_ = walker->distance;
    source->PlayOneShot(sfx::Footstep(), 0.35f);
  }

  // The same start as the follower's distance, so no step sounds before she has moved.
  float heardAt_ = Park::kStart;
};

/// Changes over from the park to the hall, behind the fade.
class Arrival : public Behaviour {
 public:
  Ref<AudioSource> music;
  // The blend time found when play began. It stays 0 if the walk was skipped for direct play.
  float hallBlendSeconds = 0;
  Event<> followersPlaced;

 private:
  // Runs when the indoors branch is shown. BuildWalk hides that branch before adding this
  // component, so the change doesn't start during the build.
  void OnEnable() override { StartRoutine(CutIn()); }

  Routine CutIn() {
    music->volume = 1;
    // No blending for a moment, so that the view cuts to the hall instead of gliding there from
    // the park. The hall's own blend time comes back once the cut is over.
    TheCameraRig().defaultBlendTime = 0;
    co_await Seconds(0.15f);
    TheCameraRig().defaultBlendTime = hallBlendSeconds;
    followersPlaced();
  }
};

/// The camera keeps far enough off for the coarse meshes, which would not do for the heroine and her pet.
void KeepFine(Object& root) {
  for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
    renderer->detail = Detail::Fine;
  }
}

RunnerPart& AddRunner(const Park& park) {
  Object& walker = park.AddSpot("walker", 0);
  auto& runner = walker.Add<RunnerPart>();
  runner.minSpeed = 2;
  runner.maxSpeed = 4.2f;
  auto& follower = walker.Add<PathFollower>();
  follower.path = park.path;
  follower.distance = Park::kStart;
  // Disabled while the level is built, so that she stays at the start of the path.
  follower.SetEnabled(false);
  walker.Add<AudioSource>(music::Outdoors()).loop = true;
  walker.Add<Runner_Player>();
  // The capsule and the kinematic body are what let the trigger boxes of the stops and the finish
  // notice her.
  AddCapsuleCollider(walker, 0.35f, 1.6f, {0, 0.8f, 0});
  AddKinematicBody(walker);
  runner.hapticSource = walker.Add<HapticSource>(HapticClip{0.15f, 1});
  runner.hapticSource->loop = true;

  auto& steps = walker.Add<Footsteps>();
  steps.walker = follower;
  // On a child of its own, since the walker's AudioSource already plays the tune.
  steps.source = walker.AddChild("steps").Add<AudioSource>();
  AddEffect(walker, effect::Petals(), {0, 4, 3}, 1.3f);
  return runner;
}

void AddPet(RunnerPart& runner) {
  Object& walker = runner.GetObject();
  runner.forPetTransform = walker.AddChild("beside the pet", {-0.35f, 0, 0});
  runner.petStartSource = walker.AddChild("pet's voice").Add<AudioSource>();
  runner.dogBark = sfx::Bark();
  runner.catMeow = sfx::Meow();
  auto& pets = BuildChosenPet(walker, {0.6f, 0, 0.4f}, 0);
  pets.petShown.Add(Call(runner, &RunnerPart::MovePlayerForPet));
  for (const auto& pet : pets.hair) {
    auto* animator = pet->TryGet<Animator>();
    // A pet without an animator is left out of both lists, so that an index means the same pet in
    // `dogs` and in `dogAnimators`.
    if (!animator) continue;
    runner.dogs.push_back(pet);
    runner.dogAnimators.emplace_back(animator);
  }
}

void AddCameras(const Park& park, RunnerPart& runner) {
  Object& start = park.AddSpot("start", 0);
  runner.startCam2 = AddVirtualCamera(start, "second start camera", {2.2f, 2, 3}, {0, 0.9f, 0}).GetObject();
  runner.startCam = AddVirtualCamera(start, "start camera", {2.7f, 1.8f, 5.4f}, {-0.25f, 0.8f, -0.6f}, 52).GetObject();
  runner.walkCam = AddVirtualCamera(start, "walk camera", {}, kForward, 56)
                       .Chase(runner.GetObject(), {0.25f, 3.2f, -5.6f}, {-0.05f, 0.9f, 1.8f}, 0.2f)
                       .GetObject();
  // Hidden from the outset, so that the walk opens on the start cameras.
  runner.walkCam->Hide();
}

void AddFinish(const Park& park, Object& outdoors, Object& indoors) {
  // At walking pace she reaches the doors as the fade begins.
  constexpr float kBeforeDoors = 5.2f;
  // The finish camera aims by the same constant, so it still looks at the doors if this distance
  // is changed.
  Object& line = park.AddSpot("finish", park.doorway - kBeforeDoors);
  AddBoxCollider(line, {3, 2, 0.4f}, kUp).AsTrigger();
  auto& finish = line.Add<Runner_Finish>();
  finish.finishCam = AddHiddenCamera(line, "finish camera", {0, 2.4f, -5.2f}, {0, 1.9f, kBeforeDoors}, 58);
  finish.weddingPart = indoors;
  finish.runnerPart = outdoors;
  finish.door = park.doors;
}

}  // namespace

// The HUD must already hold a "money" child with an "icon" in it, and the heroine is built before
// the cameras and the finish are wired to the runner.
Walk BuildWalk(const Day& day, const ParkLook& look) {
  Object& outdoors = day.set.AddChild("outdoors");
  Object& indoors = day.level.AddChild("indoors");
  indoors.Hide();
  auto& arrival = indoors.Add<Arrival>();
  arrival.music = day.music;

  const Park park = BuildPark(outdoors, look);
  RunnerPart& runner = AddRunner(park);
  const Figure heroine = BuildHeroine(runner.GetObject());
  LetHerPlay(heroine, day.music);
  runner.normalPosition = heroine.root;
  runner.animators = {heroine.animator};
  AddPet(runner);
  AddCameras(park, runner);
  AddFinish(park, outdoors, indoors);
  Object& ui = outdoors.AddChild("walk screens");
  AddPaceControls(ui, runner);
  day.hud.FindChild("money")->FindChild("icon")->tag = "MoneyTarget";

  day.OnPlay([arrival = Ref(arrival), runner = Ref(runner)] {
    if (IsDirectPlay()) return;  // Only the minigame inside the walk is played.
    // The exchange sets the walk's blend time and saves the old one in a single step; Arrival puts
    // that one back.
    arrival->hallBlendSeconds = std::exchange(TheCameraRig().defaultBlendTime, kBlendSeconds);
    arrival->music->volume = 0;  // The walk has a tune of its own.
    KeepFine(runner->GetObject());
    runner->GameStart();
  });
  // The second Day keeps the screens and buttons of the first, but its set and level lie under the
  // hidden branch, so what is built on it stays out of sight until the finish.
  return {
      day,    Day{day, indoors.AddChild("set"), indoors.AddChild("level"), day.startScreen, day.play, day.skipButton},
      park,   ui,
      runner, heroine};
}

namespace {

/// Her train: behind her on the left, then on the right, then straight behind.
constexpr Vec3 kTrain[] = {{-0.95f, 0, -0.5f}, {0.9f, 0, -0.9f}, {0, 0, -1.7f}};

/// Sets `figure` to keep up with her, and to take `seat` behind the doors.
Runner_Follow& Follow(const Walk& walk, const Figure& figure, Object& seat) {
  // The list's length before this figure joins it, so the first gets place 0. There are three
  // places, joiners included.
  const int index = int(walk.runner.followers.size());
  const Vec3 place = At(kTrain, index);
  Object& walker = walk.runner.GetObject();
  auto& follower = figure.root->Add<Runner_Follow>();
  follower.target = walker.AddChild("follower's place", place);
  // Five metres ahead of the place itself, so that the follower looks along the walk and not at
  // her back.
  follower.lookAtTarget = walker.AddChild("follower's aim", place + 5.f * kForward);
  follower.duration = walk.runner.maxSpeed - 0.6f;
  follower.WeddingPose = seat;
  walk.runner.followers.emplace_back(follower);
  // Arrival sits on the parent of the indoor set, so that set must stay a direct child of the
  // branch. The seat's scale is taken over here, at the change to the hall, and the walking
  // animation gives way to sitting.
  walk.indoors.set.Parent()->Get<Arrival>().followersPlaced.Add([figure, seat = follower.WeddingPose] {
    figure.root->SetLocalScale(seat->LocalScale());
    figure.root->Get<Poser>().seatHeight = props::kSeatHeight;
    figure.animator->SetBool("Walk", false);
    figure.animator->SetRest("Sit");
  });
  return follower;
}

}  // namespace

void Walk::AddFollowers(const std::vector<Person>& people, const HallSet& hall) const {
  Object& walker = runner.GetObject();
  for (const Person& person : people) {
    const Vec3 place = At(kTrain, int(runner.followers.size()));
    const Figure figure = BuildFigure(day.set, person, walker.ToWorld(place), walker.Euler().y);
    // The chair is chosen before Follow lengthens the list, so the first follower gets seat 2 and
    // the next seat 3.
    Follow(*this, figure, *At(hall.spots.seats, FreeSeat()));
    figure.animator->SetBool("Walk", true);
  }
}

// Counts everybody in the list, also joiners who are still waiting by the path, so their numbers
// are not given out twice.
int Walk::FreeSeat() const {
  constexpr int kFirstFreeSeat = 2;
  return kFirstFreeSeat + int(runner.followers.size());
}

Runner_Follow& Walk::AddJoiner(const Figure& figure, Object& seat) const {
  Runner_Follow& follower = Follow(*this, figure, seat);
  // Already in the list, with a place and a seat, but standing still until enabled.
  follower.SetEnabled(false);
  return follower;
}

Object& Walk::AddStopCamera(float metres) const {
  return AddHiddenCamera(park.AddSpot("stop view", metres), "stop camera", {5.2f, 2.5f, 2.4f}, {0.1f, -0.3f, -0.95f},
                         56);
}

}  // namespace vow
