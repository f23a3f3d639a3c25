/*
 * Runs HttpClient against real servers on the loopback address and checks the kind, status, body
 * and error text it reports, then checks how UrlPathSegment escapes outside text. TestServer gives
 * the plain HTTP answers from its own threads, and HttpsTestServer supplies the certificates. Get
 * calls start requests and the outcome arrives in a callback on the polling thread, so tests go
 * through PollUntilDone before they read results. The callbacks write into locals of the test,
 * with an optional left empty showing that no answer came.
 */
#include "platform/web/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/web/UrlPathSegment.h"
#include "support/HttpsTestServer.h"

using namespace engine;
using Kind = HttpResult::Kind;

namespace {

// The length 16 is given because the literal contains zero bytes; built as a plain C string it
// would end after 8. The zeros also show that a binary body comes through whole, all 316 bytes of
// it.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(300, '\0');

// A web server on 127.0.0.1 with the answers the game meets in the wild.
class TestServer {
 public:
  // Registers the routes, binds, starts the listening thread and returns only when the server is
  // running, so a test can send requests at once.
  TestServer() {
    // Every test request at once, each on its own connection.
    server_.new_task_queue = [] { return new httplib::ThreadPool(32); };
    // One request per connection, so that an idle kept-alive connection does not hold on to a pool
    // thread.
    server_.set_keep_alive_max_count(1);
    server_.Get("/info", [this](const httplib::Request&, httplib::Response& res) {
      ++infoRequests;
      res.set_content("Wörld news", "text/plain; charset=utf-8");
    });
    server_.Get("/face", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kPng, "image/png");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such skin", "text/plain");
    });
    server_.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& res) {
      // A chunked answer announces no length, so the client can notice the excess only while the
      // body is arriving.
      res.set_chunked_content_provider("application/octet-stream",
                                       [](size_t offset, httplib::DataSink& sink) {
                                         static const std::string block(16 * 1024, 'x');
                                         // The offset counts the bytes sent so far, so the body
                                         // ends after 256 blocks of 16 KiB.
                                         if (offset >= 4 * 1024 * 1024) {
                                           sink.done();
                                           return true;
                                         }
                                         return sink.write(block.data(), block.size());
                                       });
    });
    // The counterpart with a length announced up front: 300 KiB, above the 64 KiB binary limit of
    // TestOptions but below the 512 KiB one request asks for later.
    server_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(300 * 1024, 'y'), "application/octet-stream");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Up to 250 x 20 ms = 5 s, well past the 300 ms limits used against it. The flag is read on
      // each pass, so shutdown does not have to wait the whole time.
      for (int i = 0; i < 250 && !stopping_; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      res.set_content("late", "text/plain");
    });
    server_.Get("/moved",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/info"); });
    server_.Get("/loop",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    // The system picks a free port. It is stored before the thread starts, so Url is usable as
    // soon as the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TestServer() {
    // The flag goes first so that a handler still in /slow leaves its loop; stop then ends the
    // listening call, and join waits for it. Destroying a thread that is still joinable would end
    // the program.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // Atomic because handlers count on the server's threads while the test reads it on its own.
  std::atomic<int> infoRequests = 0;

 private:
  httplib::Server server_;
  std::atomic<bool> stopping_ = false;
  int port_ = 0;
  std::thread thread_;
};

// Sets the same time limit for text and binary requests. The binary limit of 64 * 1024 is the
// 65536 that the expected error texts name.
HttpOptions TestOptions(long timeoutMs = 10000) {
  HttpOptions o;
  o.allowPlainHttpToLoopbackForTests = true;
  o.text.timeoutMs = timeoutMs;
  o.binary.timeoutMs = timeoutMs;
  o.binary.maxBytes = 64 * 1024;
  return o;
}

// Polls until nothing is pending. The 20 s deadline is longer than the default 10 s request limit,
// and it turns a lost request into a failed assertion instead of a hang.
void PollUntilDone(HttpClient& client) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (client.pending() > 0 && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// A port nothing listens on: one the system just handed out and took back.
int ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0 from the initialisation, which asks bind for any free one; getsockname then
  // reads back which it was.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t length = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
  close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace

TEST(HttpClientTest, ResultsOfSuccessErrorStatusAndFailedConnections) {
  TestServer server;
  HttpClient client(TestOptions());
  // A status of 0 or an empty body means that the value is not checked.
  struct Case {
    std::string url;
    bool binary;
    Kind kind;
    long status;
    std::string body;   // expected body when not empty
    std::string error;  // a part of the expected error text
  };
  // The oversized answers still expect status 200, because the headers arrive before the body
  // breaks the limit. Error fragments such as "onnect" leave out the first letter so that its case
  // does not matter.
  const Case cases[] = {
      {server.Url("/info"), false, Kind::kSuccess, 200, "Wörld news", ""},
      {server.Url("/face"), true, Kind::kSuccess, 200, kPng, ""},
      {server.Url("/moved"), false, Kind::kSuccess, 200, "Wörld news", ""},
      {server.Url("/missing"), true, Kind::kProtocolError, 404, "no such skin", "404"},
      {server.Url("/huge-chunked"), true, Kind::kConnectionError, 200, "", "larger than 65536"},
      {server.Url("/huge"), true, Kind::kConnectionError, 200, "", "larger than 65536"},
      {server.Url("/loop"), false, Kind::kConnectionError, 0, "", "redirect"},
      {server.Url("/to-file"), false, Kind::kConnectionError, 0, "", "protocol"},
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/info", false, Kind::kConnectionError,
       0, "", "onnect"},
  };
  std::vector<std::optional<HttpResult>> results(std::size(cases));
  const auto mainThread = std::this_thread::get_id();
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The index is captured by value because the callback runs after the loop variable is gone.
    auto done = [&, i](const HttpResult& r) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      results[i] = r;
    };
    if (cases[i].binary)
      client.GetBinary(cases[i].url, done);
    else
      client.GetText(cases[i].url, done);
  }
  // Even a request that has already finished stays pending until Poll delivers it.
  EXPECT_EQ(client.pending(), std::size(cases));
  // The server answers too slowly for a client with a short time limit.
  HttpClient impatient(TestOptions(300));
  std::optional<HttpResult> late;
  impatient.GetText(server.Url("/slow"), [&](const HttpResult& r) { late = r; });
  PollUntilDone(client);
  PollUntilDone(impatient);
  ASSERT_TRUE(late.has_value());
  EXPECT_EQ(late->kind, Kind::kConnectionError);
  EXPECT_NE(late->error.find("imeout"), std::string::npos) << late->error;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.url);
    ASSERT_TRUE(results[i].has_value());
    const HttpResult& r = *results[i];
    EXPECT_EQ(r.kind, c.kind) << r.error;
    if (c.status) {
      EXPECT_EQ(r.status, c.status);
    }
    if (!c.body.empty()) {
      EXPECT_EQ(r.body, c.body);
    }
    // Searching for an empty string succeeds at position 0, so this line proves nothing for the
    // successful rows; the next one requires their error to be empty.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_EQ(r.ok(), r.error.empty());
  }
}

