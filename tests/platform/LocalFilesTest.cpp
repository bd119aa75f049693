/*
 * Checks the providers that keep their data in local files: the report log, the device id and the
 * settings. Each fixture test gets its own folder, acts through the engine or directly on a
 * provider, then reads the files back. Lines() parses a report file line by line, so a line that
 * is not complete JSON throws and fails the test.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Providers.h"
#include "platform/builtin/LocalDevice.h"
#include "platform/builtin/ReportFile.h"
#include "player/TempFolder.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

class LocalFilesTest : public EngineTest {
 protected:
  std::vector<nlohmann::json> Lines(const char* name) const {
    std::vector<nlohmann::json> lines;
    std::ifstream file(folder / name);
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  TempFolder temp;
  // Must stay below temp, since members are initialised in declaration order and this one reads
  // it.
  std::filesystem::path folder = temp.Path();
};

TEST_F(LocalFilesTest, EachReportIsOneJsonLine) {
  InstallBuiltInProviders(folder, [](const std::string&) { return std::nullopt; });
  // The name holds a newline, a quote and a byte that is not valid UTF-8. An unescaped newline
  // would split the report in two and break the parsing.
  engine.Get<AnalyticsService>().LogEvent("two\nlines \"\xff", {{"VALUE", 0.5}});
  const auto lines = Lines("reports.jsonl");
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0]["service"], "analytics");
  EXPECT_EQ(lines[0]["time"], "2026-06-01 12:00:00");
  EXPECT_EQ(lines[0]["parameters"]["VALUE"], 0.5);
}

TEST_F(LocalFilesTest, TheReportsStayWithinTheirSizeAndKeepTheNewest) {
  ReportFile file(folder / "reports", 500);
  for (int number = 0; number < 100; ++number) file.Write({"analytics", std::to_string(number)});
  EXPECT_LE(file_size(folder / "reports"), 500U);
  EXPECT_LE(file_size(folder / "reports.old"), 500U);
  EXPECT_EQ(Lines("reports").back()["name"], "99");
}

TEST_F(LocalFilesTest, TheDeviceIdIsRandomAndLasts) {
  const std::string id = LocalDevice(folder / "id").UniqueId();
  EXPECT_EQ(LocalDevice(folder / "id").UniqueId(), id);
  // The temporary stream closes at the end of this statement, so the next LocalDevice finds the
  // whole text.
  std::ofstream(folder / "id") << "broken";
  const std::string next = LocalDevice(folder / "id").UniqueId();
  EXPECT_EQ(next.size(), id.size());
  EXPECT_NE(next, id);
}

TEST(SettingsTest, VariablesLieOverTheDefaults) {
  const Settings settings([](const std::string& variable) -> std::optional<std::string> {
    if (variable == "VOW_PROBE_URL" || variable == "VOW_TOKEN_REWARDED_3") return "set";
    return std::nullopt;
  });
  EXPECT_EQ(settings.probeUrl, "set");
  EXPECT_EQ(settings.rewardedUnit, Settings().rewardedUnit);
  EXPECT_EQ(settings.EventToken("rewarded_3"), "set");
  EXPECT_EQ(settings.EventToken("rewarded_5"), "");
}

}  // namespace
}  // namespace vow
