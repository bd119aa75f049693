#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class CoupleController;
class CoupleQueue;
class Image;
class Text;

/// The couple file, on the notebook that the halls raise and lower.
class NotebookController : public Behaviour {
 public:
  Ref<Text> ManName, ManAge, ManPersonality, ManPersonality2;
  Ref<Text> WomanName, WomanAge, WomanPersonality, WomanPersonality2;
  Ref<Image> ManPersonalityColor1, ManPersonalityColor2, WomanPersonalityColor1, WomanPersonalityColor2;
  Color red, green;  ///< Of a bad trait, and of a good one.

  /// The standard hall, or else the three-couple hall; found when first needed, even while it is hidden.
  Ref<CoupleQueue> judgementController;

  void References();
  /// Turns to the hall's current couple. After the last one it stays as it is.
  void TextUpdate();
  void Fill(const CoupleController& couple);

 private:
  void OnStart() override { References(); }
};

}  // namespace vow
