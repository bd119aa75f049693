/*
 * Builds the panel that offers a minigame and ties it to the rules that decide what each answer
 * does. The two need each other: the buttons call the rules, and the rules get the panel's root
 * once it is built.
 */
#include "content/screens/MinigameGate.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/scene/Behaviour.h"

namespace vow {

MinigameGate& AddMinigameGate(Object& parent, const Gate& gate) {
  // On an object of its own beside the panel, so the rules stay active while the panel is hidden.
  auto& rules = parent.AddChild("gate rules").Add<MinigameGate>();
  rules.video = gate.video;
  rules.next = gate.next;
  rules.videoOnly = gate.videoOnly;
  const Panel panel =
      AddPanel(parent, "gate", {.title = gate.title, .size = {880, 1000}, .hue = hue::kGold, .closable = false});
  Object& body = *panel.body;
  Object& well = AddImage(body, "well", style::TileBack(hue::kPurple), AtTop(0, 210, {720, 400})).GetObject();
  // Keeps the glow within the well's edges.
  well.Add<UiClip>();
  AddUiEffect(well, effect::Glow());
  AddImage(well, "picture", gate.picture, AtCentre(0, 0, Vec2(320))).GetObject().Add<Throb>();
  AddLabel(body, gate.pitch, AtTop(0, 510, {740, 140}), 52);
  AddButton(body, {.label = "Play now", .icon = icon::Video(), .throbs = true}, AtBottom(0, 110, {620, 170}),
            Call(rules, &MinigameGate::PlayMinigame));
  AddTextButton(body, "No, thanks", AtBottom(0, -150, {460, 110}), Call(rules, &MinigameGate::Decline));
  rules.rvPanel = panel.root;
  return rules;
}

}  // namespace vow
