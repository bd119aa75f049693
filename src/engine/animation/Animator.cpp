/*
 * Turns bools and triggers into a list of requests for each layer, and plays the clip that the
 * last request names, or else the resting one. The setters only edit requests and mark the layer
 * stale. The pose changes in Advance, where Choose puts a new clip at the end of the blend, and
 * AdvanceLayer moves its time on, writes the tracks and fires the events. Tracks and events may
 * hide the object midway, so the loops check their state again on each turn.
 */
#include "engine/animation/Animator.h"

#include <utility>

#include "engine/scene/Clock.h"

namespace vow {
namespace {

/// Keeps rounding from making an event or an end a frame late.
constexpr float kSlack = 1e-4f;

}  // namespace

// Overrides hide this animator's own clips, which in turn hide those of the library.
std::shared_ptr<const Clip> Animator::Find(std::string_view name) const {
  for (const ClipSet* set : {overrides_.get(), &own_, library_.get()}) {
    if (auto clip = set ? set->Find(name) : nullptr) return clip;
  }
  return nullptr;
}

std::optional<float> Animator::InitialValue(std::string_view name) const {
  for (const ClipSet* set : {overrides_.get(), &own_, library_.get()}) {
    if (const auto value = set ? set->InitialValue(name) : std::nullopt) return value;
  }
  return std::nullopt;
}

bool Animator::Knows(std::string_view name) const { return Find(name) || InitialValue(name); }

// The entry is made at first use, from the initial value. A layer keeps a pointer to its speed
// parameter, which holds because map entries do not move and none is erased here.
float* Animator::Parameter(std::string_view name) {
  if (const auto found = parameters_.find(name); found != parameters_.end()) return &found->second;
  if (const auto initial = InitialValue(name)) return &parameters_.emplace(name, *initial).first->second;
  ReportError("the animator of {} does not know \"{}\"", GetObject().Path(), name);
  return nullptr;
}

// The clip must have been added, and put on its layer, before this call, since it tells which
// layer gets the resting name.
void Animator::SetRest(std::string_view name) {
  const auto clip = Find(name);
  if (!clip) return ReportError("the animator of {} has no clip \"{}\" to rest in", GetObject().Path(), name);
  Layer& layer = At(layers_, clip->layer_);
  layer.rest = name;
  layer.stale = true;
}

void Animator::On(std::string eventName, Action action) { handlers_.emplace(std::move(eventName), std::move(action)); }

void Animator::SetOverrides(SharedClips overrides) {
  if (overrides == overrides_) return;
  overrides_ = std::move(overrides);
  // Without a restart, only layers whose name now finds another clip will change; the others play
  // on undisturbed.
  for (Layer& layer : layers_) layer.stale = true;
}

void Animator::SetBool(std::string_view name, bool value) {
  const auto clip = Find(name);
  if (!clip) return SetFloat(name, value ? 1 : 0);
  if (GetBool(name) == value) return;
  Layer& layer = At(layers_, clip->layer_);
  // A bool that is set removes a trigger that plays once, but one that stays is kept beneath it
  // and comes back when the bool is cleared.
  std::erase_if(layer.requests,
                [&](const Request& old) { return old.name == name || (value && !old.held && !old.stays); });
  if (value) layer.requests.push_back({.name = std::string(name), .held = true});
  layer.stale = true;
}

void Animator::SetTrigger(std::string_view name) {
  const auto clip = Find(name);
  if (!clip) return SetFloat(name, 1);
  Layer& layer = At(layers_, clip->layer_);
  Request request{.name = std::string(name), .stays = clip->stays_};
  // Triggers do not pile up: a new one replaces even one that stays. Held bools wait beneath it.
  std::erase_if(layer.requests, [](const Request& old) { return !old.held; });
  layer.requests.push_back(std::move(request));
  // The restart makes Choose begin at time 0 even if this clip is already playing.
  layer.stale = layer.restart = true;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (float* parameter = Parameter(name)) *parameter = value;
}

float Animator::GetFloat(std::string_view name) {
  const float* parameter = Parameter(name);
  return parameter ? *parameter : 0;
}

bool Animator::GetBool(std::string_view name) const {
  for (const Layer& layer : layers_) {
    for (const Request& request : layer.requests) {
      if (request.held && request.name == name) return true;
    }
  }
  if (const auto found = parameters_.find(name); found != parameters_.end()) return found->second != 0;
  if (!Knows(name)) ReportError("the animator of {} does not know \"{}\"", GetObject().Path(), name);
  return false;
}

const std::string& Animator::State(int layer) const {
  const Layer& asked = At(layers_, layer);
  return asked.requests.empty() ? asked.rest : asked.requests.back().name;
}

bool Animator::IsPlaying(std::string_view name) const {
  const auto clip = Find(name);
  return clip && State(clip->layer_) == name;
}

bool Animator::HasTag(std::string_view tag) const {
  bool tagged = false;
  for (int layer = 0; layer < kLayers; ++layer) {
    const auto clip = Find(State(layer));
    if (clip && clip->tag_ != tag) return false;
    tagged |= clip != nullptr;
  }
  return tagged;
}

void Animator::OnDisable() {
  // If the object is still active, only the component was disabled, and the layers must stay as
  // they are.
  if (GetObject().IsActive()) return;
  for (Layer& layer : layers_) layer = {.rest = std::move(layer.rest)};
}

void Animator::Advance(float delta) {
  for (int index = 0; index < kLayers && IsLive(); ++index) {
    Layer& layer = layers_[index];
    if (layer.stale) Choose(layer, State(index));
    AdvanceLayer(layer, (unscaled ? kFrameSeconds : delta) * speed);
  }
}

void Animator::Choose(Layer& layer, const std::string& name) {
  layer.stale = false;
  const bool restart = std::exchange(layer.restart, false);
  auto clip = Find(name);
  // This compares the clip found before any variant, so a changed variant parameter shows only
  // after a restart or a change of clip.
  if (!layer.blend.empty() && !restart && clip == layer.named) return;
  layer.named = clip;
  if (clip && !clip->variantParameter_.empty()) {
    if (auto variant = Find(name + std::to_string(GetInt(clip->variantParameter_)))) clip = std::move(variant);
  }

  // On the way to no clip at all, the clip that is being left lends its fade.
  const Clip* fader = clip || layer.blend.empty() ? clip.get() : layer.blend.back().clip.get();
  layer.fade = fader ? fader->fade_ : 0;
  layer.speed = clip && !clip->speedParameter_.empty() ? Parameter(clip->speedParameter_) : nullptr;
  layer.nextCue = 0;
  layer.settled = false;
  // With nothing to fade from, tracks start at full strength.
  const bool cut = layer.blend.empty() || (!layer.blend.back().clip && clip && !clip->tracks_.empty());
  layer.blend.push_back({.clip = std::move(clip), .weight = cut ? 1.f : 0.f});
}

void Animator::AdvanceLayer(Layer& layer, float delta) {
  if (layer.settled) return;
  Playing& playing = layer.blend.back();
  playing.weight = layer.fade > 0 ? std::min(playing.weight + delta / layer.fade, 1.f) : 1;
  // Erasing shifts the last entry to the front, so `playing` must not be used after this.
  if (playing.weight >= 1) layer.blend.erase(layer.blend.begin(), layer.blend.end() - 1);
  // The copy keeps the clip alive if an event empties the blend.
  const auto clip = layer.blend.back().clip;
  if (!clip) {
    layer.settled = layer.blend.size() == 1;
    return;
  }

  const bool once = !layer.requests.empty() && !layer.requests.back().held && !layer.requests.back().stays;
  const float reached = std::max(layer.blend.back().time + delta * (layer.speed ? *layer.speed : 1), 0.f);
  const bool ended = reached + kSlack >= clip->length_;
  const float loop = clip->length_ - clip->loopFrom_;
  const bool wraps = ended && clip->loops_ && !once && loop > 0;
  // With a length of 2 and a loop from 0.5, reaching 2.1 gives 0.5 + 0.1 = 0.6. The max covers an
  // end reached early through the slack.
  const float time = wraps   ? clip->loopFrom_ + std::fmod(std::max(reached - clip->length_, 0.f), loop)
                     : ended ? clip->length_
                             : reached;
  layer.blend.back().time = time;
  if (ended && once) {
    layer.requests.pop_back();
    // What lies beneath starts afresh in the next frame; this frame still writes the last pose.
    layer.stale = layer.restart = true;
    if (!clip->next_.empty()) SetTrigger(clip->next_);
  }

  // Tracks and events may hide this very object, which empties the layer.
  for (std::size_t index = 0; index < layer.blend.size(); ++index) {
    const Playing& each = layer.blend[index];
    // The oldest clip is written in full and each later one is mixed over it, so a newcomer at
    // 0.25 leaves 0.75 of the old pose. Only the newest moves on in time.
    if (const Clip* sampled = each.clip.get()) sampled->Sample(each.time, index == 0 ? 1 : each.weight);
  }
  FireCues(layer, *clip, reached);
  if (wraps) {
    const auto& cues = clip->cues_;
    // Events up to the end have fired by now. Those from `loopFrom_` on are due again, including
    // one exactly there.
    layer.nextCue =
        std::count_if(cues.begin(), cues.end(), [&](const auto& cue) { return cue.time < clip->loopFrom_; });
    FireCues(layer, *clip, time);
  }
}

void Animator::FireCues(Layer& layer, const Clip& clip, float until) {
  // The index moves on before the call, so an event is not repeated. Hiding the object empties the
  // blend, which ends the loop.
  while (!layer.blend.empty() && layer.nextCue < clip.cues_.size() &&
         clip.cues_[layer.nextCue].time <= until + kSlack) {
    const Clip::Cue& cue = clip.cues_[layer.nextCue++];
    if (cue.action) Guarded(this, cue.action);
    const auto bound = handlers_.equal_range(cue.name);
    for (auto handler = bound.first; handler != bound.second; ++handler) Guarded(this, handler->second);
  }
}

}  // namespace vow
