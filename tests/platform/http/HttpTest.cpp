/*
 * Runs the Http client against real servers on this machine's loopback addresses, over http and
 * https. A request moves only while Poll() is called, so the tests start one, keep polling with a
 * deadline and read the response their callback stored. One fixture covers plain requests and
 * failures, one redirects that lead to a refused address, and one certificates and redirects from
 * https to http. The servers answer on threads of their own, so the counters and the flag their
 * handlers share with the test are atomic or guarded by a mutex.
 */
#include "platform/http/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "support/LoopbackServer.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Both the server's handler and the test call this, from different threads; a function's static is
// built once even then. The bytes run 0, 131, 11, 142 and so on and repeat only after 251, which
// divides no power of two, so a lost or repeated block of, say, 4096 bytes shows up in a
// comparison.
std::string LargeBody() {
  static const std::string body = [] {
    std::string text(5 << 20, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 131 % 251);
    return text;
  }();
  return body;
}

HttpRequest To(std::string url, double timeoutSeconds = 0) {
  HttpRequest request;
  request.url = std::move(url);
  request.timeoutSeconds = timeoutSeconds;
  return request;
}

// Takes the request by value and returns it, so calls can be wrapped around To() in one
// expression.
HttpRequest WithHeader(HttpRequest request, std::string name, std::string value) {
  request.headers.emplace_back(std::move(name), std::move(value));
  return request;
}

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One request per connection, so stopping never waits out an idle
    // keep-alive connection of the client.
    server_.set_keep_alive_max_count(1);
    server_.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content("hello " + request.get_header_value("X-Player"), "text/plain");
    });
    server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
    });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/hello"); });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    server_.Get("/broken", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    // Not a compressible type: the whole 5 MB goes over the wire.
    server_.Get("/large", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(LargeBody(), "application/octet-stream");
    });
    // Held back longer than any time-out; teardown releases it so the
    // server's workers can be joined.
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(3), [this] { return stopping_; });
      response.set_content("late", "text/plain");
    });
    // The system picks a free port, so test runs side by side do not collide. Url() gives usable
    // addresses only from here on.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0) << "no loopback port";
    // Accepting connections blocks until stop() is called, so it needs its own thread.
    listener_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing until the accept loop runs.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(server_.is_running());
  }

  void TearDown() override {
    {
      // The flag is set under the lock so that a /slow handler cannot check it, miss the change
      // and then sleep through the notification.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    // TearDown also runs when SetUp failed. Without a port the listener was never started, and
    // there is nothing to stop or join.
    if (listener_.joinable()) {
      server_.stop();
      listener_.join();
    }
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Polls as the frame loop would until the response arrives.
  HttpResponse Run(HttpRequest request, std::optional<std::string> postBody = std::nullopt) {
    std::optional<HttpResponse> result;
    auto done = [&result](const HttpResponse& response) { result = response; };
    const HttpHandle handle =
        postBody ? http_.Post(std::move(request), *postBody, done) : http_.Get(std::move(request), done);
    // Starting a request never completes it on the spot, so the handle must still be pending
    // before the first Poll().
    EXPECT_TRUE(http_.IsPending(handle));
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!result && Clock::now() < deadline) {
      http_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(result) << "no answer in time";
    EXPECT_FALSE(http_.IsPending(handle));
    // After a missed deadline the caller gets an empty response, so its own checks fail instead of
    // the test hanging.
    return result.value_or(HttpResponse{});
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread listener_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  Http http_;
};

TEST_F(HttpTest, GetWithHeaders) {
  const HttpResponse response = Run(WithHeader(To(Url("/hello")), "X-Player", "anna"));
  EXPECT_TRUE(response.ok());
  EXPECT_EQ(response.code, 200);
  EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "hello anna");
}

TEST_F(HttpTest, PostSendsItsBody) {
  const std::string body = R"({"project":"dollhouse","ids":[1,2]})";
  const HttpResponse response =
      Run(WithHeader(To(Url("/echo")), "Content-Type", "application/json"), body);
  EXPECT_TRUE(response.ok());
  EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "application/json|" + body);
}

