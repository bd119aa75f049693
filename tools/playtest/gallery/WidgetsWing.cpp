/*
 * Lays out the interface widgets on eight full screens, each filled by one Show function. Every
 * one of these calls AddSetting first, which supplies the camera, the HUD and two figures, and
 * then puts its own widgets on top. States that would normally come from play, such as a
 * part-filled bar, a tilted joystick or a chosen option, are set by hand. The wing at the end
 * pairs the functions with their labels.
 */
#include "Gallery.h"
#include "content/kit/figure/Figure.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/render/Camera.h"
#include "game/core/shapes/PremiumPicker.h"
#include "game/core/shapes/ProcessIndicators.h"

namespace vow {
namespace {

/// Two people as the desk sees them, under the HUD.
std::array<Figure, 2> AddSetting(Object& stage) {
  // The exhibits are marked `ownCamera`, so this is the only camera they get, and a screen that
  // skipped AddSetting would have none. It stands 3.6 metres back, 1.5 up, and looks 7 degrees
  // down.
  auto& camera = stage.AddChild("camera", {0, 1.5f, -3.6f}, {7, 0, 0}).Add<Camera>();
  camera.backgroundTop = 0x8CE6DC;
  camera.backgroundBottom = 0xC4A2DC;
  Object& hud = AddScreen(stage, "hud", UiLayer::Hud);
  AddSquareButton(hud, "settings", icon::Gear(), hue::kBlue, AtTop(-456, 86, {96, 96}));
  AddPlate(hud, "day", "Day 3", AtTop(0, 86));
  AddPlusButton(AddPill(hud, "coins", Emoji{"🪙"}, "1,250", AtTop(375, 72)));
  AddPlusButton(AddPill(hud, "tickets", Emoji{"🎟️"}, "3", AtTop(375, 171)));
  const Person bride{
      .name = "Rosie", .build = Build::Woman, .hair = {HairStyle::Updo}, .outfit = {Garment::TieredGown}};
  // Callers pick speakers by index, so the order matters: 0 is the bride, 1 is Max. The yaw of 180
  // turns them to the camera, which stands on the -z side.
  return {BuildFigure(stage, bride, {-0.35f, 0, 0}, 180), BuildFigure(stage, {.name = "Max"}, {0.35f, 0, 0}, 180)};
}

void ShowDesk(Object& stage) {
  AddBubble(stage, AddSetting(stage)[0], "We met yesterday and it's already true love! 😍").Show();
  Object& screen = AddScreen(stage, "desk");
  AddButton(screen, {"Reject", hue::kRed, icon::Cross()}, AtBottom(-261));
  // Kept by reference because the hint below points at this very button.
  const Button& approve = AddButton(screen, {"Approve", hue::kGreen, icon::Tick()}, AtBottom(261));
  AddHint(screen, {.target = approve.GetObject(), .at = {60, 60}});
  AddStamp(screen, "APPROVED", hue::kGreen, AtCentre(0, -330)).Show();
}

void ShowChoice(Object& stage) {
  // Kept, unlike on most screens, because each bubble needs the figure that speaks.
  const auto couple = AddSetting(stage);
  AddBubble(stage, couple[0], "Rex is a pilot. And a surgeon!").Show();
  AddBubble(stage, couple[1], "Only on weekends.").Show();
  AddChoice(stage, "Do you believe a word of it?", {{"Good enough for me"}, {"Which airline would that be?"}}).Show();
}

void ShowButtons(Object& stage) {
  AddSetting(stage);
  Object& screen = AddScreen(stage, "buttons");
  const Silhouette icons[] = {icon::Tick(),  icon::Cross(), icon::Gear(),  icon::Plus(), icon::Play(),
                              icon::Skip(),  icon::Lock(),  icon::Video(), icon::Left(), icon::Right(),
                              icon::Retry(), icon::Heart(), icon::Star(),  icon::Spark()};
  // There are fewer hues than icons, so they wrap round: icon 8 is green again, like icon 0.
  const Hue hues[] = {hue::kGreen, hue::kRed, hue::kBlue, hue::kTeal, hue::kGold, hue::kPink, hue::kGrey, hue::kPurple};
  for (int index = 0; index < std::ssize(icons); ++index) {
    const int row = index / 7;
    // Seven to a row, centred: x runs from -444 to 444 in steps of 148. Index 9 falls in row 1,
    // column 2, at x -148 and y 480, in red.
    AddRoundButton(screen, "icon", icons[index], hues[index % 8],
                   AtTop(float(index % 7 - 3) * 148, 320 + float(row) * 160));
  }
  AddButton(screen, {"Claim x3", hue::kGold, icon::Video()}, AtTop(-250, 680, {450, 150}));
  // Disabled, to be compared with the enabled button of the same size beside it.
  AddButton(screen, {"Buy 🪙 500"}, AtTop(250, 680, {450, 150})).interactable = false;
  AddButton(screen, {"Skip", hue::kPurple, icon::Skip()}, AtTop(-330, 860, {280, 100}));
  AddTextButton(screen, "No, thanks", AtTop(50, 860));
  AddBadge(FaceOf(AddSquareButton(screen, "shop", Emoji{"👗"}, hue::kPink, AtTop(400, 880, {140, 140}), {}, "Closet"))
               .GetObject());
  // This bar, the one below, the slider and the ring are all set part-way, so that both the filled
  // and the empty part can be seen.
  AddBar(screen, "love", AtTop(-60, 1300), hue::kPink, Emoji{"💖"}).fill->fillAmount = 0.65f;
  AddBar(screen, "heat", AtTop(440, 1400, {56, 500}), hue::kGold, Emoji{"🔥"}).fill->fillAmount = 0.4f;
  AddSlider(screen, "size", AtTop(-60, 1440), hue::kPurple, icon::Star()).SetValue(0.3f);
  AddRing(screen, "time", AtTop(-360, 1680)).fill->fillAmount = 0.7f;
  AddTitle(screen, "Well done!", AtTop(80, 1680, {600, 0}), 96, hue::kGold);
}

void ShowSettings(Object& stage) {
  AddSetting(stage);
  const Panel panel = AddPanel(stage, "settings", {.title = "Settings", .size = {880, 1080}});
  Object& body = *panel.body;
  AddLabel(body, "🎵 Music", AtTop(0, 70), 54).align = anchor::kLeft;
  // One switch is on and the next off, so both states are in the picture.
  AddSwitch(body, "music", true, AtTop(270, 70));
  AddLabel(body, "📳 Vibration", AtTop(0, 190), 54).align = anchor::kLeft;
  AddSwitch(body, "vibration", false, AtTop(270, 190));
  // The label and the check box at the same height make one row, a guest who is ticked off and
  // struck through.
  Text& struck = AddLabel(body, "Uncle Bob", AtTop(0, 320), 54);
  struck.align = anchor::kLeft;
  struck.strikethrough = true;
  AddCheckBox(body, "guest", true, AtTop(270, 320));
  AddTextField(body, "name", "Your name", AtTop(0, 490));
  Text& script = AddLabel(body, "Rosie & Max, for ever", AtTop(0, 650), 80, hue::kPink.lip);
  script.font = Font::Script;
  script.thickness = 0;
  AddButton(body, {.label = "Continue", .throbs = true}, AtBottom(0, 100, {480, 150}));
  // Shown last, when the body already holds all its widgets.
  panel.root->Show();
}

void ShowShop(Object& stage) {
  AddSetting(stage);
  const Panel panel = AddPanel(stage, "shop", {.title = "Closet", .size = {940, 1300}, .hue = hue::kPink});
  AddTabs(*panel.body, {{"Dresses"}, {"Hair"}, {"Extras"}}, AtTop(0, 60), hue::kPurple);
  // Stretched over the body, so the size is relative to it: 130 shorter and moved down by 65,
  // which frees a strip 130 tall at the top for the tabs.
  Grid grid(*panel.body, "items", {.at = {0, -65}, .size = {0, -130}, .stretch = {1, 1}});
  std::vector<Tile> tiles;
  for (const char* thing : {"👗", "👒", "👠", "💍", "👑", "💐", "🎀", "🕶️", "🧤", "👜", "🌂"}) {
    // Read before the push, so it holds for the first two tiles: they say "Wear" in green, and the
    // rest show a price in purple.
    const bool owned = tiles.size() < 2;
    tiles.push_back(AddTile(grid.Content(), thing,
                            {Emoji{thing}, owned ? "Wear" : "🪙 250", owned ? hue::kGreen : hue::kPurple},
                            grid.NextCell()));
  }
  // Adds the two remaining states: the first tile, an owned one, is selected, and the fifth, a
  // priced one, is locked. The list above must keep at least five things.
  tiles[0].selected->Show();
  tiles[4].lock->Show();
  panel.root->Show();
}

void ShowHints(Object& stage) {
  AddSetting(stage);
  Object& screen = AddScreen(stage, "hints");
  AddBanner(screen, "Rub the lamp until it shines!");
  // The hints are spread over the screen so that the four moves don't overlap and can be compared
  // in one picture.
  AddHint(screen, {.move = HintMove::Hold, .at = {-340, 400}, .caption = "Hold"});
  AddHint(screen, {.move = HintMove::Swipe, .at = {0, 420}});
  AddHint(screen, {.move = HintMove::Scribble, .at = {-280, -180}});
  AddHint(screen, {.move = HintMove::Circle, .at = {250, -150}});
  AddChoice(stage, "", {{"Trust him"}, {"Call the police"}}).Show();
}

void ShowSteering(Object& stage) {
  AddSetting(stage);
  Object& screen = AddScreen(stage, "steering");
  AddBanner(screen, "Lead her to the door!");
  // Held still mid-tilt, as a thumb would leave it.
  Joystick& stick = AddJoystick(screen);
  stick.SetEnabled(false);
  stick.base->Show();
  stick.base->SetPosition({280, 620, 0});
  // The offset (0.6, 0.45) has length 0.75, so the knob rests three quarters of the way to the
  // rim. It starts from the same point as the base, and the two must be changed together.
  stick.knob->SetPosition(Vec3(280, 620, 0) + stick.radius * Vec3(0.6f, 0.45f, 0));
  AddSteerHint(screen, {250, -180});

  // Chosen, charging and ready.
  auto& skills = screen.Add<ToggleGroup>();
  const std::tuple<const char*, Picture, Hue, float> kinds[] = {{"punch", Emoji{"👊"}, hue::kBlue, 1},
                                                                {"fire", Emoji{"🔥"}, hue::kRed, 0.6f},
                                                                {"meteor", Emoji{"☄️"}, hue::kPurple, 1}};
  // Three toggles 220 apart, at -220, 0 and 220. A fourth kind would need another start to stay
  // centred.
  float x = -220;
  for (const auto& [name, icon, hue, charge] : kinds) {
    SkillToggle& skill = AddSkillToggle(screen, name, icon, hue, AtBottom(x, 150), 5);
    skills.Join(skill);
    // Full for the first and last, 0.6 for the middle one, which is therefore caught while
    // charging.
    skill.SetCharge(charge);
    x += 220;
  }
  // Done after every toggle has joined, so that the group has all its members when one is turned
  // on.
  skills.Members().front()->SetOn(true);
}

/// Stands for the pickers' rules, which the gallery does not run.
class ShownPicker : public PremiumPicker {
  // Empty, as is Confirmed, so picking or confirming an option here has no effect beyond the
  // widgets' own.
  void Apply(int /*option*/) override {}
  void Confirmed() override {}
};

void ShowCraft(Object& stage) {
  // Must come before the step bar, which looks up the "day" plate that this adds to the HUD;
  // renaming the plate there would break the lookup here.
  AddSetting(stage);
  Object& screen = AddScreen(stage, "craft");
  // In place of the banner, as it starts.
  ProcessIndicators& steps =
      AddStepBar(stage, screen, {Emoji{"🧪"}, Emoji{"🥄"}, Emoji{"💀"}}, stage.FindChild("day"));
  steps.Process(1);
  auto& picker = stage.Add<ShownPicker>();
  AddPicker(screen, picker,
            {.name = "flower tray",
             .options = {{{Emoji{"🌹"}, "Roses", hue::kPink},
                          {Emoji{"🌼"}, "Daisies", hue::kGold},
                          {Emoji{"💐"}, "Bouquet", hue::kPurple}}}});
  // Relies on AddPicker having filled in the frames and the button, so it has to follow that call.
  // Showing both by hand gives the look of a first option already chosen.
  picker.frames[0]->Show();
  picker.confirmBTN->Show();
}

const GalleryWing wing([](Gallery& gallery) {
  // The cell is 9:16, so each picture is a whole screen. Eight screens in three columns make three
  // rows, with one cell left blank.
  Sheet sheet{.name = "widgets", .cell = {540, 960}, .columns = 3};
  const std::pair<const char*, void (*)(Object&)> screens[] = {
      {"desk", ShowDesk}, {"choice", ShowChoice}, {"buttons and bars", ShowButtons}, {"settings", ShowSettings},
      {"shop", ShowShop}, {"hints", ShowHints},   {"steering", ShowSteering},        {"craft", ShowCraft}};
  for (const auto& screen : screens) {
    // Taken at 1.1 seconds, not the default 0.1, which leaves whatever animates as it appears a
    // second longer to settle.
    sheet.exhibits.push_back({.label = screen.first, .build = screen.second, .ownCamera = true, .moments = {1.1f}});
  }
  gallery.sheets.push_back(std::move(sheet));
});

}  // namespace
}  // namespace vow
