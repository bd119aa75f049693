/*
 * Turns contacts in the cauldron into the brew's colour, and shows the hints for each step. The
 * water's trigger finds the ingredient that a drop or a stirring spoon carries and calls Play on
 * its Magic_Painter, which lets the colour run for a short time, moves the water towards its
 * target and fills its bar. The bowl's fill goes another way: its painter only fills a bar, while
 * ManuelPaint colours the water. Both read the water through Magic_References::instance, so that
 * must exist before any contact or fill.
 */
#include "game/minigames/craft/potion/MagicPotion.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/shapes/Names.h"
#include "game/core/shapes/ProcessIndicators.h"
#include "game/minigames/craft/potion/PotionStages.h"

namespace vow {
namespace {

Color WaterColour() { return Magic_References::instance->waterRenderer->materials.at(0).color; }

void SetWaterColour(const Color& colour) {
  std::vector<Material> materials = Magic_References::instance->waterRenderer->materials;
  // Only the first material changes; at() throws if the water has none.
  materials.at(0).color = colour;
  Magic_References::instance->waterRenderer->materials = materials;
}

}  // namespace

void Magic_References::OnCreate() {
  // A second one made while the first lives leaves the first in place.
  if (!instance) instance = this;
}

void Magic_References::OnDestroy() {
  // Only the published one clears the pointer, so the end of a duplicate does not cut the others
  // off.
  if (instance == this) instance = nullptr;
}

void Magic_References::CheckWiring(Wiring& wiring) const {
  wiring.Need(waterRenderer, "waterRenderer");
  // The first entry sets the type of the whole list, so each link here must be a Ref<Object>;
  // waterRenderer is of another type and is checked apart.
  for (const auto& [link, name] : {std::pair{outMoveTargetReference, "outMoveTargetReference"},
                                   {correctPotion, "correctPotion"},
                                   {falsePotion, "falsePotion"},
                                   {finalPotionVFX, "finalPotionVFX"},
                                   {finalPotionTarget, "finalPotionTarget"},
                                   {potionActionTarget, "potionActionTarget"},
                                   {spoon1, "spoon1"},
                                   {spoon2, "spoon2"},
                                   {spoontActionTarget, "spoontActionTarget"},
                                   {pestle, "pestle"},
                                   {pestleActionTarget, "pestleActionTarget"},
                                   {bowlActionTarget, "bowlActionTarget"},
                                   {bowl, "bowl"},
                                   {cloudVFX, "cloudVFX"}}) {
    wiring.Need(link, name);
  }
  wiring.Holds(bool(drop), "a drop to pour");
  wiring.Holds(!skulls.empty(), "skulls in the bowl");
  // An empty entry, or one without a controller, counts as not right. The ending depends on
  // picking the right potion, so none or two of them fails the check.
  const auto rightOnes = std::ranges::count_if(allPotions, [](const Ref<Object>& potion) {
    const auto* controller = potion ? potion->TryGet<Magic_PotionMovementController>() : nullptr;
    return controller && controller->correctPotion;
  });
  wiring.Holds(rightOnes == 1, "exactly one right potion on the shelf");
}

void Magic_Painter::OnStart() {
  theName->GetObject().Show();
  colorFillAmount->GetObject().Parent()->Show();
  colorFillAmount->fillAmount = 0;
}

void Magic_Painter::Play() {
  // A contact during a run adds nothing to it. At 0.3 s a run, an ingredient takes seven: six make
  // 1.8 s, and the seventh completes it at 2 s.
  if (isPaintingDone || IsPlaying()) return;
  // Each ingredient goes on from the colour that the ones before it left.
  if (!std::exchange(begun_, true)) from_ = WaterColour();
  burstLeft_ = Magic_References::instance->colorChangeAmount;
}

void Magic_Painter::OnUpdate() {
  if (isPaintingDone) return;
  const float delta = Time().delta;
  // The bowl's painter fills only its bar here and leaves the water to
  // Magic_PourCollisionDetection.
  if (isManual) {
    manual_ += delta;
    colorFillAmount->fillAmount = std::min(manual_ / kManualSeconds, 1.f);
    if (manual_ >= kManualSeconds) Complete();
    return;
  }
  if (IsPlaying()) {
    // The step never exceeds what is left of the run: a frame of 0.5 s with 0.3 s left adds 0.3 s.
    const float step = std::min(delta, burstLeft_);
    burstLeft_ -= step;
    elapsed_ = std::min(elapsed_ + step, kColourSeconds);
    // The blend starts from the colour kept at the first run, not from the present one, because
    // elapsed_ counts the whole time since then.
    SetWaterColour(Lerp(from_, targetColor, elapsed_ / kColourSeconds));
  }
  const float goal = elapsed_ / kColourSeconds;
  // The bar closes a share of its gap each frame, a fifth in a frame of 0.05 s. The clamp keeps a
  // frame longer than kBarSeconds from overshooting.
  colorFillAmount->fillAmount += (goal - colorFillAmount->fillAmount) * std::clamp(delta / kBarSeconds, 0.f, 1.f);
  if (elapsed_ >= kColourSeconds) Complete();
}

void Magic_Painter::Complete() {
  // The potion and the spoon watch this flag to end their step; once it is set, Play and OnUpdate
  // do nothing more.
  isPaintingDone = true;
  isManual = false;
  burstLeft_ = 0;
  colorFillAmount->fillAmount = 1;
  colorFillAmount->GetObject().Parent()->Hide();
  theName->strikethrough = true;
}

void Magic_Painter::CheckWiring(Wiring& wiring) const {
  wiring.Need(colorFillAmount, "colorFillAmount");
  wiring.Need(theName, "theName");
  // A missing bar passes here, as the check above already reports it.
  wiring.Holds(!colorFillAmount || colorFillAmount->GetObject().Parent(), "the bar in its frame");
}

void Magic_PourCollisionDetection::OnTriggerEnter(Collider& other) {
  Object& thing = other.GetObject();
  if (other.HasTag(kSkullTag)) {
    // A skull splashes with its own sound and adds no colour, since the bowl's colour comes from
    // ManuelPaint.
    if (auto* own = thing.TryGet<AudioSource>()) Splash(*own);
    return;
  }
  if (!other.HasTag(kPourTag)) return;
  auto* reference = thing.TryGet<Magic_PotionPourReference>();
  if (!reference || !reference->isSpawned) return;
  // The painter is taken from the drop before the drop is destroyed. A drop that lands during a
  // run is used up too, without lengthening it.
  painter = reference->painter;
  painter->Play();
  thing.Destroy();
  Splash(*source);
}

void Magic_PourCollisionDetection::OnTriggerStay(Collider& other) {
  Object& thing = other.GetObject();
  if (!other.HasTag(kPourTag)) return;
  const auto* reference = thing.TryGet<Magic_PotionPourReference>();
  const auto* spoon = thing.TryGet<Magic_SpoonMovement>();
  // A spoon counts only while isMoving is set. This asks again for as long as it stays in the
  // water, so steady stirring starts a new run soon after the last one ends.
  if (!reference || reference->isSpawned || !spoon || !spoon->isMoving) return;
  painter = reference->painter;
  painter->Play();
}

void Magic_PourCollisionDetection::Splash(AudioSource& on) {
  // With no clips listed, the source plays the clip it already has.
  if (!pourDropSFX.empty()) on.clip = pourDropSFX[std::size_t(Rng().Range(0, int(pourDropSFX.size())))];
  on.Play();
  hapticSource->Play();
}

void Magic_PourCollisionDetection::ManuelPaint() {
  // Zero starts the fill in OnUpdate, where a negative value means that none is running.
  manual_ = 0;
  manualFrom_ = WaterColour();
}

void Magic_PourCollisionDetection::OnUpdate() {
  if (manual_ < 0) return;
  // The cap makes the last blend land exactly on the target colour before the fill is switched
  // off.
  manual_ = std::min(manual_ + Time().delta, Magic_Painter::kManualSeconds);
  SetWaterColour(Lerp(manualFrom_, manuelPainter->targetColor, manual_ / Magic_Painter::kManualSeconds));
  if (manual_ >= Magic_Painter::kManualSeconds) manual_ = -1;
}

void Magic_PourCollisionDetection::CheckWiring(Wiring& wiring) const {
  wiring.Need(manuelPainter, "manuelPainter");
  wiring.Need(source, "source");
  wiring.Need(hapticSource, "hapticSource");
  // Drops and spoons are noticed through the trigger callbacks, so a solid collider would leave
  // the brew uncoloured.
  wiring.Holds(GetObject().TryGet<Collider>() && GetObject().Get<Collider>().isTrigger, "the water a trigger");
}

void Magic_TutorialController::HideTexts() {
  for (const Ref<Object>& text : {pourInfo, mixerInfo, skullMixInfo}) text->Hide();
}

Routine Magic_TutorialController::PotionSelecTut() {
  co_await Seconds(kChoiceSeconds);
  potionTutCamera->Show();
  co_await Seconds(kHintSeconds);
  selectPotionTut->Show();
  // The potions can be picked only from here on, 7 s after the start.
  for (const Ref<Collider>& collider : potionsCollider) collider->SetEnabled(true);
  Require<ProcessIndicators>().Process(0);
}

Routine Magic_TutorialController::PourTut() {
  HideTexts();
  selectPotionTut->Hide();
  potionTutCamera->Hide();
  co_await Seconds(1.5f);
  pourTut->Show();
  pourInfo->Show();
}

// The wait is the caller's: 1.5 s after a potion is done, 7 s after the last skull, while the bowl
// is still to be emptied.
Routine Magic_TutorialController::MixerTut(float seconds) {
  HideTexts();
  co_await Seconds(seconds);
  mixerTut->Show();
  mixerInfo->Show();
  Require<ProcessIndicators>().Process(1);
}

Routine Magic_TutorialController::SkullSelectTut() {
  HideTexts();
  co_await Seconds(1.5f);
  skullSelectTut->Show();
  skullSelectInfo->Show();
  Require<ProcessIndicators>().Process(2);
}

Routine Magic_TutorialController::SkullMixTut() {
  HideTexts();
  skullSelectTut->Hide();
  skullSelectInfo->Hide();
  co_await Seconds(0.5f);
  skullMixTut->Show();
  skullMixInfo->Show();
}

void Magic_TutorialController::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, name] : {std::pair{potionTutCamera, "potionTutCamera"},
                                   {selectPotionTut, "selectPotionTut"},
                                   {pourTut, "pourTut"},
                                   {pourInfo, "pourInfo"},
                                   {mixerTut, "mixerTut"},
                                   {mixerInfo, "mixerInfo"},
                                   {skullSelectTut, "skullSelectTut"},
                                   {skullSelectInfo, "skullSelectInfo"},
                                   {skullMixTut, "skullMixTut"},
                                   {skullMixInfo, "skullMixInfo"}}) {
    wiring.Need(link, name);
  }
  wiring.Holds(!potionsCollider.empty(), "the potions' colliders");
}

}  // namespace vow
