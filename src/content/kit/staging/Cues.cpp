/*
 * Ties actions, sounds and other objects to the moments when a scene object is enabled, disabled
 * or started. Small components do the listening, so the object itself needs no knowledge of what
 * follows it.
 */
#include "content/kit/staging/Cues.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace vow {
namespace {

class ShowListener : public Component {
 public:
  Action action;

 private:
  void OnEnable() override { action(); }
};

class StartListener : public Component {
 public:
  Action action;

 private:
  void OnStart() override { action(); }
};

class Companion : public Component {
 public:
  explicit Companion(Object& thing) : thing_(thing) {}

 private:
  void OnEnable() override { thing_->Show(); }
  void OnDisable() override {
    // The thing may be gone before its cue is disabled.
    if (thing_) thing_->Hide();
  }

  Ref<Object> thing_;
};

}  // namespace

void WhenShown(Object& object, Action action) { object.Add<ShowListener>().action = std::move(action); }

void WhenStarted(Object& object, Action action) { object.Add<StartListener>().action = std::move(action); }

void SoundOnShow(Object& object, AudioClip clip) { object.Add<AudioSource>(std::move(clip)).playOnShow = true; }

void ShowWith(Object& cue, Object& thing) {
  // Hiding comes first, so that it cannot undo the Show that the companion does when it is
  // enabled.
  thing.Hide();
  cue.Add<Companion>(thing);
}

Timeline& AddCutScene(Object& parent, std::string name) {
  Object& root = parent.AddChild(std::move(name));
  // Hidden before it has a timeline, so that the caller can fill the timeline before it plays.
  root.Hide();
  return root.Add<Timeline>();
}

Action Sounding(AudioClip clip) {
  return [clip = std::move(clip)] { Mixer().PlayOneShot(clip); };
}

Action Gesturing(Ref<Animator> animator, std::string gesture) {
  // The animator is looked up when the action runs, so it must still exist then.
  return [animator, gesture = std::move(gesture)] { animator->SetTrigger(gesture); };
}

}  // namespace vow