TEST_F(HttpTest, RedirectsAreFollowed) {
  const HttpResponse response = Run(To(Url("/moved")));
  EXPECT_EQ(response.code, 200);
  // The first request carried no X-Player header, so the greeting ends after the space.
  EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "hello ");
}

TEST_F(HttpTest, FailuresByKind) {
  // A server that answers with an error status gives Protocol and that status. Where no answer
  // arrives at all, the kind is Connection and the code stays 0.
  struct Case {
    std::string name, url;
    double timeout;
    long code;
    HttpError error;
  };
  const Case cases[] = {
      {"not found", Url("/missing"), 0, 404, HttpError::Protocol},
      {"server error", Url("/broken"), 0, 500, HttpError::Protocol},
      {"refused", "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/", 0, 0, HttpError::Connection},
      {"time-out", Url("/slow"), 0.2, 0, HttpError::Connection},
      {"not a web address", "file:///etc/hostname", 0, 0, HttpError::Connection},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto started = Clock::now();
    const HttpResponse response = Run(To(c.url, c.timeout));
    EXPECT_TRUE(response.done);
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.code, c.code);
    EXPECT_EQ(response.error, c.error);
    EXPECT_FALSE(response.message.empty());
    if (c.timeout > 0) {
      // The server holds /slow for up to 3 seconds, so ending within 1.5 shows that the 0.2 second
      // time-out ended the request and not the late answer.
      EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(1500));
    }
  }
  // The 404's page still comes through.
  const HttpResponse missing = Run(To(Url("/missing")));
  EXPECT_EQ(std::string(missing.body.begin(), missing.body.end()), "no such page");
}

TEST_F(HttpTest, LargeBodyArrivesWholeUnlessOverTheLimit) {
  const HttpResponse response = Run(To(Url("/large")));
  ASSERT_TRUE(response.ok()) << response.message;
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both 5 MB bodies on a mismatch.
  EXPECT_TRUE(std::string(response.body.begin(), response.body.end()) == LargeBody());

  HttpRequest request = To(Url("/large"));
  // The limit is 1,048,576 bytes, a fifth of the body. Going over it is an error of its own kind,
  // and what was kept of the body may not exceed it.
  request.maxBodyBytes = 1 << 20;
  const HttpResponse limited = Run(request);
  EXPECT_EQ(limited.error, HttpError::DataProcessing);
  EXPECT_LE(limited.body.size(), 1u << 20);
}

