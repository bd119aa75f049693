#pragma once

#include <future>
#include <list>
#include <thread>

#include "platform/WebService.h"

namespace vow {

/// HTTP and HTTPS, each request on a thread of its own. Requests still running when it is destroyed are abandoned.
class CurlWeb : public WebService {
 public:
  CurlWeb();
  ~CurlWeb() override;

  void Get(WebRequest request, Done done) override;

 private:
  struct Transfer {
    Done done;
    std::future<WebResult> result;
    std::jthread thread;
  };

  void DeliverFinished();

  std::list<Transfer> transfers_;
};

}  // namespace vow
