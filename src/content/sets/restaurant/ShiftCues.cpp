/*
 * Adds sound, haptics and the cross faces to a shift without changing its rules: on each update it
 * compares the game's flags and counters with what it saw last time, and plays a cue where one has
 * changed. AddShiftCues makes the component and its sound sources, and leaves the lists for the
 * caller to fill before OnStart.
 */
#include "content/sets/restaurant/ShiftCues.h"

#include <cmath>

#include "content/kit/sound/Sfx.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tween.h"
#include "game/minigames/action/maid_restaurant/Maid_Kitchen.h"
#include "game/minigames/action/maid_restaurant/Maid_Player.h"
#include "game/minigames/action/maid_restaurant/Maid_Tables.h"

namespace vow {
namespace {

constexpr float kStepSeconds = 0.3f;
/// The last seconds of the shift tick.
constexpr int kTickingSeconds = 10;

/// True once, when `now` turns true.
bool Rises(bool now, bool& before) { return now && !std::exchange(before, now); }

}  // namespace

void ShiftCues::OnStart() {
  waiting_.assign(couples.size(), false);
  eating_.assign(couples.size(), false);
  tipShown_.assign(tables.size(), false);
  // The stations begin with their plates out, so they count as stocked; false here would sound a
  // refill on the first update.
  stocked_.assign(meals.size(), true);
}

void ShiftCues::OnUpdate() {
  Haptics& haptics = TheHaptics();
  if (Rises(manager->isHandFull, handFull_)) {
    lift->Play();
    haptics.Play(haptic::kLight);
  } else if (!manager->isHandFull && std::exchange(handFull_, false)) {
    serve->Play();
    haptics.Play(haptic::kLight);
  }
  // Works through each new failure: if the counter went from 1 to 3 since the last update, the
  // crosses at 1 and 2 both appear. Past the last cross, only the sound and the haptics remain.
  for (; unhappy_ < manager->failCounter; ++unhappy_) {
    sulk->Play();
    haptics.Play(haptic::kMedium);
    if (unhappy_ < int(crosses.size())) {
      Object& cross = *crosses[std::size_t(unhappy_)];
      cross.Show();
      tween::PunchScale(cross, Vec3(0.5f), 0.4f);
    }
  }
  for (std::size_t i = 0; i < couples.size(); ++i) {
    const Maid_CoupleController& couple = *couples[i];
    // Copies, since a vector of bool cannot lend the plain bool& that Rises takes. Rises never
    // clears its flag, so the writes below do.
    bool waiting = waiting_[i], eating = eating_[i];
    if (Rises(couple.isWaiting, waiting)) order->Play();
    if (Rises(couple.isEating, eating)) right->Play();
    waiting_[i] = couple.isWaiting;
    eating_[i] = couple.isEating;
  }
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const bool shown = tables[i]->money->IsShown();
    if (!shown && tipShown_[i]) {
      tip->Play();
      haptics.Play(haptic::kLight);
    }
    tipShown_[i] = shown;
  }
  for (std::size_t i = 0; i < meals.size(); ++i) {
    bool stocked = stocked_[i];
    if (Rises(meals[i]->IsFull(), stocked)) refill->Play();
    stocked_[i] = meals[i]->IsFull();
  }
  sinceStep_ += Time().delta;
  // Time runs on while she stands still, so the first step after a pause sounds at once.
  if (walker->Velocity() != Vec3(0) && sinceStep_ >= kStepSeconds) {
    sinceStep_ = 0;
    steps->Play();
  }
  if (!manager->isGameOver) {
    // Rounded up, 9.2 s left counts as 10, so the ticks fall on 10 down to 1 and none on 0.
    const int second = int(std::ceil(manager->remainingGameTime));
    if (second <= kTickingSeconds && second > 0 && second != std::exchange(lastSecond_, second)) tick->Play();
  }
}

ShiftCues& AddShiftCues(Object& maid, Maid_PlayerManager& manager, CharacterController& walker) {
  auto& cues = maid.Add<ShiftCues>();
  cues.manager = manager;
  cues.walker = walker;
  const auto sound = [&maid](const char* name, AudioClip clip, float volume = 1) {
    auto& source = maid.AddChild(name).Add<AudioSource>(std::move(clip));
    source.volume = volume;
    return Ref(source);
  };
  cues.steps = sound("steps", sfx::Footstep(), 0.4f);
  cues.lift = sound("plates up", sfx::Whoosh());
  cues.serve = sound("plates down", sfx::Ding());
  cues.order = sound("order bell", sfx::Bell(), 0.7f);
  cues.right = sound("yum", sfx::Right());
  cues.sulk = sound("huff", sfx::Wrong());
  cues.tip = sound("tip", sfx::Coin());
  cues.refill = sound("fresh plates", sfx::Pop(), 0.6f);
  cues.tick = sound("tick", sfx::Tick());
  return cues;
}

}  // namespace vow