TEST_F(HttpTest, CompletionsRunInsidePollOnly) {
  int calls = 0;
  http_.Get(To(Url("/hello")), [&calls](const HttpResponse&) { ++calls; });
  // Ample time for a loopback answer, so a callback run from some other thread would have been
  // counted by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(calls, 0) << "nothing moves between polls";
  while (http_.pendingCount() > 0) {
    http_.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpTest, ACompletionMayStartTheNextRequest) {
  std::string second;
  // The callback runs inside Poll() and adds a request to the same Http, so Poll() must cope with
  // its set of requests growing while it delivers a response.
  http_.Get(To(Url("/hello")), [this, &second](const HttpResponse&) {
    http_.Get(WithHeader(To(Url("/hello")), "X-Player", "again"),
              [&second](const HttpResponse& r) { second.assign(r.body.begin(), r.body.end()); });
  });
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (second.empty() && Clock::now() < deadline) {
    http_.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(second, "hello again");
}

TEST_F(HttpTest, CancelledRequestNeverCompletes) {
  bool called = false;
  const HttpHandle slow = http_.Get(To(Url("/slow")), [&called](const HttpResponse&) { called = true; });
  // One poll gets the request under way, so the cancel hits a transfer in progress and not one
  // still waiting to start.
  http_.Poll();
  http_.Cancel(slow);
  EXPECT_FALSE(http_.IsPending(slow));
  EXPECT_EQ(http_.pendingCount(), 0u);
  http_.Poll();
  EXPECT_FALSE(called);
  // Left in flight at shutdown, a request is dropped quietly.
  Http other;
  // The flag is declared before this client and so outlives it, whatever the client does with the
  // callback when it is destroyed with the request open.
  other.Get(To(Url("/slow")), [&called](const HttpResponse&) { called = true; });
  other.Poll();
}

// A redirect from an allowed address must not reach one the service rule
// refuses. 127.0.0.2 is this machine too, so the server there sees any
// request that got through, yet the rule allows only 127.0.0.1.
class RedirectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pattern matches every path, so a request that gets through is counted wherever the
    // redirect pointed.
    outside_.server().Get("/.*", [this](const httplib::Request&, httplib::Response& r) {
      ++outsideHits_;
      r.set_content("outside", "text/plain");
    });
    outside_.server().Post("/.*", [this](const httplib::Request&, httplib::Response& r) {
      ++outsideHits_;
      r.set_content("outside", "text/plain");
    });
    // Started before the routes below, which build this server's addresses into their redirects.
    if (!outside_.Start("127.0.0.2")) GTEST_SKIP() << "127.0.0.2 cannot be bound here";
    auto& server = allowed_.server();
    server.Get("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("inside", "text/plain"); });
    server.Post("/hello", [this](const httplib::Request&, httplib::Response& r) {
      ++insidePosts_;
      r.set_content("inside", "text/plain");
    });
    for (int status : {301, 302, 303, 307, 308}) {
      const std::string away = "/away" + std::to_string(status), home = "/home" + std::to_string(status);
      // Makes a handler that holds its own copies of the status and target, since it runs long
      // after this loop has ended.
      auto to = [this, status](std::string target) {
        return [status, target](const httplib::Request&, httplib::Response& r) { r.set_redirect(target, status); };
      };
      server.Get(away, to(outside_.Url("/config")));
      server.Post(away, to(outside_.Url("/events")));
      server.Get(home, to("/hello"));
      server.Post(home, to("/hello"));
    }
    server.Get("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
    // Two hops, /home302 and then /hello, both on the allowed server, so this one must succeed.
    // /loop above never arrives and has to be given up.
    server.Get("/twice", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/home302"); });
    ASSERT_TRUE(allowed_.Start());
  }

  HttpResponse Run(const std::string& url, bool post) {
    std::optional<HttpResponse> result;
    auto done = [&result](const HttpResponse& r) { result = r; };
    // The request's 5 second time-out lies below the 10 second deadline, so a stuck transfer is
    // reported by the client itself.
    HttpRequest request = To(url, 5);
    if (post)
      http_.Post(request, "[{\"event\":1}]", done);
    else
      http_.Get(request, done);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!result && Clock::now() < deadline) {
      http_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result.value_or(HttpResponse{});
  }

  LoopbackServer outside_, allowed_;
  std::atomic<int> outsideHits_{0}, insidePosts_{0};
  Http http_;
};

TEST_F(RedirectTest, EveryHopPassesTheAddressRule) {
  // A GET is followed when the target is allowed. A POST fails on any redirect, even to the same
  // server, because following it could deliver its events twice.
  struct Case {
    std::string path;
    bool post;
    bool ok;
  };
  const Case cases[] = {
      {"/away301", false, false}, {"/away302", false, false}, {"/away303", false, false},
      {"/away307", false, false}, {"/away308", false, false}, {"/away302", true, false},
      {"/away303", true, false},  {"/away307", true, false},  {"/away308", true, false},
      {"/home302", false, true},  {"/home307", false, true},  {"/twice", false, true},
      {"/home307", true, false},  {"/home308", true, false},  {"/loop", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + (c.post ? " POST" : " GET"));
    const HttpResponse response = Run(allowed_.Url(c.path), c.post);
    ASSERT_TRUE(response.done);
    EXPECT_EQ(response.ok(), c.ok) << response.message;
    const std::string body(response.body.begin(), response.body.end());
    if (c.ok) {
      EXPECT_EQ(body, "inside");
    } else {
      // A refused redirect counts as a failed connection, not as a Protocol error with the 3xx
      // status.
      EXPECT_EQ(response.error, HttpError::Connection);
      EXPECT_NE(body, "outside");
      EXPECT_FALSE(response.message.empty());
    }
  }
  // Checked on the server's side as well, because a client could send the forbidden request and
  // still report a failure.
  EXPECT_EQ(outsideHits_, 0) << "a redirect reached an address the rule refuses";
  EXPECT_EQ(insidePosts_, 0) << "a POST was sent again after a redirect";
}

}  // namespace
}  // namespace platform

#include "platform/files/ScratchFolder.h"
#include "support/TestCertificate.h"

namespace platform {
namespace {

// An https server with a certificate made for the test, and a plain one
// next to it for redirects that drop to http.
class HttpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The certificate comes first: the secure server takes its files when constructed, which is
    // why that server is held by pointer and made here.
    ASSERT_TRUE(TestCertificate::Make(folder_.path(), "loopback", cert_));
    secure_ = std::make_unique<LoopbackServer>(cert_.certFile, cert_.keyFile);
    plain_.server().Get("/plain", [](const httplib::Request&, httplib::Response& r) { r.set_content("plain", "text/plain"); });
    ASSERT_TRUE(plain_.Start());
    secure_->server().Get("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("secure", "text/plain"); });
    secure_->server().Get("/again", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/hello"); });
    secure_->server().Get("/down", [this](const httplib::Request&, httplib::Response& r) {
      r.set_redirect(plain_.Url("/plain"));
    });
    ASSERT_TRUE(secure_->Start());
  }

  HttpResponse Run(const std::string& url, bool trustTestCa) {
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = 5;
    // The server's own certificate file doubles as the extra CA, and it is set per request, not on
    // the client.
    if (trustTestCa) request.extraCaFile = cert_.certFile;
    std::optional<HttpResponse> result;
    http_.Get(request, [&result](const HttpResponse& r) { result = r; });
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!result && Clock::now() < deadline) {
      http_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result.value_or(HttpResponse{});
  }

  ScratchFolder folder_;
  TestCertificate cert_;
  LoopbackServer plain_;
  std::unique_ptr<LoopbackServer> secure_;
  Http http_;
};

TEST_F(HttpsTest, TheExtraCaIsTrustedOnTopOfTheSystemOnes) {
  const HttpResponse trusted = Run(secure_->Url("/hello"), true);
  ASSERT_TRUE(trusted.ok()) << trusted.message;
  EXPECT_EQ(std::string(trusted.body.begin(), trusted.body.end()), "secure");

  // The same client has just trusted this server. Asking again without the extra CA shows that the
  // trust does not carry over to the next request; the handshake fails before any HTTP status, so
  // the code is 0.
  const HttpResponse untrusted = Run(secure_->Url("/hello"), false);
  EXPECT_TRUE(untrusted.done);
  EXPECT_EQ(untrusted.error, HttpError::Connection);
  EXPECT_EQ(untrusted.code, 0);
}

TEST_F(HttpsTest, RedirectsStayOnHttps) {
  const HttpResponse same = Run(secure_->Url("/again"), true);
  ASSERT_TRUE(same.ok()) << same.message;
  EXPECT_EQ(std::string(same.body.begin(), same.body.end()), "secure");

  // The test CA is trusted here too, so the failure can only come from the step down to http and
  // not from the certificate.
  const HttpResponse down = Run(secure_->Url("/down"), true);
  EXPECT_FALSE(down.ok());
  EXPECT_EQ(down.error, HttpError::Connection);
  EXPECT_NE(std::string(down.body.begin(), down.body.end()), "plain");
}

}  // namespace
}  // namespace platform
