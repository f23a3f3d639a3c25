/*
 * Runs GET requests on one worker thread through a libcurl multi handle. Get stores the callback
 * and queues a Transfer under mutex_; Work downloads it and queues the result; Poll takes the
 * results and runs the callbacks. callbacks_ and nextId_ are used without the lock, so Get, Cancel
 * and Poll must be called from one thread. Each change for the worker is followed by
 * curl_multi_wakeup, which ends its wait early.
 */
#include "platform/web/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace engine {

// The state of one request, owned first by incoming_ and then by the worker's active map. libcurl
// keeps raw pointers to it and to errorText, so it must not move in memory and must outlive its
// easy handle.
struct HttpClient::Transfer {
  RequestId id = 0;
  std::string url;
  HttpLimits limits;
  CURL* easy = nullptr;
  std::string body;
  bool oversize = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

using Transfer = HttpClient::Transfer;

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // MAXFILESIZE does not stop a chunked answer: the cap is enforced here.
  if (t->body.size() + n > t->limits.maxBytes) {
    t->oversize = true;
    // Taking fewer bytes than offered makes libcurl abort the transfer with a write error;
    // oversize lets Outcome report the real cause.
    return 0;
  }
  t->body.append(data, n);
  return n;
}

// Compares the parsed host as a whole, so a name that merely starts with localhost does not match.
// A URL that cannot be parsed gives false.
bool IsLoopbackHttp(const std::string& url) {
  CURLU* u = curl_url();
  bool loopback = false;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      const std::string h = host;
      loopback =
          std::string(scheme) == "http" && (h == "127.0.0.1" || h == "localhost" || h == "[::1]");
    }
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(u);
  return loopback;
}

HttpResult Outcome(Transfer& t, CURLcode code) {
  HttpResult r;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  if (code == CURLE_OK) {
    // libcurl reports a 404 as CURLE_OK here, so error statuses are told apart by number and keep
    // their body.
    r.kind = r.status >= 400 ? HttpResult::Kind::kProtocolError : HttpResult::Kind::kSuccess;
    if (r.status >= 400) r.error = "HTTP status " + std::to_string(r.status);
    r.body = std::move(t.body);
    return r;
  }
  r.kind = HttpResult::Kind::kConnectionError;
  if (t.oversize || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "the answer is larger than " + std::to_string(t.limits.maxBytes) + " bytes";
  } else {
    r.error = curl_easy_strerror(code);
    if (t.errorText[0]) r.error += std::string(": ") + t.errorText;
  }
  return r;
}

}  // namespace

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  // Must exist before the thread starts, because Work reads multi_ at once.
  multi_ = curl_multi_init();
  worker_ = std::thread([this] { Work(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  // The worker removes and frees its remaining easy handles before it ends, so the multi handle
  // may be cleaned up only after the join.
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  if (current_ == this) current_ = nullptr;
}

HttpClient::RequestId HttpClient::GetText(std::string url, Callback done) {
  return Get(std::move(url), options_.text, std::move(done));
}

HttpClient::RequestId HttpClient::GetBinary(std::string url, Callback done) {
  return Get(std::move(url), options_.binary, std::move(done));
}

HttpClient::RequestId HttpClient::Get(std::string url, const HttpLimits& limits, Callback done) {
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->url = std::move(url);
  t->limits = limits;
  const RequestId id = t->id;
  callbacks_[id] = std::move(done);
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(t));
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  return id;
}

void HttpClient::Cancel(RequestId id) {
  // An id that is unknown, already called back or already cancelled is ignored.
  if (callbacks_.erase(id) == 0) return;
  {
    std::lock_guard lock(mutex_);
    cancelled_.push_back(id);
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::Poll() {
  std::vector<std::pair<RequestId, HttpResult>> done;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so that callbacks run without the lock and may call Get or Cancel themselves.
    done.swap(finished_);
  }
  for (auto& [id, result] : done) {
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) continue;  // cancelled
    Callback callback = std::move(it->second);
    // Erased before the call, so pending() no longer counts this request while its callback runs.
    callbacks_.erase(it);
    if (callback) callback(result);
  }
}

// Each round takes the queued work, drops cancelled transfers, starts new ones, lets libcurl
// progress, collects finished transfers and then waits. Only this thread touches active and, apart
// from wakeups, the multi handle while it runs.
void HttpClient::Work() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  std::map<RequestId, std::unique_ptr<Transfer>> active;
  auto finish = [&](Transfer& t, HttpResult result) {
    std::lock_guard lock(mutex_);
    finished_.emplace_back(t.id, std::move(result));
  };
  auto drop = [&](std::map<RequestId, std::unique_ptr<Transfer>>::iterator it) {
    // Order matters: leave the multi handle, free the easy handle, and only then destroy the
    // Transfer it points into.
    curl_multi_remove_handle(multi, it->second->easy);
    curl_easy_cleanup(it->second->easy);
    active.erase(it);
  };

  while (true) {
    std::vector<std::unique_ptr<Transfer>> starting;
    std::vector<RequestId> cancelled;
    {
      std::lock_guard lock(mutex_);
      if (stop_) break;
      starting.swap(incoming_);
      cancelled.swap(cancelled_);
    }
    for (RequestId id : cancelled) {
      auto it = active.find(id);
      if (it != active.end()) drop(it);
    }
    for (auto& t : starting) {
      // A request queued and cancelled between two rounds is in both lists and not yet in active,
      // so it is skipped here.
      if (std::find(cancelled.begin(), cancelled.end(), t->id) != cancelled.end()) continue;
      const bool http = options_.allowPlainHttpToLoopbackForTests && IsLoopbackHttp(t->url);
      const char* protocols = http ? "http,https" : "https";
      CURL* e = t->easy = curl_easy_init();
      curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols);
      curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
      curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(e, CURLOPT_MAXREDIRS, t->limits.maxRedirects);
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->limits.timeoutMs);
      curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
      curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->limits.maxBytes));
      curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
      if (!options_.caBundlePem.empty()) {
        curl_blob blob{options_.caBundlePem.data(), options_.caBundlePem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
      }
      curl_easy_setopt(e, CURLOPT_USERAGENT, "Brumora");
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect);
      curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
      curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
      curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
      if (curl_multi_add_handle(multi, e) != CURLM_OK) {
        HttpResult r;
        // kind already defaults to kConnectionError. The handle never joined active, so it is
        // freed here instead of by drop.
        r.error = "cannot start the download of " + t->url;
        finish(*t, std::move(r));
        curl_easy_cleanup(e);
        continue;
      }
      active[t->id] = std::move(t);
    }

    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      char* data = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &data);
      Transfer* t = reinterpret_cast<Transfer*>(data);
      // Copied now because msg is no longer valid once drop removes the handle.
      const CURLcode code = msg->data.result;
      finish(*t, Outcome(*t, code));
      drop(active.find(t->id));
    }
    // Waits up to a second for network activity. A wakeup sent before the wait begins is not lost;
    // it makes this call return at once.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  while (!active.empty()) drop(active.begin());
}

}  // namespace engine
