/*
 * Builds the built-in providers and installs them in the engine. Settings go in first because the
 * remote config takes its URL from them a few lines later. The data folder is made before the
 * device, which reads or writes its id file while it is being constructed.
 */
#include "platform/Providers.h"

#include "engine/base/Log.h"
#include "platform/builtin/CurlWeb.h"
#include "platform/builtin/HouseAds.h"
#include "platform/builtin/JsonRemoteConfig.h"
#include "platform/builtin/LocalDevice.h"
#include "platform/builtin/LocalReporters.h"
#include "platform/builtin/ReportFile.h"

namespace vow {

void InstallBuiltInProviders(const std::filesystem::path& dataFolder, Settings::Source settings) {
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  // Not fatal: the providers are installed all the same.
  if (error) LogWarning("Cannot make the folder {}: {}", dataFolder.string(), error.message());

  Engine& engine = TheEngine();
  engine.Install<Settings>(std::make_unique<Settings>(std::move(settings)));
  engine.Install<DeviceService>(std::make_unique<LocalDevice>(dataFolder / "device-id"));
  if (!engine.TryGet<WebService>()) engine.Install<WebService>(std::make_unique<CurlWeb>());
  engine.Install<RemoteConfigService>(std::make_unique<JsonRemoteConfig>(TheSettings().remoteConfigUrl));
  if (!engine.TryGet<AdService>()) engine.Install<AdService>(std::make_unique<HouseAds>());
  InstallLocalReporters(std::make_unique<ReportFile>(dataFolder / "reports.jsonl"));
}

}  // namespace vow
