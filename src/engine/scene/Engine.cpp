/*
 * Runs the game in frames of a sixtieth of a second. Each frame moves the clock, then takes
 * systems, components and routines through a fixed order, frees what is doomed, changes scene if
 * asked and runs the output steps. Systems join in through AddStep, while component callbacks go
 * through the lifecycle. A scene request only waits in pending_ until AdvanceLoad, so a callback
 * that makes one goes on in the scene it has.
 */
#include "engine/scene/Engine.h"

#include <stdexcept>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Wiring.h"

namespace vow {
namespace {

constexpr float kLoadedProgress = 0.9f;

template <class Predicate>
std::vector<Object*> FindObjects(Search search, Predicate matches) {
  std::vector<Object*> all;
  for (const Scene* scene : {&TheEngine().ActiveScene(), &TheEngine().PersistentScene()}) {
    for (Object* top : scene->Root().Children()) {
      top->Visit(search, [&](Object& object) {
        if (matches(object)) all.push_back(&object);
      });
    }
  }
  return all;
}

}  // namespace

Engine::Engine(EngineConfig config)
    : random(config.seed),
      config_(std::move(config)),
      lifecycle_(std::make_unique<Lifecycle>()),
      scheduler_(std::make_unique<Scheduler>()),
      persistent_(std::make_unique<Scene>(-1, "persistent")),
      scene_(std::make_unique<Scene>(-1, "empty")) {
  if (current_) throw std::logic_error("an engine is already running");
  current_ = this;
}

// The scenes go first, while the systems that their components use are still there. The systems
// follow, newest first, and each leaves the key table before its destructor runs.
Engine::~Engine() {
  TearDown(*scene_);
  TearDown(*persistent_);
  pending_.reset();
  while (!systems_.empty()) {
    const auto system = std::move(systems_.back());
    systems_.pop_back();
    std::replace(systemsByKey_.begin(), systemsByKey_.end(), system.get(), static_cast<System*>(nullptr));
  }
  current_ = nullptr;
}

void Engine::Step() {
  ++clock.frame;
  // Read once, so a callback that sets or clears the flag midway changes the next frame and not
  // the rest of this one.
  const bool frozen = clock.frozen;
  const float scale = frozen ? 0 : clock.scale;
  clock.delta = kFrameSeconds * scale;
  // Summed in double, since adding up the float delta would pile up its rounding error.
  clock.now += double(scale) / 60;
  clock.realNow = double(clock.frame) / 60;

  lifecycle_->WakeNew();
  RunPhase(Phase::Input);
  RunPhase(Phase::Ui);
  if (!frozen) RunPhase(Phase::Touches);
  lifecycle_->RunStarts();
  StepPhysics();
  if (!frozen) {
    lifecycle_->RunUpdates();
    // Even a routine that only waits for the next frame rests, or it would take the touches meant for the cover.
    scheduler_->RunDue();
  }
  lifecycle_->WakeNew();
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Animation);
  RunPhase(Phase::Cameras);
  lifecycle_->RunLateUpdates();
  RunPhase(Phase::Effects);
  if (!frozen) scheduler_->RunEndOfFrame();
  lifecycle_->RunDestruction(clock.now);
  AdvanceLoad();
  RunPhase(Phase::Output);
}

void Engine::RunPhase(Phase phase) {
  // Steps are held by pointer, so one that is running stays put when AddStep makes the vector
  // grow.
  const auto& steps = steps_[std::size_t(phase)];
  // By index: a step may make a system, which adds its own.
  for (std::size_t i = 0; i < steps.size(); ++i) Guarded(nullptr, *steps[i]);
  lifecycle_->WakeNew();
}

// Cuts uneven game time into equal physics steps and carries the rest over: at scale 0.5 a step
// runs every second frame, at scale 2 two run in each. The tolerance keeps a rounding error from
// putting a due step off to the next frame.
void Engine::StepPhysics() {
  physicsOwed_ += clock.delta;
  for (; physicsOwed_ + Scheduler::kTolerance >= kFrameSeconds; physicsOwed_ -= kFrameSeconds) {
    lifecycle_->RunFixedUpdates();
    RunPhase(Phase::Physics);
  }
}

