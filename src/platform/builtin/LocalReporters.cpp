/*
 * Turns calls to the analytics, attribution and progression services into reports for one
 * ReportSink. The classes gather parameters and pass them to the free function Write, which looks
 * the sink up in the engine at that moment, so a sink must be installed before the first report.
 * The session parameters of the attribution service are the only state kept here.
 */
#include "platform/builtin/LocalReporters.h"

#include "platform/AttributionService.h"
#include "platform/ProgressionService.h"

namespace vow {
namespace {

using Parameters = std::vector<ReportParameter>;

void Write(std::string service, std::string name, Parameters parameters = {}) {
  TheEngine().Get<ReportSink>().Write({std::move(service), std::move(name), std::move(parameters)});
}

// Shared by events and adverts, so that revenue goes by the same two names in both.
void Append(Parameters& parameters, const Revenue& revenue) {
  parameters.push_back({"revenue", revenue.amount});
  parameters.push_back({"currency", revenue.currency});
}

class LocalAnalytics : public AnalyticsService {
 public:
  // Runs `done` before returning, with the default status, which is available.
  void CheckDependencies(std::function<void(const DependencyStatus&)> done) override { done({}); }
  void LogEvent(const std::string& name, const Parameters& parameters) override {
    Write("analytics", name, parameters);
  }
};

class LocalAttribution : public AttributionService {
 public:
  void Start(const AttributionConfig& config) override {
    Parameters parameters{{"environment", config.environment}, {"device", config.externalDeviceId}};
    // Only start reports carry the session parameters, so one added after Start is missing from
    // that report.
    parameters.insert(parameters.end(), session_.begin(), session_.end());
    Write("attribution", "start", std::move(parameters));
  }

  void TrackEvent(const AttributionEvent& event) override {
    Parameters parameters = event.callbackParameters;
    // An event without a token is still reported, under its name.
    if (!event.token.empty()) parameters.push_back({"token", event.token});
    if (event.revenue) Append(parameters, *event.revenue);
    Write("attribution", event.name, std::move(parameters));
  }

  void TrackAdRevenue(const AdRevenue& record) override {
    Parameters parameters{
        {"source", "mediation"}, {"network", record.network}, {"unit", record.unit}, {"placement", record.placement}};
    Append(parameters, record.revenue);
    Write("attribution", "ad_revenue", std::move(parameters));
  }

  void AddSessionPartnerParameter(const std::string& name, const std::string& value) override {
    // Nothing is merged: a name added twice is in the list twice.
    session_.push_back({name, value});
  }

  // Nothing leaves the machine, so there is no tracking to allow.
  TrackingStatus GetTrackingStatus() const override { return TrackingStatus::Restricted; }
  void CheckForNewTrackingStatus() override {}
  void RequestTrackingAuthorization(std::function<void(TrackingStatus)> answered) override {
    // Answers inside the call, with Restricted, and shows no prompt.
    answered(GetTrackingStatus());
  }

 private:
  Parameters session_;
};

class LocalProgression : public ProgressionService {
 public:
  void Initialize() override { Write("progression", "initialize"); }
  void SetUserId(const std::string& userId) override { Write("progression", "user", {{"id", userId}}); }
  void Send(Progression status, const std::string& kind, const std::string& level) override {
    // Completing level "7" of kind "main" is named "complete:main:7".
    Write("progression", fmt::format("{}:{}:{}", status == Progression::Start ? "start" : "complete", kind, level));
  }
};

}  // namespace

void InstallLocalReporters(std::unique_ptr<ReportSink> sink) {
  Engine& engine = TheEngine();
  // The sink goes in first, so that it is there for any report the services make once installed.
  engine.Install<ReportSink>(std::move(sink));
  engine.Install<AnalyticsService>(std::make_unique<LocalAnalytics>());
  engine.Install<AttributionService>(std::make_unique<LocalAttribution>());
  engine.Install<ProgressionService>(std::make_unique<LocalProgression>());
}

}  // namespace vow
