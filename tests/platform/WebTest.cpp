#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/builtin/CurlWeb.h"
#include "platform/builtin/JsonRemoteConfig.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

using namespace std::chrono_literals;

/// Answers one request on the loopback interface.
class OneShotServer {
 public:
  /// Takes the connection and never answers.
  OneShotServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, generic, size) | listen(listener_, 1) | getsockname(listener_, generic, &size), 0);
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  }
  OneShotServer(int status, const std::string& body) : OneShotServer() {
    thread_ = std::thread(&OneShotServer::Serve, this,
                          fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
  }
  ~OneShotServer() {
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
  }

  std::string url;

 private:
  void Serve(const std::string& answer) const {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    char request[4096];
    if (recv(client, request, sizeof request, 0) > 0) send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
  }

  int listener_;
  std::thread thread_;
};

class WebTest : public EngineTest {
 protected:
  WebTest() { setenv("no_proxy", "127.0.0.1", 1); }

  template <class Result>
  Result Await(const std::optional<Result>& result) {
    for (int tries = 0; !result && tries < 10000; ++tries) {
      std::this_thread::sleep_for(2ms);
      Frames(1);
    }
    return result.value();
  }

  WebResult Get(WebRequest request) {
    std::optional<WebResult> result;
    web.Get(std::move(request), [&, mainThread = std::this_thread::get_id()](const WebResult& answer) {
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
  Time().scale = 0;
  EXPECT_FALSE(Get({.url = OneShotServer(200, std::string(100000, 'x')).url}).error);
  EXPECT_TRUE(Get({.url = OneShotServer(503, "busy").url}).error);
  EXPECT_TRUE(Get({.url = OneShotServer().url, .timeout = 100ms}).error);
  EXPECT_TRUE(Get({.url = "file:///dev/null"}).error);
  const std::string closed = OneShotServer().url;
  EXPECT_TRUE(Get({.url = closed}).error);
}

TEST_F(WebTest, QuittingAbandonsARequestThatWouldNeverEnd) {
  static const OneShotServer silent;
  web.Get({.url = silent.url, .timeout = 24h}, [](const WebResult&) { FAIL(); });
  Frames(5);
}

TEST_F(WebTest, FetchedValuesLieOverTheDefaults) {
  const OneShotServer server(200, R"({"a": 90, "b": "text", "c": [1]})");
  JsonRemoteConfig config(server.url);
  ASSERT_TRUE(Fetch(config));
  EXPECT_EQ(config.Value("a"), "90");
  EXPECT_EQ(config.Value("b"), "text");
  EXPECT_EQ(config.Value("c"), "default c");

  JsonRemoteConfig offline("");
  EXPECT_TRUE(Fetch(offline));
}

TEST_F(WebTest, ABadConfigurationFailsAndKeepsTheDefaults) {
  const std::string tooLarge = R"({"a": ")" + std::string(JsonRemoteConfig::kMaxBytes, '1') + R"("})";
  for (const std::string& body : {std::string("{\"a\": 1"), std::string("[1]"), std::string(60000, '['), tooLarge}) {
    const OneShotServer server(200, body);
    JsonRemoteConfig config(server.url);
    EXPECT_FALSE(Fetch(config)) << body.substr(0, 10);
    EXPECT_EQ(config.Value("a"), "default a");
  }
}

}  // namespace
}  // namespace vow