TEST(HttpClientTest, OnlyHttpsUnlessTestingAgainstThisMachine) {
  TestServer server;
  HttpOptions safe;  // what the game uses
  HttpClient game(safe);
  HttpClient test(TestOptions());
  std::vector<HttpResult> results;
  auto keep = [&](const HttpResult& r) { results.push_back(r); };
  // Three refusals: plain HTTP with the default options even on loopback, a file URL, and plain
  // HTTP to another host although the loopback exception is on.
  game.GetText(server.Url("/info"), keep);
  game.GetText("file:///etc/hostname", keep);
  // The .invalid domain is reserved and does not resolve, so the protocol error expected below
  // shows that the URL was refused before any name lookup.
  test.GetText("http://skins.invalid/info", keep);
  PollUntilDone(game);
  PollUntilDone(test);
  ASSERT_EQ(results.size(), 3u);
  for (const HttpResult& r : results) {
    EXPECT_EQ(r.kind, Kind::kConnectionError);
    EXPECT_NE(r.error.find("nsupported protocol"), std::string::npos) << r.error;
  }
  EXPECT_EQ(server.infoRequests, 0);
}

TEST(HttpClientTest, CancelledAndAbandonedRequestsNeverCallBack) {
  TestServer server;
  bool called = false;
  {
    HttpClient client(TestOptions());
    const auto info =
        client.GetText(server.Url("/info"), [&](const HttpResult&) { called = true; });
    // Cancelling takes the request out of the pending count at once, without a Poll.
    client.Cancel(info);
    EXPECT_EQ(client.pending(), 0u);
    client.GetText(server.Url("/slow"), [&](const HttpResult&) { called = true; });
    // Time for /slow to get under way and for the cancelled request's answer to arrive, so that
    // the Poll after it would expose a callback made by mistake.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    client.Poll();
  }  // still running: the client goes without calling back
  EXPECT_FALSE(called);
}

