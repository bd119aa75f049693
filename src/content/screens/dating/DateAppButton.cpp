/*
 * Adds the dating app's button to the start screen, with its badges, its date tag and the offer to
 * open it early. The button calls Tinder_DateAppBTN, which holds references to the free visit's
 * badge, the offer and the day text. The other badge belongs to MainCanvasWarningCheck, which must
 * already be on the HUD object. The tag with the next free day and the free visit's badge take
 * turns, kept apart by ShownUnless.
 */
#include "content/screens/dating/DateAppButton.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/StartScreen.h"
#include "content/screens/menus/MenuLock.h"
#include "engine/ui/UiRect.h"
#include "game/wardrobe/closet/MainCanvasWarningCheck.h"
#include "game/wardrobe/dating/DateApp.h"

namespace vow {
namespace {

/// Shows `thing` only while `cue` is hidden.
class ShownUnless : public Component {
 public:
  Ref<Object> cue, thing;

 private:
  // Checked every frame, so the two stay opposites whoever shows or hides the cue. It must sit on
  // an object other than `thing`, which could not bring itself back once hidden.
  void OnUpdate() override { thing->SetActive(!cue->IsActive()); }
};

Object& AddOffer(const Day& day, Tinder_DateAppBTN& phone) {
  const Panel panel =
      AddPanel(day.Root(), "date app offer", {.title = "Can't wait?", .size = {860, 900}, .hue = hue::kPink});
  Object& body = *panel.body;
  AddImage(body, "phone", Emoji{"💌"}, AtTop(0, 170, Vec2(220)));
  AddLabel(body, "Your next free date is a few days off. Somebody lovely is waiting!", AtTop(0, 420, {700, 200}), 46);
  // Passes true, unlike the plain call on the menu button.
  AddButton(body, {.label = "Open now", .hue = hue::kPink, .icon = icon::Video(), .throbs = true},
            AtBottom(0, 120, {560, 180}), Call(phone, &Tinder_DateAppBTN::OpenTinderBTN, true));
  SoundOnShow(*panel.root, sfx::Pop());
  return *panel.root;
}

}  // namespace

void AddDateAppButton(const Day& day) {
  Object& holder = day.startScreen.AddChild("date app");
  auto& phone = holder.Add<Tinder_DateAppBTN>();
  Button& button = AddMenuButton(day, MenuSlot::DateApp, "Dates", Emoji{"📱"}, hue::kPink,
                                 Call(phone, &Tinder_DateAppBTN::OpenTinder));

  auto& badges = day.hud.Get<MainCanvasWarningCheck>();
  badges.phoneWarning = AddMenuBadge(button);
  button.onClick.Add(Call(badges, &MainCanvasWarningCheck::SavePhoneWarning));
  // The free visit's badge sits on the other corner.
  phone.warning = AddBadge(FaceOf(button).GetObject(), "❤", hue::kGreen);
  phone.warning->name = "free date badge";
  auto& corner = phone.warning->Get<UiRect>();
  Place place = corner.GetPlace();
  place.anchor = anchor::kTopLeft;
  // Mirrors the badge: an offset of -10 from the right edge would become 10 from the left, so it
  // sits equally far in on either side.
  place.at.x = -place.at.x;
  corner.SetPlace(place);
  phone.rvWarning = AddOffer(day, phone);

  // The day of the next free visit, until it has come.
  Object& face = FaceOf(button).GetObject();
  Object& tag = AddElement(face, "next free date", AtTop(0, 0, {160, 48}));
  AddTitle(tag, "Day", AtCentre(-28, 0, {90, 48}), 36, hue::kGold).align = anchor::kRight;
  phone.day = AddTitle(tag, "", AtCentre(46, 0, {70, 48}), 36, hue::kGold);
  phone.day->align = anchor::kLeft;
  // Lives on the button, which stays active while the tag comes and goes.
  auto& shown = button.GetObject().Add<ShownUnless>();
  shown.cue = phone.warning;
  shown.thing = tag;
}

}  // namespace vow
