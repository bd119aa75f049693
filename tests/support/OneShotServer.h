/*
 * Gives tests an HTTP server on a loopback port of its own. The default constructor only listens:
 * the kernel completes a client's connection, but nothing is ever sent. The other constructors add
 * a thread that serves one connection for each status, and the destructor stops that thread before
 * it closes the socket.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace vow {

/// Answers one request on the loopback interface.
class OneShotServer {
 public:
  /// Takes the connection and never answers.
  OneShotServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays zero, so the kernel picks a free one, which is read back for the url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, generic, size) | listen(listener_, 1) | getsockname(listener_, generic, &size), 0);
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  }
  OneShotServer(int status, const std::string& body) : OneShotServer(std::vector{status}, body) {}
  /// One request for each status, in turn.
  OneShotServer(const std::vector<int>& statuses, const std::string& body) : OneShotServer() {
    // Captures copies, because the thread outlives the constructor's arguments.
    thread_ = std::thread([this, statuses, body] {
      for (const int status : statuses) {
        Serve(fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
      }
    });
  }
  ~OneShotServer() {
    // Wakes a thread still blocked in accept, which then returns an error. Without this, join
    // could wait forever.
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
    // Without MSG_NOSIGNAL, a client that has already hung up could kill the test process with
    // SIGPIPE.
    if (recv(client, request, sizeof request, 0) > 0) send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
  }

  int listener_;
  std::thread thread_;
};

}  // namespace vow
