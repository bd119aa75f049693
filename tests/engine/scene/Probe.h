/*
 * Provides a component that appends a word for each lifecycle callback to a string owned by the
 * test, then runs an optional action.
 */
#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace vow {

/// Writes each of its lifecycle callbacks into `story`, and can do something in them.
class Probe : public Behaviour {
 public:
  // Keeps a reference to the string, which must outlive the probe because destruction writes to it
  // too.
  explicit Probe(std::string& story, std::string name = "") : story_(story), name_(std::move(name)) {}

  Action onCreate;
  Action onUpdate;

  void Ring() { Note("ring"); }
  void Knock() { Note("knock"); }

 protected:
  void OnCreate() override { Note("create", onCreate); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    // Updates are noted only when an action is set, so that stories do not fill up with one word a
    // frame.
    if (onUpdate) Note("update", onUpdate);
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* event, const Action& action = {}) {
    // The word is written before the action runs, so whatever the action causes appears after it.
    story_ += name_ + event + " ";
    if (action) action();
  }

  std::string& story_;
  std::string name_;
};

}  // namespace vow
