#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"

namespace vow {

class Lifecycle;
class Scheduler;

/// The places in a frame where systems run, in order. See Engine::Step for what lies between them.
enum class Phase { Input, Ui, Touches, Physics, Tweens, Animation, Cameras, Effects, Output };

/// A service of the engine, such as physics or the save. There is one of each class; see Engine::Get.
class System : public Tracked {};

/// Wall-clock time in the player's time zone.
using LocalTime = std::chrono::local_seconds;
inline constexpr LocalTime kFirstNoon =
    std::chrono::local_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);

struct EngineConfig {
  BuildList scenes;
  std::uint64_t seed = 1;
  /// The calendar. When unset it starts at kFirstNoon and follows the frames.
  std::function<LocalTime()> calendar;
};

/// A scene load that runs while the old scene plays on.
struct BackgroundLoad {
  float progress = 0;  ///< 0.9 once everything is in; the scene changes on the frame after.
  bool done = false;
};

/// Owns the scenes, the clock and the systems, and steps them a frame at a time. One exists at a time.
class Engine {
 public:
  /// Starts in an empty scene of index -1.
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current() { return *current_; }

  /// Runs one frame.
  void Step();

  /// Tells components and systems that the game went to the background or came back.
  void SetPaused(bool isPaused);
  Event<bool> paused;

  // Systems

  /// The system of class T, made on first use. Its constructor may call AddStep.
  template <std::derived_from<System> T>
  T& Get() {
    if (T* system = TryGet<T>()) return *system;
    if constexpr (std::is_default_constructible_v<T>) {
      return Install<T>(std::make_unique<T>());
    } else {
      ThrowFault("no " + TypeName(typeid(T)) + " is installed");
    }
  }
  template <std::derived_from<System> T>
  T* TryGet() {
    return static_cast<T*>(SystemAt(SystemKey<T>()));
  }
  /// For a system that takes arguments or stands behind an interface. Comes before its first use.
  template <std::derived_from<System> T>
  T& Install(std::unique_ptr<T> system) {
    return static_cast<T&>(Adopt(SystemKey<T>(), std::move(system)));
  }
  /// Runs `step` once a frame; in Phase::Physics, once a physics step.
  void AddStep(Phase phase, Action step);

  // Scenes

  Scene& ActiveScene() const { return *scene_; }
  /// Holds the persistent objects.
  Scene& PersistentScene() const { return *persistent_; }
  /// The scene woke at the end of the last frame: nothing in it has started yet.
  bool SceneIsNew() const { return sceneWokeFrame_ == clock.frame; }
  int SceneCount() const { return int(config_.scenes.size()); }
  /// Changes scene at the end of the frame. The last request wins.
  void LoadScene(int index);
  std::shared_ptr<const BackgroundLoad> LoadSceneInBackground(int index);
  /// Asked each frame of a background load to get the built scene ready to draw; returns how far it is, 0 to 1.
  std::function<float(Scene&)> prepareScene;
  /// The old scene is gone and the next is about to wake.
  Event<> sceneChanged;

  /// Builds scene `index` without waking it, and reports its wiring faults. LoadScene is the way to open one.
  std::unique_ptr<Scene> Build(int index);

  /// Wakes the components that were added since the last step of the frame.
  void WakeNewComponents();

  Clock clock;
  Random random;
  LocalTime Now() const;

  Lifecycle& GetLifecycle() const { return *lifecycle_; }
  Scheduler& GetScheduler() const { return *scheduler_; }

 private:
  struct PendingLoad {
    int index = 0;
    std::shared_ptr<BackgroundLoad> background;  ///< Null for a load at once.
    std::unique_ptr<Scene> built;
  };

  template <class T>
  static std::size_t SystemKey() {
    static const std::size_t key = systemKeys_++;
    return key;
  }
  System* SystemAt(std::size_t key) const { return key < systemsByKey_.size() ? systemsByKey_[key] : nullptr; }
  System& Adopt(std::size_t key, std::unique_ptr<System> system);

  void RunPhase(Phase phase);
  void StepPhysics();
  void AdvanceLoad();
  void TearDown(Scene& scene);

  static inline Engine* current_ = nullptr;
  static inline std::size_t systemKeys_ = 0;

  EngineConfig config_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<std::unique_ptr<System>> systems_;  ///< Oldest first.
  std::vector<System*> systemsByKey_;
  std::array<std::vector<std::unique_ptr<Action>>, std::size_t(Phase::Output) + 1> steps_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> scene_;
  std::optional<PendingLoad> pending_;
  std::int64_t sceneWokeFrame_ = -1;
  double physicsOwed_ = 0;  ///< Game seconds.
};

// Short ways to the running engine.

inline Engine& TheEngine() { return Engine::Current(); }
inline Clock& Time() { return TheEngine().clock; }
/// For the game's rules. Anything that is only for show keeps a Random of its own.
inline Random& Rng() { return TheEngine().random; }

/// Makes an object from a template, at the top level unless `parent` is given, and wakes it.
Object& Instantiate(const Template& recipe, Object* parent = nullptr);

/// The first component of class T in the scene or among the persistent objects; null when there is none.
template <class T>
T* Find(Search search = Search::Active) {
  T* found = TheEngine().ActiveScene().Root().FindInChildren<T>(search);
  return found ? found : TheEngine().PersistentScene().Root().FindInChildren<T>(search);
}

/// As Find, where finding none is a wiring fault.
template <class T>
T& Require(Search search = Search::Active) {
  T* found = Find<T>(search);
  if (!found) ThrowFault("the scene has no " + TypeName(typeid(T)));
  return *found;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::Active) {
  std::vector<T*> all = TheEngine().ActiveScene().Root().FindAllInChildren<T>(search);
  for (T* found : TheEngine().PersistentScene().Root().FindAllInChildren<T>(search)) all.push_back(found);
  return all;
}

std::vector<Object*> FindAllTagged(std::string_view tag, Search search = Search::Active);
std::vector<Object*> FindAllNamed(std::string_view name, Search search = Search::Active);

}  // namespace vow
