/*
 * Sends real requests to loopback servers, one over http and one over https, and checks what the
 * configuration client keeps, saves, logs and announces. Serve sets the answer, Make replaces the
 * client, and RunUntil runs frames or polls the network until a condition holds. The servers
 * answer on other threads, so the answer's settings and the request count are shared under a
 * mutex. A valid answer replaces the saved copy and raises ConfigComplete; an invalid one leaves
 * the earlier values and the file as they were.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "foundation/events/EventCenter.h"
#include "platform/files/AtomicFile.h"
#include "platform/scene/Node.h"
#include "services/AdsFixture.h"
#include "services/Tov/CommonConfig.h"
#include "services/Tov/CommonConfigEvent.h"
#include "services/Tov/CurrentBundleVersion.h"
#include "support/LoopbackServer.h"
#include "support/TestCertificate.h"

using platform::LogLevel;
using services::Tov::CommonConfig;
using services::Tov::CommonConfigEvent;

namespace {

// Lives outside the fixture because the listener is a plain function without an object. SetUp sets
// it back to zero for each test.
int completions = 0;
void OnConfigComplete() { ++completions; }

const std::string kVersion = services::Tov::CurrentBundleVersion::version;
const std::string kPath = "/api/tovara/game/config/v1/dollhouse/prefix";

// `code` is pasted in as raw JSON, so its quotes belong to the argument: the default gives the
// text "200", while 200 without quotes would give a number.
std::string Body(const std::string& entries, const std::string& code = "\"200\"") {
  return "{\"code\":" + code + ",\"data\":[" + entries + "]}";
}
// Neither argument is escaped, which lets a test put JSON escapes, or text that breaks the format,
// straight into the body.
std::string Entry(const std::string& key, const std::string& value) {
  return "{\"configKey\":\"" + key + "\",\"configValue\":\"" + value + "\"}";
}
// Four entries, three of which start with this version. The empty buyer value and the foreign
// "99_natural" are there to test an empty list item and the filter by version.
const std::string kGood = Body(Entry(kVersion + "_natural", "1,30,90") + "," + Entry(kVersion + "_buyer", "") + "," +
                               Entry("99_natural", "5") + "," + Entry(kVersion + "_inter", "1"));
const std::string kCached = Body(Entry(kVersion + "_natural", "7"));

class CommonConfigTest : public services::testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    completions = 0;
    foundation::EventCenter::AddListener(CommonConfigEvent::ConfigComplete, &OnConfigComplete);
    // The certificate files have to exist before the https server is built from them, which is why
    // that server is created here and not as a plain member.
    ASSERT_TRUE(TestCertificate::Make(certFolder_.path(), "loopback", cert_));
    secure_ = std::make_unique<LoopbackServer>(cert_.certFile, cert_.keyFile);
    for (LoopbackServer* s : {&plain_, secure_.get()}) {
      s->server().Get(kPath, [this, s](const httplib::Request&, httplib::Response& response) {
        std::string body;
        int status, holdMs;
        bool downgrade;
        {
          // Copies the settings and lets go of the lock before any waiting. Holding it during
          // HoldBack would block Serve and requests() on the test's thread for as long as the
          // answer is held.
          std::lock_guard lock(mutex_);
          ++requests_;
          body = body_;
          status = status_;
          holdMs = holdMs_;
          downgrade = downgrade_;
        }
        if (holdMs > 0) s->HoldBack(std::chrono::milliseconds(holdMs));
        // The target is the http server with the same path, so a client that followed the redirect
        // would be counted there as one more request.
        if (downgrade && s == secure_.get()) return response.set_redirect(plain_.Url(kPath));
        response.status = status;
        response.set_content(body, "application/json");
      });
      ASSERT_TRUE(s->Start());
    }
  }
  void TearDown() override {
    // The servers stop first, because their handlers use this fixture's members.
    plain_.Stop();
    secure_->Stop();
    foundation::EventCenter::RemoveListener(CommonConfigEvent::ConfigComplete, &OnConfigComplete);
    EngineFixture::TearDown();
  }

  void Serve(std::string body, int status = 200, int holdMs = 0) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
    status_ = status;
    holdMs_ = holdMs;
  }
  int requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::string CachePath() const { return engine.paths().persistentData + "/remote_config.json"; }

  // Replaces the client, so a loop over cases has one at a time. The time-out and the extra
  // certificate can be set after Create because the request goes out only once frames run; the
  // saved copy, however, is read during Create.
  CommonConfig& Make(std::string baseUrl, std::string projectId = "dollhouse", bool trustTestCa = true) {
    services::RemoteConfigSettings settings{std::move(baseUrl), std::move(projectId), "natural", "buyer", "inter"};
    if (config_) config_->node().Destroy();
    config_ = &CommonConfig::Create(engine.scene().root(), settings);
    config_->defaultTimeout = 1;
    if (trustTestCa) config_->extraCaFile = cert_.certFile;
    return *config_;
  }
  // Runs frames (each 1/60 s of game time) until `done` or 15 real seconds.
  template <typename Done>
  bool RunUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // While a request is out only the network is polled: the game's clock
    // stands still, so a slow loopback answer never reads as game time.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (engine.http().pendingCount() > 0) {
        engine.http().Poll();
      } else {
        engine.RunFrame();
      }
      // Gives the server threads time to run instead of spinning on the clock.
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  bool Idle() { return engine.http().pendingCount() == 0; }
  // The marker keeps "no configuration" apart from an empty list, and still prints readably when a
  // comparison fails.
  std::vector<std::string> Natural() const {
    const auto* value = config_->GetNaturalConfig();
    return value ? *value : std::vector<std::string>{"<null>"};
  }

  ScratchFolder certFolder_;
  TestCertificate cert_;
  LoopbackServer plain_;
  std::unique_ptr<LoopbackServer> secure_;
  // Guards the members from body_ to downgrade_, which the handlers read on server threads.
  // config_ is used by the test's thread alone.
  std::mutex mutex_;
  std::string body_ = kGood;
  int status_ = 200, holdMs_ = 0, requests_ = 0;
  bool downgrade_ = false;
  CommonConfig* config_ = nullptr;
};

TEST_F(CommonConfigTest, KeepsTheEntriesOfThisVersionAsLists) {
  for (LoopbackServer* server : {&plain_, secure_.get()}) {
    SCOPED_TRACE(server->Url(""));
    completions = 0;
    CommonConfig& config = Make(server->Url(""));
    ASSERT_TRUE(RunUntil([&] { return config.isSucceed; }));
    EXPECT_EQ(Natural(), (std::vector<std::string>{"1", "30", "90"}));
    ASSERT_NE(config.GetBuyerConfig(), nullptr);
    // An empty value is present, not missing: it gives a list with one empty text, where an absent
    // key gives null.
    EXPECT_EQ(*config.GetBuyerConfig(), std::vector<std::string>{""});
    EXPECT_EQ(config.GetSwitchInter()->front(), "1");
    EXPECT_EQ(config.GetCommonConfigDatas()->count("99_natural"), 0u);
    EXPECT_EQ(config.GetCommonConfigDatas()->size(), 3u);
    EXPECT_EQ(completions, 1);
    // The file keeps the answer as received, including the entry for the other version that the
    // list in memory leaves out.
    EXPECT_EQ(platform::ReadTextFile(CachePath()).value_or(""), kGood);
    EXPECT_TRUE(Logged(LogLevel::Info, "config Count:3"));
    EXPECT_TRUE(Logged(LogLevel::Info, "common config******** key:" + kVersion + "_natural  value:1,30,90"));
  }
}

TEST_F(CommonConfigTest, EscapesAreTheJsonReadersBusiness) {
  // Values are split at commas after the JSON has been decoded. In the smuggling case the decoded
  // value holds two commas and so yields three texts, and the quotes in it never end the value
  // early. The last case wraps the body in a JSON text, which takes a second parse.
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> natural;
  };
  // \u0033 is "3"; \u0022 is a quote that must stay inside its value.
  const Case cases[] = {
      {"digit as \\u escape", Body(Entry(kVersion + "_natural", "1,\\u0033\\u0030")), {"1", "30"}},
      {"quote in a value", Body(Entry(kVersion + "_natural", "say \\\"hi\\\"")), {"say \"hi\""}},
      {"no smuggled entry",
       Body(Entry(kVersion + "_natural", "a\\u0022},{\\u0022configKey\\u0022:\\u0022" + kVersion +
                                             "_buyer\\u0022,\\u0022configValue\\u0022:\\u0022b")),
       {"a\"}", "{\"configKey\":\"" + kVersion + "_buyer\"", "\"configValue\":\"b"}},
      {"the whole body as one JSON text", nlohmann::json(Body(Entry(kVersion + "_natural", "4,5"))).dump(), {"4", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(c.body);
    CommonConfig& config = Make(plain_.Url(""));
    ASSERT_TRUE(RunUntil([&] { return config.isSucceed; }));
    EXPECT_EQ(Natural(), c.natural);
    // Had the escaped quotes been decoded before parsing, the third case would have produced a
    // buyer entry.
    EXPECT_EQ(config.GetBuyerConfig(), nullptr);
  }
}

TEST_F(CommonConfigTest, AnAnswerThatIsNotAValidConfigurationChangesNothing) {
  // 1025 is one byte over 1 KiB. Just below, 257 entries with different keys are built, so that
  // they are refused for their number and not as duplicates.
  std::string manyEntries, longValue(1025, 'v');
  for (int i = 0; i < 257; ++i) manyEntries += (i ? "," : "") + Entry(kVersion + "_k" + std::to_string(i), "1");
  struct Case {
    const char* name;
    std::string body;
    std::string log;
  };
  const std::string notConfig = "Remote configuration: the answer is not a configuration (";
  const Case cases[] = {
      {"not JSON", "<html>oops</html>", notConfig + "not JSON); kept what we had"},
      {"no code", R"({"data":[]})", notConfig + "no \"code\"); kept what we had"},
      {"code 500", Body(Entry(kVersion + "_natural", "9"), "\"500\""), "配置获取失败，错误码：500"},
      {"data not a list", R"({"code":"200","data":{"a":"b"}})", "配置解析失败，请检查配置格式"},
      {"value not a text", R"({"code":200,"data":[{"configKey":"x","configValue":1}]})",
       "配置解析失败，请检查配置格式"},
      {"duplicate key", Body(Entry(kVersion + "_natural", "1") + "," + Entry(kVersion + "_natural", "2")),
       "配置解析失败，请检查配置格式"},
      {"257 entries", Body(manyEntries), "配置解析失败，请检查配置格式"},
      {"value over 1 KiB", Body(Entry(kVersion + "_natural", longValue)), "配置解析失败，请检查配置格式"},
      {"body over 64 KiB", Body(Entry(kVersion + "_natural", std::string(70000, 'x'))),
       "请求配置失败，responseCode:200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before Make, since the client reads the saved copy when it is created. Its value 7
    // occurs in no answer, so finding it later proves that the answer was not used.
    ASSERT_TRUE(platform::WriteFileAtomically(CachePath(), kCached));
    Serve(c.body);
    logs.clear();
    completions = 0;
    const int before = requests();
    CommonConfig& config = Make(plain_.Url(""));
    // Waits for the request, an idle network and the message together, so that the checks below
    // see the finished result. The request count runs on through all cases, hence the difference.
    ASSERT_TRUE(RunUntil([&] { return requests() - before >= 1 && Idle() && Logged(LogLevel::Error, c.log); }));
    EXPECT_FALSE(config.isSucceed);
    EXPECT_EQ(Natural(), std::vector<std::string>{"7"}) << "the saved copy is what counts";
    EXPECT_EQ(platform::ReadTextFile(CachePath()).value_or(""), kCached);
    EXPECT_EQ(completions, 0);
  }
}

// `code` is the status the client reports: 0 when no HTTP answer was received, as with a time-out,
// a closed port or a refused certificate. The redirect shows up as 302 because it is not followed.
TEST_F(CommonConfigTest, FailedRequestsAreTriedTwiceTwoSecondsApart) {
  struct Case {
    const char* name;
    bool secure;
    int status, holdMs;
    bool refused, untrusted, downgrade;
    long code;
  };
  const Case cases[] = {
      {"404", false, 404, 0, false, false, false, 404},
      {"500", false, 500, 0, false, false, false, 500},
      {"time-out", false, 200, 3000, false, false, false, 0},
      {"refused", false, 200, 0, true, false, false, 0},
      {"untrusted certificate", true, 200, 0, false, true, false, 0},
      {"redirect to http", true, 200, 0, false, false, true, 302},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The time-out case holds the answer for 3000 ms, well over the 1 s that Make allows.
    Serve(kGood, c.status, c.holdMs);
    {
      std::lock_guard lock(mutex_);
      downgrade_ = c.downgrade;
    }
    logs.clear();
    const std::string failure = "请求配置失败，responseCode:" + std::to_string(c.code);
    const std::string url = c.refused ? "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort())
                                      : (c.secure ? secure_->Url("") : plain_.Url(""));
    CommonConfig& config = Make(url, "dollhouse", !c.untrusted);
    ASSERT_TRUE(RunUntil([&] { return Count(LogLevel::Error, failure) >= 1; }));
    const double first = engine.clock().unscaledTime();
    ASSERT_TRUE(RunUntil([&] { return Count(LogLevel::Error, failure) >= 2; }));
    EXPECT_GE(engine.clock().unscaledTime() - first, 2.0 - 1e-6);  // frame steps add up inexactly
    const int sent = requests();
    // 300 frames are 5 s of game time, more than twice the gap between attempts, so a third one
    // would have been made by now.
    for (int i = 0; i < 300; ++i) engine.RunFrame();
    EXPECT_EQ(Count(LogLevel::Error, failure), 2) << "a third attempt";
    EXPECT_EQ(requests(), sent);
    EXPECT_FALSE(config.isSucceed);
    // No test step has written a saved copy here, so after two failures there is nothing to fall
    // back on and the result is null.
    EXPECT_EQ(config.GetCommonConfigDatas(), nullptr);
    // Lets go of answers still held from the time-out case before the next case begins.
    plain_.Release();
    secure_->Release();
  }
}

// A listener must cope with being called twice: once when the wait ends without an answer, and
// again when the answer arrives after all.
TEST_F(CommonConfigTest, AnAnswerAfterFiveSecondsCompletesASecondTime) {
  // The server holds its answer until released; the real time-out is far
  // beyond it, so a slow machine cannot turn the late answer into a failure.
  Serve(kGood, 200, 60000);
  CommonConfig& config = Make(plain_.Url(""));
  config.defaultTimeout = 60;
  ASSERT_TRUE(RunUntil([&] { return requests() == 1; }));
  // Frames are run directly because RunUntil would only poll while the request is out. 302 frames
  // of 1/60 s make about 5.03 s, just past the limit.
  for (int i = 0; i < 5 * 60 + 2; ++i) engine.RunFrame();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Logged(LogLevel::Info, "请求没有回来"));
  plain_.Release();
  ASSERT_TRUE(RunUntil([&] { return config.isSucceed; }));
  EXPECT_EQ(completions, 2);
  // Another 10 s of game time, to show that nothing completes a third time.
  for (int i = 0; i < 600; ++i) engine.RunFrame();
  EXPECT_EQ(completions, 2);
}

TEST_F(CommonConfigTest, TheSavedCopyAnswersOffline) {
  ASSERT_TRUE(platform::WriteFileAtomically(CachePath(), kGood));
  // With no address the client still loads the saved copy during creation, before any frame has
  // run.
  CommonConfig& config = Make("");
  EXPECT_EQ(Natural(), (std::vector<std::string>{"1", "30", "90"}));
  Frames(1);
  EXPECT_TRUE(Logged(LogLevel::Info, "Remote configuration: no service set; nothing is requested"));
  // The flag stands for an answer received in this run, so it stays false although the values are
  // there.
  EXPECT_FALSE(config.isSucceed);
  // Completion is announced after five seconds even though nothing was requested, so code waiting
  // for it can go on.
  Frames(5 * 60 + 2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(requests(), 0);
}

TEST_F(CommonConfigTest, ADamagedSavedCopyIsSetAsideUntilAGoodAnswerReplacesIt) {
  // Three kinds of damage: JSON cut off in the middle, raw bytes, and valid JSON whose key is a
  // number. The byte text is given its length of 3, as it starts with a zero byte that would
  // otherwise end it.
  for (const std::string& damaged : {std::string("{\"code\":\"200\",\"data\":[{\"configKey\""),
                                     std::string("\0\x01\xff", 3), Body("{\"configKey\":1}")}) {
    ASSERT_TRUE(platform::WriteFileAtomically(CachePath(), damaged));
    logs.clear();
    Serve(kGood);
    CommonConfig& config = Make(plain_.Url(""));
    // A damaged copy gives null, not a partial list, and the request still goes out to replace it.
    EXPECT_EQ(config.GetCommonConfigDatas(), nullptr);
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const auto& line) {
      return line.first == LogLevel::Error && line.second.find("the saved copy") != std::string::npos;
    }));
    ASSERT_TRUE(RunUntil([&] { return config.isSucceed; }));
    EXPECT_EQ(platform::ReadTextFile(CachePath()).value_or(""), kGood);
  }
}

// The project id becomes part of the request's path, so characters such as '/' and '?' could turn
// it into another address.
TEST_F(CommonConfigTest, AddressesThatMayNotBeAskedAreNot) {
  struct Case {
    std::string baseUrl, projectId, log;
  };
  const Case cases[] = {
      {"http://config.example.com", "dollhouse",
       "Remote configuration: the address is refused (only https, or http on this machine); nothing is requested"},
      {plain_.Url(""), "../../admin?x=",
       "Remote configuration: the project id may hold only letters, digits, '-', '_' and '.'; nothing is requested"},
      {plain_.Url(""), "", "Remote configuration: no service set; nothing is requested"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baseUrl + " " + c.projectId);
    Make(c.baseUrl, c.projectId);
    Frames(2);
    // A missing service is a permitted setup and is logged as information; the other two are
    // errors.
    EXPECT_TRUE(Logged(c.log == cases[2].log ? LogLevel::Info : LogLevel::Error, c.log));
    EXPECT_EQ(engine.http().pendingCount(), 0u);
  }
  // The second and third cases point at a running server, so a count of zero shows that nothing
  // was sent, not that sending failed.
  EXPECT_EQ(requests(), 0);
}

}  // namespace
