#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/flow/LevelRoute.h"
#include "game/core/flow/LoadingScreen.h"
#include "game/core/flow/SaveManager.h"
#include "game/core/money/MoneyManager.h"
#include "game/core/money/Popup_Controller.h"
#include "game/core/money/TicketManager.h"
#include "game/core/shell/ShellSounds.h"
#include "game/services/ServiceManagers.h"
#include "platform/builtin/JsonRemoteConfig.h"
#include "support/EngineTest.h"
#include "support/FakeServices.h"

namespace vow {

inline Object& AddHidden(Object& parent, std::string name = "hidden") {
  Object& object = parent.AddChild(std::move(name));
  object.Hide();
  return object;
}

/// An animator that knows `clips`, none of which moves anything.
inline Animator& AddBlankAnimator(Object& object, const std::vector<std::string>& clips) {
  auto& animator = object.Add<Animator>();
  for (const std::string& clip : clips) animator.Add(clip).Lasts(1);
  return animator;
}

// Each on a canvas of its own.
inline Text& AddLabel(Object& parent) { return AddText(AddScreenCanvas(parent, "canvas"), "label", "", 20); }
inline Image& AddBlankImage(Object& parent) {
  return AddImage(AddScreenCanvas(parent, "canvas"), "image", RoundedRect{});
}

/// The managers of a level, with empty objects for their panels.
inline void AddBareManagers(Scene& scene) {
  Object& managers = scene.Add("managers");
  managers.Add<SaveManager>();
  managers.Add<SoundManager>();
  managers.Add<MoneyManager>();
  auto& tickets = managers.Add<TicketManager>();

  auto& level = managers.Add<LevelManager>();
  level.Fade = AddBlankAnimator(managers.AddChild("fade"), {"FadeIn", "FadeOut"});
  level.oneLevelSkip = true;

  auto& game = managers.Add<GameManager>();
  for (Ref<Object>* panel : {&game.SettingsUI, &game.FailUI, &game.winUI, &game.skipUI, &game.falseDecisionEffect,
                             &game.trueDecisionEffect, &game.speedUpButton}) {
    *panel = AddHidden(managers);
  }

  auto& popup = AddHidden(managers, "popup").Add<Popup_Controller>();
  popup.rvBTN = AddElement(popup.GetObject(), "video").Add<Button>();
  popup.ticketBTN = AddElement(popup.GetObject(), "ticket").Add<Button>();
  popup.closePopup.Add(Hiding(popup.GetObject()));
  popup.decreaseTicket.Add(InOrder({Call(tickets, &TicketManager::DecreaseTicket, 1), Hiding(popup.GetObject())}));
}

/// A game of bare scenes, as many as the real one has, with scripted services. No scene is open at first: fill the
/// save, call Open, and then add what is under test; or set `furnish` to have it built with every scene.
class GameTest : public EngineTest {
 protected:
  /// As many as the build list holds: these tests run without the content.
  static constexpr int kSceneCount = vow::kSceneCount;

  GameTest() : EngineTest({.scenes = BareScenes(this), .calendar = [this] { return now; }}) {
    engine.Install<RemoteConfigService>(std::make_unique<JsonRemoteConfig>("scripted"));
  }

  /// Loads a scene and lets it start. The first call also starts the services, and waits for the adverts.
  void Open(int scene) {
    if (engine.ActiveScene().Index() < 0 && scene != 0) {
      AddServiceManagers(engine.ActiveScene());
      RunFor(1);
      reports.Take();
    }
    engine.LoadScene(scene);
    Frames(2);
  }
  /// As a player who has come to that day.
  void OpenDay(int day) {
    Prefs().SetInt("Day", day);
    Prefs().SetInt("CurrentLevel", day);
    Open(day);
    reports.Take();
  }

  int SceneIndex() const { return engine.ActiveScene().Index(); }
  Object& Root() const { return engine.ActiveScene().Root(); }

  // The ticket-or-video popup.
  static Popup_Controller& Popup() { return Require<Popup_Controller>(Search::IncludeHidden); }
  static bool PopupIsOpen() { return Popup().GetObject().IsShown(); }
  static void ChooseTicket() { Popup().ticketBTN->onClick(); }
  static void ChooseVideo() { Popup().rvBTN->onClick(); }

  std::function<void(Scene&)> furnish;
  LocalTime now = std::chrono::local_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);
  ScriptedAds& ads = Install<AdService, ScriptedAds>();
  ScriptedWeb& web = Install<WebService, ScriptedWeb>();
  FakeDevice& device = Install<DeviceService, FakeDevice>();
  RecordedReports& reports = RecordedReports::Install();

 private:
  template <class Service, class Fake>
  Fake& Install() {
    return static_cast<Fake&>(engine.Install<Service>(std::make_unique<Fake>()));
  }

  static BuildList BareScenes(GameTest* test) {
    const auto build = [test](Scene& scene) {
      AddBareManagers(scene);
      if (scene.Index() == 0) MakeLoader(scene);
      if (test->furnish) test->furnish(scene);
    };
    return BuildList(kSceneCount, {"bare", build});
  }

  static void MakeLoader(Scene& scene) {
    AddServiceManagers(scene);
    scene.Root().FindInChildren<LevelManager>()->isLoadLevel = true;
    auto& screen = scene.Add("loading").Add<LoadingScreen>();
    screen.slider = AddBlankImage(screen.GetObject());
    screen.source = screen.GetObject().Add<AudioSource>();
  }
};

}  // namespace vow
