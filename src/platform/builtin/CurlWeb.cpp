/*
 * Downloads with libcurl on worker threads and hands the results back during the engine's input
 * step. Get starts a thread that runs Fetch and leaves the result in a future; DeliverFinished
 * polls the futures and runs the callbacks of those that are ready. Workers never touch the
 * transfer list: each shares only its promise and its stop token.
 */
#include "platform/builtin/CurlWeb.h"

#include <curl/curl.h>

namespace vow {
namespace {

constexpr int kPollMilliseconds = 50;  ///< How long a request may hold up quitting.
constexpr long kMaxRedirects = 5;

struct Download {
  std::optional<std::size_t> maxBytes;
  std::string body;
};

// Returning less than `count` makes curl end the transfer with CURLE_WRITE_ERROR, which Fetch
// turns into the size error. With a limit of 65536 and 60000 bytes held, a piece of 10000 is
// refused whole.
std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
  Download& download = *static_cast<Download*>(context);
  if (!download.maxBytes) return count;
  if (download.body.size() + count > *download.maxBytes) return 0;
  download.body.append(bytes, count);
  return count;
}

/// Runs the transfer in slices, so that it can be stopped.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;

  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
  // No message means that the loop was left before the transfer ended, by a stop or a failed call.
  // The code is copied out here because removing the handle invalidates the message.
  const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return code;
}

WebResult Fetch(const std::stop_token& stop, const WebRequest& request) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
  CURL* easy = owner.get();
  if (!easy) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

  Download download{.maxBytes = request.maxBodyBytes};
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // An https request may not be redirected down to plain http.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  // Keeps curl from using signals for its timeouts, which does not work with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);

  const CURLcode code = Perform(easy, stop);
  if (code == CURLE_WRITE_ERROR) return {.error = "The answer is too large"};
  if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};
  return {.body = std::move(download.body)};
}

}  // namespace

CurlWeb::CurlWeb() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  TheEngine().AddStep(Phase::Input, [this] { DeliverFinished(); });
}

CurlWeb::~CurlWeb() {
  // Destroying a jthread asks it to stop and joins it, so no transfer is still using curl when the
  // cleanup runs.
  transfers_.clear();
  curl_global_cleanup();
}

void CurlWeb::Get(WebRequest request, Done done) {
  std::promise<WebResult> promise;
  std::future<WebResult> result = promise.get_future();
  std::jthread thread([request = std::move(request), promise = std::move(promise)](
                          const std::stop_token& stop) mutable { promise.set_value(Fetch(stop, request)); });
  transfers_.push_back({std::move(done), std::move(result), std::move(thread)});
}

void CurlWeb::DeliverFinished() {
  for (auto transfer = transfers_.begin(); transfer != transfers_.end();) {
    if (transfer->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      // The callback may call Get: adding to a std::list leaves this iterator valid.
      Guarded(nullptr, [&] { transfer->done(transfer->result.get()); });
      transfer = transfers_.erase(transfer);
    } else {
      ++transfer;
    }
  }
}

}  // namespace vow
