/*
 * Builds a word on a small canvas in the world and sets all its tweens going at once, with its
 * destruction timed to their end.
 */
#include "content/kit/effects/HitWords.h"

#include "content/kit/widgets/Labels.h"
#include "engine/camera/Facing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace vow {
namespace {

constexpr float kSeconds = 0.9f;
constexpr float kRise = 0.7f;   ///< Metres.
constexpr float kWidth = 1.1f;  ///< Metres across.

}  // namespace

Template HitWord(std::string word, const Hue& hue) {
  return [word = std::move(word), hue](Object& parent) -> Object& {
    Object& root = parent.AddChild("hit word");
    Object& canvas = AddWorldCanvas(root, "hit word", {420, 180}, kWidth);
    canvas.Add<FaceCamera>();
    Object& letters = AddTitle(canvas, word, {.size = {420, 180}}, 110, hue).GetObject();
    letters.SetLocalScale(0.2f);
    // The letters scale while the root rises, so the tweens never write to the same object. Growth
    // ends at 0.22 s and shrinking starts at 0.9 - 0.2 = 0.7 s; keep kSeconds above 0.42 or the
    // two overlap.
    tween::Scale(letters, 1.f, 0.22f).Ease(Ease::OutBack);
    tween::Scale(letters, 0.f, 0.2f).Delay(kSeconds - 0.2f).Ease(Ease::InBack);
    tween::LocalMoveY(root, kRise, kSeconds).Ease(Ease::OutCubic);
    root.Destroy(kSeconds);
    return root;
  };
}

}  // namespace vow