TEST(HttpClientTest, EachRequestKeepsItsOwnLimits) {
  TestServer server;
  HttpClient client(TestOptions());  // 64 KiB and 10 s for binaries
  std::optional<HttpResult> small, roomy, patient, hurried;
  // The three limits are the time in milliseconds, the largest body in bytes and the number of
  // redirects. Each failing request below breaks a different one.
  client.Get(server.Url("/huge"), {10000, 1024, 3}, [&](const HttpResult& r) { small = r; });
  // 512 KiB is more than the client's own binary limit, so this passes only if the request's limit
  // replaces that one.
  client.Get(server.Url("/huge"), {10000, 512 * 1024, 3}, [&](const HttpResult& r) { roomy = r; });
  client.Get(server.Url("/slow"), {300, 1024, 3}, [&](const HttpResult& r) { hurried = r; });
  client.Get(server.Url("/moved"), {10000, 1024, 0}, [&](const HttpResult& r) { patient = r; });
  PollUntilDone(client);
  ASSERT_TRUE(small && roomy && hurried && patient);
  EXPECT_NE(small->error.find("larger than 1024"), std::string::npos) << small->error;
  EXPECT_TRUE(roomy->ok()) << roomy->error;
  EXPECT_EQ(roomy->body.size(), 300u * 1024);
  EXPECT_NE(hurried->error.find("imeout"), std::string::npos) << hurried->error;
  EXPECT_NE(patient->error.find("redirect"), std::string::npos) << patient->error;
}

TEST(HttpClientTest, HttpsNeedsATrustedCertificateForTheHost) {
  testsupport::HttpsTestServer server;
  server.server().Get("/face", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(kPng, "image/png");
  });
  server.Start();
  // The same authority made a certificate for another host only.
  testsupport::HttpsTestServer elsewhere("DNS:skins.example.org");
  elsewhere.server().Get("/face", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(kPng, "image/png");
  });
  elsewhere.Start();

  HttpOptions trusting;
  trusting.caBundlePem = server.caPem();
  // This client trusts the authority behind the second server, which leaves the host name as the
  // sole reason to refuse it.
  HttpOptions trustingOther;
  trustingOther.caBundlePem = elsewhere.caPem();
  HttpClient trusted(trusting), system(HttpOptions{}), wrongHost(trustingOther);
  std::optional<HttpResult> good, unknown, mismatch;
  trusted.GetBinary(server.Url("/face"), [&](const HttpResult& r) { good = r; });
  system.GetBinary(server.Url("/face"), [&](const HttpResult& r) { unknown = r; });
  wrongHost.GetBinary(elsewhere.Url("/face"), [&](const HttpResult& r) { mismatch = r; });
  PollUntilDone(trusted);
  PollUntilDone(system);
  PollUntilDone(wrongHost);
  ASSERT_TRUE(good && unknown && mismatch);
  EXPECT_TRUE(good->ok()) << good->error;
  EXPECT_EQ(good->body, kPng);
  EXPECT_EQ(unknown->kind, Kind::kConnectionError);
  EXPECT_NE(unknown->error.find("certificate"), std::string::npos) << unknown->error;
  EXPECT_EQ(mismatch->kind, Kind::kConnectionError);
  // The error names the host that was asked for, which tells a name mismatch from an unknown
  // authority.
  EXPECT_NE(mismatch->error.find("127.0.0.1"), std::string::npos) << mismatch->error;
}

TEST(UrlPathSegmentTest, OutsideTextStaysOneSegment) {
  struct Case {
    std::string name;
    std::optional<std::string> segment;
  };
  // Letters, digits and - . _ ~ stay as they are; other bytes become % and two hex digits, so ü,
  // two bytes in UTF-8, gives %C3%BC. Empty, "." and ".." have no encoded form that would stay one
  // ordinary segment, hence no value. The explicit length 5 keeps the zero byte in its row.
  const Case cases[] = {
      {"Notch", "Notch"},
      {"a-b_c.d~e", "a-b_c.d~e"},
      {"../../admin", "..%2F..%2Fadmin"},
      {"a/b", "a%2Fb"},
      {"x?y#z&w", "x%3Fy%23z%26w"},
      {"50% off", "50%25%20off"},
      {"Jürgen", "J%C3%BCrgen"},
      {std::string("a\0b\r\n", 5), "a%00b%0D%0A"},
      {"...", "..."},
      {"", std::nullopt},
      {".", std::nullopt},
      {"..", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlPathSegment(c.name), c.segment) << c.name;
}
