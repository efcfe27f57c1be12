/*
 * Exercises the typed event bus: a listener is an object with a method, or a free function,
 * subscribed to an event value, and a broadcast has to carry exactly the argument types of the
 * listeners it finds. The fixture supplies a bus, a recorder that writes its calls down as
 * integers, and a log sink. Two kinds of failure are told apart: a signature mismatch throws
 * platform::Error, while removing from an event without an entry only logs. The EventCenter test
 * uses the process-wide bus instead, so it has to take its own listener out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/EventBus.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/EventType.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

using foundation::EventBus;
using foundation::EventType;

namespace other {
// A second event enumeration, as another bus user would declare it.
enum class ConfigEvent { ConfigComplete = 0 };
// Sits in the enumeration's own namespace, where argument-dependent lookup finds it; the tests
// below expect this text in the bus's messages.
std::string_view Name(ConfigEvent) { return "ConfigComplete"; }
}  // namespace other

namespace {

// The handlers share one list and leave different traces in it, so order and identity of calls can
// be read back: OnGold(3) adds 3, OnOther(3) adds -3, OnText("four") adds the length 4, and
// OnNothing adds 0.
struct Gold {
  std::vector<int> seen;
  void OnGold(int value) { seen.push_back(value); }
  void OnOther(int value) { seen.push_back(-value); }
  void OnText(const std::string& text) { seen.push_back(static_cast<int>(text.size())); }
  void OnNothing() { seen.push_back(0); }
};

class EventBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetSink hands back the sink it replaces, which TearDown puts back. The lambda holds `this`,
    // so it must not stay installed once the fixture is gone.
    previous_ = platform::Log::SetSink([this](platform::LogLevel, std::string_view m) { logs.emplace_back(m); });
  }
  void TearDown() override { platform::Log::SetSink(std::move(previous_)); }

  // Turns the outcome of an action into text, so one comparison checks both that it threw and what
  // it said. An action that passes gives "no error", which matches no expected message; exceptions
  // of other types go through and fail the test.
  std::string ErrorOf(auto action) {
    try {
      action();
    } catch (const platform::Error& error) {
      return error.what();
    }
    return "no error";
  }

  EventBus bus;
  Gold gold;
  std::vector<std::string> logs;

 private:
  platform::Log::Sink previous_;
};

TEST_F(EventBusTest, BroadcastWithoutListenersDoesNothing) {
  EXPECT_NO_THROW(bus.Broadcast(EventType::GoldChange, 5));
  EXPECT_NO_THROW(bus.Broadcast(EventType::Signin));
}

TEST_F(EventBusTest, ListenersRunInSubscriptionOrderAndTwiceWhenAddedTwice) {
  bus.AddListener(EventType::GoldChange, &gold, &Gold::OnGold);
  bus.AddListener(EventType::GoldChange, &gold, &Gold::OnOther);
  bus.AddListener(EventType::GoldChange, &gold, &Gold::OnGold);
  bus.Broadcast(EventType::GoldChange, 3);
  EXPECT_EQ(gold.seen, (std::vector<int>{3, -3, 3}));

  // Removal takes the last subscription of the pair and leaves the rest.
  gold.seen.clear();
  bus.RemoveListener(EventType::GoldChange, &gold, &Gold::OnGold);
  bus.Broadcast(EventType::GoldChange, 4);
  EXPECT_EQ(gold.seen, (std::vector<int>{4, -4}));
}

TEST_F(EventBusTest, ListenerIdentityIsObjectAndMethod) {
  Gold second;
  bus.AddListener(EventType::GoldChange, &gold, &Gold::OnGold);
  bus.AddListener(EventType::GoldChange, &second, &Gold::OnGold);
  // OnOther takes an int as well, so the signatures agree and the pair is simply not found. A
  // method with other parameters would raise, as in RemovingAnotherSignatureRaises.
  bus.RemoveListener(EventType::GoldChange, &gold, &Gold::OnOther);  // never added: no change
  bus.RemoveListener(EventType::GoldChange, &second, &Gold::OnGold);
  bus.Broadcast(EventType::GoldChange, 1);
  EXPECT_EQ(gold.seen, (std::vector<int>{1}));
  EXPECT_TRUE(second.seen.empty());
}

TEST_F(EventBusTest, BroadcastOfAnotherSignatureRaisesAndCallsNobody) {
  bus.AddListener(EventType::GoldChange, &gold, &Gold::OnGold);
  const std::string expected = "广播事件错误：事件GoldChange对应的委托有不同类型";
  EXPECT_EQ(ErrorOf([&] { bus.Broadcast(EventType::GoldChange); }), expected);
  EXPECT_EQ(ErrorOf([&] { bus.Broadcast(EventType::GoldChange, std::string("x")); }), expected);
  EXPECT_EQ(ErrorOf([&] { bus.Broadcast(EventType::GoldChange, 1, 2); }), expected);
  // A bool would convert to int in an ordinary call; the bus does not convert and treats it as
  // another signature.
  EXPECT_EQ(ErrorOf([&] { bus.Broadcast(EventType::GoldChange, true); }), expected);
  EXPECT_TRUE(gold.seen.empty());
}

TEST_F(EventBusTest, AddingAnotherSignatureRaisesAndKeepsTheEntry) {
  bus.AddListener(EventType::GoldChange, &gold, &Gold::OnGold);
  // OnText takes a const reference, yet the message names the parameter as plain `string`: the
  // text describes the bare type.
  EXPECT_EQ(ErrorOf([&] { bus.AddListener(EventType::GoldChange, &gold, &Gold::OnText); }),
            "尝试为事件GoldChange添加不同类型的委托，当前事件所对应委托是Action<int>，要添加的委托类型为Action<string>");
  // The refused add must leave both the first listener and its int signature in place, so this
  // broadcast still arrives once.
  bus.Broadcast(EventType::GoldChange, 2);
  EXPECT_EQ(gold.seen, (std::vector<int>{2}));
}

TEST_F(EventBusTest, RemovingAnotherSignatureRaises) {
  bus.AddListener(EventType::TurnTimer, &gold, &Gold::OnText);
  EXPECT_EQ(ErrorOf([&] { bus.RemoveListener(EventType::TurnTimer, &gold, &Gold::OnNothing); }),
            "移除监听错误：尝试为事件TurnTimer移除不同类型的委托，当前委托类型为Action<string>，要移除的委托类型为Action");
  bus.Broadcast(EventType::TurnTimer, "four");  // a literal travels as a string
  EXPECT_EQ(gold.seen, (std::vector<int>{4}));
}

TEST_F(EventBusTest, LastRemovalDropsTheEntrySoAnotherSignatureIsAccepted) {
  bus.AddListener(EventType::Task, &gold, &Gold::OnGold);
  bus.RemoveListener(EventType::Task, &gold, &Gold::OnGold);
  // Taking out the last subscription is silent and drops the whole entry. The second removal then
  // finds no event at all, which is logged and not thrown.
  EXPECT_TRUE(logs.empty());
  bus.RemoveListener(EventType::Task, &gold, &Gold::OnGold);
  EXPECT_EQ(logs, (std::vector<std::string>{"移除监听错误：没有事件码Task"}));
  // With the entry gone, its int signature is gone too, so a listener without parameters may now
  // define a new one.
  EXPECT_NO_THROW(bus.AddListener(EventType::Task, &gold, &Gold::OnNothing));
  bus.Broadcast(EventType::Task);
  EXPECT_EQ(gold.seen, (std::vector<int>{0}));
}

TEST_F(EventBusTest, ChangesDuringABroadcastCountFromTheNextOne) {
  // Changes the subscriptions of the very event that is calling it: it takes itself out and puts
  // `late` in. An aggregate, so the braces below set the two pointers and leave `calls` at 0.
  struct SelfRemover {
    EventBus* bus;
    Gold* late;
    int calls = 0;
    void OnGold(int) {
      ++calls;
      bus->RemoveListener(EventType::GoldChange, this, &SelfRemover::OnGold);
      bus->AddListener(EventType::GoldChange, late, &Gold::OnGold);
    }
  } remover{&bus, &gold};
  Gold after;
  bus.AddListener(EventType::GoldChange, &remover, &SelfRemover::OnGold);
  bus.AddListener(EventType::GoldChange, &after, &Gold::OnGold);
  // Runs over the list as it was when the broadcast began: remover and after get 1, gold gets
  // nothing. The next broadcast, with 2, reaches after and gold but no longer remover.
  bus.Broadcast(EventType::GoldChange, 1);
  EXPECT_EQ(remover.calls, 1);
  EXPECT_EQ(after.seen, (std::vector<int>{1}));  // still in the running snapshot
  EXPECT_TRUE(gold.seen.empty());                // added during the broadcast
  bus.Broadcast(EventType::GoldChange, 2);
  EXPECT_EQ(remover.calls, 1);
  EXPECT_EQ(gold.seen, (std::vector<int>{2}));
}

// A listener without an object, so the function alone identifies it. Its int parameter makes the
// broadcast without arguments below a mismatch.
void CountConfig(int) {}

TEST_F(EventBusTest, EventsOfDifferentEnumerationsWithTheSameValueAreApart) {
  bus.AddListener(EventType::Music, &gold, &Gold::OnNothing);  // value 0
  bus.AddListener(other::ConfigEvent::ConfigComplete, &CountConfig);
  // Both events have the numeric value 0. Keyed by number alone, the two listeners would share an
  // entry, and their different signatures would already have clashed when the second was added.
  EXPECT_NO_THROW(bus.Broadcast(EventType::Music));
  EXPECT_EQ(ErrorOf([&] { bus.Broadcast(other::ConfigEvent::ConfigComplete); }),
            "广播事件错误：事件ConfigComplete对应的委托有不同类型");
  bus.RemoveListener(other::ConfigEvent::ConfigComplete, &CountConfig);
  // The first removal emptied the entry, so this one has nothing to find and yields the single log
  // line.
  bus.RemoveListener(other::ConfigEvent::ConfigComplete, &CountConfig);
  EXPECT_EQ(logs, (std::vector<std::string>{"移除监听错误：没有事件码ConfigComplete"}));
}

TEST(EventCenter, IsOneBusForTheProcess) {
  Gold gold;
  foundation::EventCenter::AddListener(EventType::Power, &gold, &Gold::OnGold);
  foundation::EventCenter::Broadcast(EventType::Power, 9);
  // The shared bus outlives the local `gold`, so the listener has to go before the test returns.
  // The broadcast of 10 afterwards proves that it did.
  foundation::EventCenter::RemoveListener(EventType::Power, &gold, &Gold::OnGold);
  foundation::EventCenter::Broadcast(EventType::Power, 10);
  EXPECT_EQ(gold.seen, (std::vector<int>{9}));
}

}  // namespace
