#pragma once

#include <string>

#include "engine/animation/Timeline.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

// Stage business that follows what the rules show, such as a speech bubble, without their knowing of it.
namespace vow {

/// Runs `action` each time that `object` is shown.
void WhenShown(Object& object, Action action);
/// Runs `action` once, before the first frame in which `object` is active. Whatever is dear to make for a panel can
/// wait for this, and is then never made if the panel stays closed.
void WhenStarted(Object& object, Action action);
/// Plays `clip` each time that `object` is shown. Hiding it cuts the sound off.
void SoundOnShow(Object& object, AudioClip clip);
/// Hides `thing`, and shows it for as long as `cue` is in view: a close-up, an effect, a prop.
void ShowWith(Object& cue, Object& thing);

/// An empty cut-scene on a hidden child, which plays when that is shown.
Timeline& AddCutScene(Object& parent, std::string name);

// Actions for cues and cut-scenes.
Action Sounding(AudioClip clip);
Action Gesturing(Ref<Animator> animator, std::string gesture);

}  // namespace vow
