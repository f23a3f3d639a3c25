#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpResult {
  enum class Kind { kSuccess, kConnectionError, kProtocolError };
  Kind kind = Kind::kConnectionError;
  long status = 0;    // the HTTP status; 0 when no answer came
  std::string body;   // the answer's body, also for error statuses
  std::string error;  // why it failed, for the log; empty on success
  bool ok() const { return kind == Kind::kSuccess; }
};

// What one request may take: the whole transfer's time, the answer's size
// (counted while it streams, chunked answers too) and the redirects followed.
struct HttpLimits {
  long timeoutMs = 20000;
  size_t maxBytes = 2 * 1024 * 1024;
  long maxRedirects = 3;
};

struct HttpOptions {
  long connectTimeoutMs = 10000;
  // For GetText and GetBinary; Get takes a request's own.
  HttpLimits text{20000, 64 * 1024, 3};
  HttpLimits binary{20000, 2 * 1024 * 1024, 3};
  // A PEM bundle of trusted certificates (phones ship their own); empty uses
  // the system's.
  std::string caBundlePem;
  // Lets tests talk plain http to a server on this machine; any other http
  // address is still refused.
  bool allowPlainHttpToLoopbackForTests = false;
};

// GET requests that run on a worker thread while the game goes on. Only https
// with verified certificates, bounded in time, size and redirects. Results
// come back through Poll(), which runs the callbacks on the calling (main)
// thread; nothing runs behind the game's back.
class HttpClient {
 public:
  using RequestId = uint64_t;
  using Callback = std::function<void(const HttpResult&)>;

  explicit HttpClient(HttpOptions options = {});
  ~HttpClient();  // drops what is still running without calling back
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // A short text and a binary such as a PNG, within the options' limits; an
  // answer that is too large or too late fails as a connection error.
  RequestId GetText(std::string url, Callback done);
  RequestId GetBinary(std::string url, Callback done);
  // The same within this request's own limits.
  RequestId Get(std::string url, const HttpLimits& limits, Callback done);

  // Runs the callbacks of finished requests. Call once a frame.
  void Poll();
  // The callback of that request will not run (call it before its owner goes).
  void Cancel(RequestId id);
  // Requests started and not yet called back.
  size_t pending() const { return callbacks_.size(); }

  // The client the app polls each frame, if any.
  static HttpClient* Current() { return current_; }
  static void SetCurrent(HttpClient* client) { current_ = client; }

  struct Transfer;

 private:
  void Work();

  HttpOptions options_;
  RequestId nextId_ = 1;
  std::map<RequestId, Callback> callbacks_;  // main thread only

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> incoming_;
  std::vector<RequestId> cancelled_;
  std::vector<std::pair<RequestId, HttpResult>> finished_;
  bool stop_ = false;

  void* multi_ = nullptr;  // CURLM*
  std::thread worker_;
  static inline HttpClient* current_ = nullptr;
};

}  // namespace engine
