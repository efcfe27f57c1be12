/*
 * Checks the event log from the line written to disk to the batch sent over the network. EventSink
 * turns an event into a line of JSON, EventFile appends lines and rotates the file by size, and
 * EventUploader keeps events in an outbox and posts them in batches. Time is passed in wherever it
 * matters: the sink takes a clock function and the uploader takes the time with each Tick, so
 * minutes of waiting are tested at once. Only the HTTP exchange with a loopback server runs in
 * real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/events/EventFile.h"
#include "platform/events/EventSink.h"
#include "platform/events/EventUploader.h"
#include "platform/files/ScratchFolder.h"
#include "support/LoopbackServer.h"

namespace platform::events {
namespace {

using json = nlohmann::ordered_json;

// Line breaks are dropped, and a file that cannot be opened gives an empty list.
std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(EventSinkTest, EachLineIsTimeEventAndParamsInTheOrderGiven) {
  ScratchFolder folder;
  const auto at = std::chrono::system_clock::from_time_t(1766567100);  // 2025-12-24 09:05:00 UTC
  EventSink sink(folder.path(), "stats", nullptr, [at] { return at; });
  // The order is kept because json here is the ordered kind; the sorted kind would put "_day"
  // before "count".
  sink.Write("app_open", json{{"count", 2}, {"life_first", false}, {"_day", 1}});
  // A null value for the parameters must still be written as an empty object, so a reader finds
  // the same three fields in both lines.
  sink.Write("bare", json());
  // Still open, yet already on disk: every line is flushed.
  const auto lines = Lines(folder / "events/stats.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  // The expected time is made with LocalIsoTime too, so the test holds in whatever zone the
  // machine is set to. The format itself is checked in the next test.
  EXPECT_EQ(lines[0], R"({"time":")" + LocalIsoTime(at) +
                          R"(","event":"app_open","params":{"count":2,"life_first":false,"_day":1}})");
  EXPECT_EQ(lines[1], R"({"time":")" + LocalIsoTime(at) + R"(","event":"bare","params":{}})");
}

TEST(EventSinkTest, LocalTimeCarriesItsOffset) {
  const auto at = std::chrono::system_clock::from_time_t(1766567100);
  const char* old = std::getenv("TZ");
  // The value is copied at once, since setenv may invalidate the pointer from getenv. Afterwards
  // the pointer only tells whether the variable was set at all.
  const std::string saved = old ? old : "";
  struct Case {
    const char* zone;
    const char* text;
  };
  // Signs in TZ run against those in the text: "XST-5:30" lies east of Greenwich, so 09:05 becomes
  // 14:35 with +05:30, and "YST3" lies west, giving 06:05 with -03:00. The half hour shows that
  // minutes of the offset are kept.
  for (const Case& c : {Case{"UTC0", "2025-12-24T09:05:00+00:00"}, Case{"XST-5:30", "2025-12-24T14:35:00+05:30"},
                        Case{"YST3", "2025-12-24T06:05:00-03:00"}}) {
    setenv("TZ", c.zone, 1);
    // The C library takes up a changed TZ here; the same is needed after the old value is restored
    // below, or later tests would run in the last zone.
    tzset();
    EXPECT_EQ(LocalIsoTime(at), c.text) << c.zone;
  }
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(EventFileTest, RotatesToDotOneBeforePassingOneMebibyte) {
  ScratchFolder folder;
  const std::string path = folder / "events/analytics.jsonl";
  const std::string line(1000, 'x');
  {
    EventFile file(path);
    // Each line takes 1001 bytes with its break, so 1047 of them make 1048047. The next line fills
    // the remaining 529 with 528 letters and a break.
    for (int i = 0; i < 1047; ++i) ASSERT_TRUE(file.Append(line));
    // Up to exactly 1 MiB with its line break.
    ASSERT_TRUE(file.Append(std::string(1048576 - 1047 * 1001 - 1, 'y')));
    EXPECT_FALSE(std::filesystem::exists(path + ".1"));
    // The file is exactly full, so even a short line has to start a new one.
    ASSERT_TRUE(file.Append("second file"));
  }
  EXPECT_EQ(std::filesystem::file_size(path + ".1"), 1048576u);
  EXPECT_EQ(Lines(path), std::vector<std::string>{"second file"});
  {
    // A later run counts what is there already, and a second rotation replaces the old ".1".
    EventFile file(path, 20);
    // The limit is now 20 bytes. The file already holds 12 and this line needs 11, and 23 is too
    // many; a count starting from zero would have let it in.
    ASSERT_TRUE(file.Append("third file"));
  }
  EXPECT_EQ(Lines(path + ".1"), std::vector<std::string>{"second file"});
  EXPECT_EQ(Lines(path), std::vector<std::string>{"third file"});
}

// A link planted at the log, or in place of its folder, must not take the
// game's lines out of the data folder: it is moved aside and a real file or
// folder made in its place.
TEST(EventFileTest, PlantedLinksAreMovedAsideNotWrittenThrough) {
  struct Case {
    const char* name;
    const char* link;  // relative to the data folder
  };
  for (const Case c : {Case{"the log", "events/stats.jsonl"}, Case{"its folder", "events"}}) {
    SCOPED_TRACE(c.name);
    ScratchFolder data, outside;
    // The link leads to a whole folder in one case and to a single file in the other. The file is
    // given text of its own, so a write through the link would show.
    const std::string target = std::string(c.link) == "events" ? outside.path() : outside / "elsewhere.jsonl";
    if (std::string(c.link) != "events") {
      std::filesystem::create_directories(data / "events");
      std::ofstream(target) << "theirs\n";
    }
    std::filesystem::create_symlink(target, data / c.link);
    {
      EventFile file(data / "events/stats.jsonl");
      ASSERT_TRUE(file.Append("ours"));
    }
    EXPECT_EQ(Lines(data / "events/stats.jsonl"), std::vector<std::string>{"ours"});
    EXPECT_FALSE(std::filesystem::is_symlink(data / c.link));
    EXPECT_FALSE(std::filesystem::exists(outside / "stats.jsonl"));
    if (std::string(c.link) != "events") {
      EXPECT_EQ(Lines(target), std::vector<std::string>{"theirs"});
    }
    int keptAside = 0;
    // The walk does not follow links to folders, so a folder link that was moved aside is counted
    // as a link and not entered. Exactly one must remain, as the link is to be kept and not
    // deleted.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
      if (entry.is_symlink() && entry.path().filename().string().find(".link-") != std::string::npos) ++keptAside;
    EXPECT_EQ(keptAside, 1);
  }
}

// The endpoint on a loopback server; the test moves the uploader's clock.
class EventUploaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler runs on the server's thread, so the batches are shared under the mutex.
    server_.server().Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      // Parsing without exceptions turns a malformed body into a discarded value, which then fails
      // the checks in the test, where a throw would be lost in the handler.
      batches_.push_back(json::parse(request.body, nullptr, false));
      if (stall_) server_.HoldBack(std::chrono::milliseconds(3000));
      response.status = status_;
    });
    ASSERT_TRUE(server_.Start());
  }
  // Before the members the handlers use go.
  void TearDown() override { server_.Stop(); }

  // Ticks at `now`, then polls until the request in flight is answered.
  void TickAndWait(EventUploader& uploader, double now) {
    uploader.Tick(now);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (uploader.sending() && std::chrono::steady_clock::now() < deadline) {
      http_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(uploader.sending());
  }
  static void AddEvents(EventUploader& uploader, int from, int count) {
    for (int i = from; i < from + count; ++i) uploader.Add(json{{"event", "e"}, {"n", i}});
  }
  std::size_t BatchCount() {
    std::lock_guard lock(mutex_);
    return batches_.size();
  }
  // Returns a copy, so the caller can look at it after the lock is released.
  json Batch(std::size_t i) {
    std::lock_guard lock(mutex_);
    return batches_.at(i);
  }

  LoopbackServer server_;
  std::mutex mutex_;
  std::vector<json> batches_;
  int status_ = 200;
  bool stall_ = false;
  Http http_;
};

TEST_F(EventUploaderTest, SendsUpToFiftyEveryThirtySecondsAndForgetsWhatWasTaken) {
  EventUploader uploader(http_, server_.Url("/events"));
  AddEvents(uploader, 0, 70);
  // The first tick starts the interval, so the first batch is due at 30 and not at once.
  uploader.Tick(0);
  uploader.Tick(29.9);
  EXPECT_FALSE(uploader.sending());
  TickAndWait(uploader, 30);
  ASSERT_EQ(BatchCount(), 1u);
  ASSERT_TRUE(Batch(0).is_array());
  ASSERT_EQ(Batch(0).size(), 50u);
  EXPECT_EQ(Batch(0)[0]["n"], 0);
  EXPECT_EQ(Batch(0)[49]["n"], 49);
  EXPECT_EQ(uploader.waiting(), 20u);

  // The next batch is due 30 seconds after the last, at 60, even though 20 events are already
  // waiting.
  TickAndWait(uploader, 59);
  EXPECT_EQ(BatchCount(), 1u);
  TickAndWait(uploader, 60);
  ASSERT_EQ(BatchCount(), 2u);
  EXPECT_EQ(Batch(1).size(), 20u);
  EXPECT_EQ(Batch(1)[0]["n"], 50);
  EXPECT_EQ(uploader.waiting(), 0u);
}

TEST_F(EventUploaderTest, FailuresKeepTheEventsAndDoubleTheWaitUpToTenMinutes) {
  struct Case {
    const char* name;
    int status;
    bool refused, stall;
  };
  // Three ways to fail that must be treated alike: an answer with an error status, no connection,
  // and no answer in time.
  for (const Case& c : {Case{"server error", 500, false, false}, Case{"refused", 200, true, false},
                        Case{"time-out", 200, false, true}}) {
    SCOPED_TRACE(c.name);
    status_ = c.status;
    stall_ = c.stall;
    const std::string url = c.refused ? "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/events"
                                      : server_.Url("/events");
    // A short time-out stands in for the 10 s one.
    EventUploader uploader(http_, url, {}, 0.3);
    AddEvents(uploader, 0, 3);
    uploader.Tick(0);
    double now = 30;
    // The normal 30 seconds double after each failure; the fifth would be 960 and is held at 600.
    const double waits[] = {60, 120, 240, 480, 600, 600};
    for (int i = 0; i < 6; ++i) {
      TickAndWait(uploader, now);
      EXPECT_EQ(uploader.delay(), waits[i]);
      EXPECT_EQ(uploader.waiting(), 3u);
      // One second before the wait is over nothing may go out. The next round then ticks exactly
      // when it ends.
      uploader.Tick(now + waits[i] - 1);
      EXPECT_FALSE(uploader.sending()) << "tried again too early";
      now += waits[i];
    }
    // Once the endpoint takes them, the pace is back to every 30 s.
    status_ = 200;
    stall_ = false;
    // Lets go of answers still held from the timed-out requests before the server is asked again.
    server_.Release();
    // The refused case has no server at its address, so it cannot recover.
    if (!c.refused) {
      TickAndWait(uploader, now);
      EXPECT_EQ(uploader.waiting(), 0u);
      EXPECT_EQ(uploader.delay(), 30);
    }
  }
}

TEST_F(EventUploaderTest, TheOutboxKeepsTheNewestFiveHundred) {
  EventUploader uploader(http_, server_.Url("/events"));
  AddEvents(uploader, 0, 520);
  EXPECT_EQ(uploader.waiting(), 500u);
  // The oldest go first: 0 to 19 are dropped, so the batch below starts with 20.
  EXPECT_EQ(uploader.dropped(), 20u);
  uploader.Tick(0);
  TickAndWait(uploader, 30);
  ASSERT_EQ(BatchCount(), 1u);
  EXPECT_EQ(Batch(0)[0]["n"], 20);
}

TEST_F(EventUploaderTest, EventsDroppedWhileABatchIsOutDoNotTakeUnsentOnesWithThem) {
  stall_ = true;
  EventUploader uploader(http_, server_.Url("/events"));
  AddEvents(uploader, 0, 500);
  uploader.Tick(0);
  uploader.Tick(30);
  ASSERT_TRUE(uploader.sending());
  // The outbox is full, so ten more events push out the ten oldest, which belong to the batch
  // being sent.
  AddEvents(uploader, 500, 10);  // pushes 0..9 out of the outbox while 0..49 are in flight
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  // Waits until the server really holds the request, so that the release below has an answer to
  // let go.
  while (server_.holding() == 0 && std::chrono::steady_clock::now() < deadline) {
    http_.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  server_.Release();  // the held answer (200) goes out
  while (uploader.sending() && std::chrono::steady_clock::now() < deadline) {
    http_.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // 10..49 were taken; 50..509 are still waiting.
  EXPECT_EQ(uploader.waiting(), 460u);
}

TEST(EventUploaderAddress, OnlyHttpsOrThisMachine) {
  Http http;
  EXPECT_FALSE(EventUploader(http, "http://events.example.com/in").active());
  EXPECT_FALSE(EventUploader(http, "").active());
  EXPECT_TRUE(EventUploader(http, "https://events.example.com/in").active());
  // An uploader with a refused address ignores what is added, so no events pile up that could
  // never be sent.
  EventUploader refused(http, "http://events.example.com/in");
  refused.Add(json{{"event", "e"}});
  EXPECT_EQ(refused.waiting(), 0u);
}

}  // namespace
}  // namespace platform::events