void Engine::SetPaused(bool isPaused) {
  lifecycle_->TellPaused(persistent_->Root(), isPaused);
  lifecycle_->TellPaused(scene_->Root(), isPaused);
  paused(isPaused);
}

System& Engine::Adopt(std::size_t key, std::unique_ptr<System> system) {
  if (SystemAt(key)) throw std::logic_error(system->Describe() + " is installed after its first use");
  if (systemsByKey_.size() <= key) systemsByKey_.resize(key + 1);
  systemsByKey_[key] = system.get();
  return *systems_.emplace_back(std::move(system));
}

void Engine::AddStep(Phase phase, Action step) {
  steps_[std::size_t(phase)].push_back(std::make_unique<Action>(std::move(step)));
}

void Engine::WakeNewComponents() { lifecycle_->WakeNew(); }

// Without a calendar, 60 frames make a second: frame 59 is still noon, frame 150 is two seconds
// past it.
LocalTime Engine::Now() const {
  return config_.calendar ? config_.calendar() : kFirstNoon + std::chrono::seconds(clock.frame / 60);
}

void Engine::LoadScene(int index) {
  if (index < 0 || index >= SceneCount()) return ReportError("there is no scene {}", index);
  pending_ = PendingLoad{.index = index};
}

std::shared_ptr<const BackgroundLoad> Engine::LoadSceneInBackground(int index) {
  LoadScene(index);
  // A bad index leaves pending_ as it was, so the caller gets a handle that is already done, not
  // one for some other load.
  if (!pending_ || pending_->index != index) return std::make_shared<BackgroundLoad>(BackgroundLoad{.done = true});
  return pending_->background = std::make_shared<BackgroundLoad>();
}

void Engine::AdvanceLoad() {
  if (!pending_) return;
  // The first call builds the scene, and each call asks prepareScene: an answer of 0.5 gives a
  // progress of 0.45, and 1 gives 0.9, with which the next frame's call goes on to the change.
  if (pending_->background && pending_->background->progress < kLoadedProgress) {
    if (!pending_->built) pending_->built = Build(pending_->index);
    pending_->background->progress = kLoadedProgress * (prepareScene ? Clamp01(prepareScene(*pending_->built)) : 1);
    return;
  }

  // Taken out first, so that a LoadScene from a callback below stands as a new request for the
  // next frame.
  PendingLoad load = *std::exchange(pending_, std::nullopt);
  // Built while the old scene still holds its meshes, so that those they share are not made again.
  if (!load.built) load.built = Build(load.index);
  TearDown(*scene_);
  scene_ = std::move(load.built);
  if (load.background) *load.background = {.progress = 1, .done = true};
  sceneWokeFrame_ = clock.frame;
  sceneChanged();
  // The builder may have added to the persistent scene too. Components that are already awake and
  // up to date there get no second callback.
  lifecycle_->WakeTree(persistent_->Root());
  lifecycle_->WakeTree(scene_->Root());
}

std::unique_ptr<Scene> Engine::Build(int index) {
  const SceneEntry& entry = config_.scenes[std::size_t(index)];
  auto scene = std::make_unique<Scene>(index, entry.name);
  lifecycle_->buildingScene = true;
  Guarded(nullptr, [&] { entry.build(*scene); });
  lifecycle_->buildingScene = false;
  for (const std::string& fault : WiringFaults(scene->Root())) ReportError("scene {}: {}", index, fault);
  return scene;
}

void Engine::TearDown(Scene& scene) {
  lifecycle_->Retire(scene.Root());
  // The objects go while an empty scene stands in their place, for destructors that look around.
  const Scene old = std::exchange(scene, Scene(-1, "empty"));
}

Object& Instantiate(const Template& recipe, Object* parent) {
  // Outside a scene build, the components of an active object get OnCreate and OnEnable before
  // this returns, while OnStart waits for RunStarts.
  Object& made = recipe(parent ? *parent : TheEngine().ActiveScene().Root());
  TheEngine().WakeNewComponents();
  return made;
}

std::vector<Object*> FindAllTagged(std::string_view tag, Search search) {
  return FindObjects(search, [&](const Object& object) { return object.tag == tag; });
}

std::vector<Object*> FindAllNamed(std::string_view name, Search search) {
  return FindObjects(search, [&](const Object& object) { return object.name == name; });
}

}  // namespace vow
