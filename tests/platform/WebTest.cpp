/*
 * Exercises CurlWeb and JsonRemoteConfig against small servers on the loopback interface. Requests
 * run while the test steps the engine: Get and Fetch start one with a callback that fills an
 * optional, and Await steps frames until it is filled. Servers must outlive the request they
 * answer, which decides where each test declares them.
 */
#include <cstdio>

#include "platform/builtin/CurlWeb.h"
#include "platform/builtin/JsonRemoteConfig.h"
#include "player/TempFolder.h"
#include "support/EngineTest.h"
#include "support/OneShotServer.h"

namespace vow {
namespace {

using namespace std::chrono_literals;

class WebTest : public EngineTest {
 protected:
  WebTest() { setenv("no_proxy", "127.0.0.1", 1); }

  template <class Result>
  Result Await(const std::optional<Result>& result) {
    // At 2 ms a try this waits at least 20 seconds. If no answer has come by then, value() throws
    // and the test fails instead of hanging.
    for (int tries = 0; !result && tries < 10000; ++tries) {
      std::this_thread::sleep_for(2ms);
      Frames(1);
    }
    return result.value();
  }

  WebResult Get(WebRequest request) {
    std::optional<WebResult> result;
    web.Get(std::move(request), [&, mainThread = std::this_thread::get_id()](const WebResult& answer) {
      // Callers may touch the scene from their callbacks, so the answer has to arrive on the
      // thread that steps the engine.
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      result = answer;
    });
    return Await(result);
  }

  bool Fetch(JsonRemoteConfig& config) {
    std::optional<bool> worked;
    config.SetDefaults({{"a", "default a"}, {"b", "default b"}, {"c", "default c"}});
    config.FetchAndActivate([&](const std::optional<std::string>& error) { worked = !error; });
    return Await(worked);
  }

  WebService& web = engine.Install<WebService>(std::make_unique<CurlWeb>());
};

TEST_F(WebTest, AProbeSucceedsOnlyWithAGoodAnswer) {
  // With game time stopped, requests and their timeouts must still finish.
  Time().scale = 0;
  // The temporary server lives to the end of the full expression, and so until Get has returned.
  EXPECT_FALSE(Get({.url = OneShotServer(200, std::string(100000, 'x')).url}).error);
  EXPECT_TRUE(Get({.url = OneShotServer(503, "busy").url}).error);
  EXPECT_TRUE(Get({.url = OneShotServer().url, .timeout = 100ms}).error);
  EXPECT_TRUE(Get({.url = "file:///dev/null"}).error);
  // Here the server is gone once the statement ends, so the url names a port where nobody listens.
  const std::string closed = OneShotServer().url;
  EXPECT_TRUE(Get({.url = closed}).error);
}

TEST_F(WebTest, QuittingAbandonsARequestThatWouldNeverEnd) {
  // Static, so that it outlives the fixture's engine. A local one would close its socket before
  // the engine is torn down, and that could end the request early.
  static const OneShotServer silent;
  web.Get({.url = silent.url, .timeout = 24h}, [](const WebResult&) { FAIL(); });
  Frames(5);
}

TEST_F(WebTest, FetchedValuesLieOverTheDefaults) {
  const OneShotServer server(200, R"({"a": 90, "b": "text", "c": [1]})");
  JsonRemoteConfig config(server.url);
  ASSERT_TRUE(Fetch(config));
  // The number 90 comes back as text, while the array under "c" is no usable value and leaves the
  // default in place.
  EXPECT_EQ(config.Value("a"), "90");
  EXPECT_EQ(config.Value("b"), "text");
  EXPECT_EQ(config.Value("c"), "default c");

  JsonRemoteConfig offline("");
  EXPECT_TRUE(Fetch(offline));
}

TEST_F(WebTest, ABadConfigurationFailsAndKeepsTheDefaults) {
  // The seven characters before the digits and the two after them bring the body to kMaxBytes + 9.
  const std::string tooLarge = R"({"a": ")" + std::string(JsonRemoteConfig::kMaxBytes, '1') + R"("})";
  // In turn: an object cut short, valid JSON that is no object, nesting 60000 deep, and a body
  // over the limit.
  for (const std::string& body : {std::string("{\"a\": 1"), std::string("[1]"), std::string(60000, '['), tooLarge}) {
    const OneShotServer server(200, body);
    JsonRemoteConfig config(server.url);
    EXPECT_FALSE(Fetch(config)) << body.substr(0, 10);
    EXPECT_EQ(config.Value("a"), "default a");
  }
}

TEST_F(WebTest, AServerThatVouchesOnlyForItselfIsRefused) {
  const TempFolder folder;
  // Its certificate is right in all but its signer. It ends after one connection.
  const std::string command = fmt::format(
      "cd '{}' && exec 2>/dev/null && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
      "-keyout key -out cert -subj /CN=test -addext subjectAltName=IP:127.0.0.1 && "
      "timeout 30 openssl s_server -key key -cert cert -accept 127.0.0.1:0 -naccept 1 -www -no_dhe",
      folder.Path().string());
  const std::unique_ptr<FILE, int (*)(FILE*)> server(popen(command.c_str(), "r"), pclose);
  int port = 0;
  // Port 0 lets openssl choose a free port, which it prints on its ACCEPT line. Reading that line
  // also waits until it listens.
  ASSERT_TRUE(server && std::fscanf(server.get(), " ACCEPT 127.0.0.1:%d", &port) == 1);
  // A request that succeeds has no error and becomes "accepted", which fails the match.
  EXPECT_THAT(Get({.url = fmt::format("https://127.0.0.1:{}/", port)}).error.value_or("accepted"),
              testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace vow
