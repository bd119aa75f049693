#pragma once

#include <optional>

#include "content/ceremony/Couple.h"
#include "engine/animation/Timeline.h"

namespace vow {

struct HallRoom;

/// What ends the cut-scene of an approval.
enum class CutSceneEnd { Timer, Signal };

/// An empty cut-scene of `seconds` that plays, between two fades, when the couple is approved. The fades cover about
/// its first and its last half second.
Timeline& AddApprovalCutScene(const Couple& couple, float seconds, CutSceneEnd end);

/// A camera's travel. Places are in the space of the timeline's object.
struct Dolly {
  Vec3 from, to;
  Vec3 target;
  float fieldOfView = 50;
};

/// Cuts to a travelling camera for the span.
void AddShot(Timeline& timeline, float from, float to, const Dolly& dolly);
/// A bubble for the span and its voice, which leave the speaker's gestures to others.
void AddRemark(Timeline& timeline, float from, float to, const Line& line);
/// A bubble, a voice and a gesture for the span.
void AddLine(Timeline& timeline, float from, float to, const Actor& speaker, const std::string& text,
             const std::string& gesture = "Talk");
/// One of the couple speaks, nearer the camera, and the other is touched.
void AddVow(Timeline& timeline, float from, float to, const Couple& couple, Who who, const std::string& text);
/// A kiss of 4.5 s, as the camera sweeps round it.
void AddKiss(Timeline& timeline, float from, const Couple& couple);

// Ready-made ones.

/// They dance under falling confetti. Ended by its timer.
Timeline& AddFirstDance(const HallRoom& room, const Couple& couple);
/// Each says a vow in close-up, and they kiss. Ended by its signal.
Timeline& AddVows(const Couple& couple, const std::string& his, const std::string& hers);

}  // namespace vow
