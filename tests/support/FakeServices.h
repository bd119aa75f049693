#pragma once

#include "platform/AdService.h"
#include "platform/DeviceService.h"
#include "platform/WebService.h"
#include "platform/builtin/LocalReporters.h"

namespace vow {

/// Keeps every report, in order.
class RecordedReports : public ReportSink {
 public:
  std::vector<Report> all;

  /// Installs the reporting services, writing to a new one.
  static RecordedReports& Install() {
    InstallLocalReporters(std::make_unique<RecordedReports>());
    return static_cast<RecordedReports&>(TheEngine().Get<ReportSink>());
  }

  void Write(const Report& report) override { all.push_back(report); }

  /// The names of the reports since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> names;
    for (const Report& report : std::exchange(all, {})) names.push_back(report.name);
    return names;
  }
};

/// An advertising service that does what the test says. Its own notices arrive in the next frame.
class ScriptedAds : public AdService {
 public:
  bool failsToStart = false;
  bool failsToLoad = false;
  bool failsToShow = false;
  std::string network = "Scripted";

  std::vector<AdFormat> shown;
  std::vector<std::pair<AdFormat, double>> loads;  ///< Each request, with its game time.
  bool bannerShown = false;

  ScriptedAds() {
    TheEngine().AddStep(Phase::Input, [this] {
      for (const Action& notice : std::exchange(due_, {})) notice();
    });
  }

  /// The player watches the video that was shown last to its end.
  void FinishVideo() {
    Fire(AdFormat::Rewarded, &AdNotices::rewardReceived);
    Close(AdFormat::Rewarded);
  }
  void Close(AdFormat format) { Fire(format, &AdNotices::hidden); }
  void Unload(AdFormat format) { loaded_[std::size_t(format)] = false; }
  /// Delivers a notice now.
  void Fire(AdFormat format, AdNotices::Notice AdNotices::*notice) {
    (Notices(format).*notice)({.format = format, .adUnitId = "unit", .network = network, .revenue = 0.25});
  }

  void SetKey(const std::string& /*key*/) override {}
  void SetUserId(const std::string& /*userId*/) override {}
  void Start() override {
    if (!failsToStart && !std::exchange(started_, true)) due_.emplace_back([this] { started(); });
  }
  void Load(AdFormat format, const std::string& /*adUnitId*/) override {
    loads.emplace_back(format, Time().now);
    due_.emplace_back([this, format] {
      loaded_[std::size_t(format)] = !failsToLoad;
      Fire(format, failsToLoad ? &AdNotices::loadFailed : &AdNotices::loaded);
    });
  }
  bool IsReady(AdFormat format, const std::string& /*adUnitId*/) const override { return loaded_[std::size_t(format)]; }
  void Show(AdFormat format, const std::string& /*adUnitId*/) override {
    Unload(format);
    if (!failsToShow) shown.push_back(format);
    due_.emplace_back(
        [this, format] { Fire(format, failsToShow ? &AdNotices::displayFailed : &AdNotices::displayed); });
  }
  void CreateBanner(const std::string& adUnitId, Color /*background*/) override {
    if (!IsReady(AdFormat::Banner, adUnitId)) Load(AdFormat::Banner, adUnitId);
  }
  void SetBannerShown(const std::string& /*adUnitId*/, bool isShown) override { bannerShown = isShown; }

 private:
  bool started_ = false;
  std::array<bool, kAdFormatCount> loaded_{};
  std::vector<Action> due_;
};

/// Holds each request until the test answers it.
class ScriptedWeb : public WebService {
 public:
  void Get(WebRequest /*request*/, Done done) override { waiting_.push_back(std::move(done)); }
  /// Answers the newest request.
  void Answer(const WebResult& result) {
    const Done done = waiting_.at(waiting_.size() - 1);
    waiting_.pop_back();
    done(result);
  }

 private:
  std::vector<Done> waiting_;
};

class FakeDevice : public DeviceService {
 public:
  bool asksBeforeTracking = false;

  std::string UniqueId() const override { return "test-device"; }
  bool AsksBeforeTracking() const override { return asksBeforeTracking; }
};

}  // namespace vow
