/*
 * Tests the cross-promotion wall from the icon list's text up to the store page. The IconList
 * tests parse fixed texts; the MatrixTest ones run the real requests against a local HTTPS server.
 * List and Icon set what that server answers, Run boots the game, creates the manager and turns
 * frames until no request is pending, and the test then looks at the manager, the wall and what
 * was posted. The server answers on its own threads, so the data it shares with the test is
 * guarded by one mutex.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "OutreachWorld.h"
#include "foundation/helpers/CrossPromotion.h"
#include "foundation/panels/PanelRegistry.h"
#include "outreach/IconList.h"
#include "outreach/MatrixManager.h"
#include "outreach/MatrixPanel.h"
#include "platform/render/Png.h"
#include "support/LoopbackServer.h"
#include "support/TestCertificate.h"

namespace {

using outreach::IconList;
using outreach::MatrixManager;
using outreach::MatrixPanel;
using outreach::testing_support::TitleStandIn;

std::string Png(int width, int height) {
  platform::Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  // Four bytes a pixel. The cast comes first so that the whole product is computed as size_t, not
  // int.
  pixels.rgba.assign(std::size_t(width) * height * 4, 0x80);
  return platform::EncodePng(pixels);
}

TEST(IconListTest, PackageNamesComeFromTheIconFileName) {
  struct Case {
    const char* url;
    const char* name;
    bool valid;
  };
  // The name is the text after the last slash, without query and fragment, up to its last dot. So
  // "com.studio.dolls.png?v=2#x" gives com.studio.dolls. Nothing is decoded: %26 stays as it is
  // and makes the name invalid, as do an empty part, a part that starts with a digit and a name of
  // a single part.
  const Case cases[] = {
      {"https://cdn.example/icons/com.studio.dolls.png", "com.studio.dolls", true},
      {"https://cdn.example/icons/com.studio.dolls.png?v=2#x", "com.studio.dolls", true},
      {"https://cdn.example/com.studio.my_game", "com.studio", true},  // the last dot starts the extension
      {"https://cdn.example/icons/dolls.png", "dolls", false},         // one part only
      {"https://cdn.example/icons/com.9studio.dolls.png", "com.9studio.dolls", false},
      {"https://cdn.example/icons/com.studio..dolls.png", "com.studio..dolls", false},
      {"https://cdn.example/icons/com.st%26udio.x.png", "com.st%26udio.x", false},
      {"https://cdn.example/icons/com.studio&id=evil.png", "com.studio&id=evil", false},
      {"https://cdn.example/", "", false},
      {"https://cdn.example", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IconList::ExtractPackageName(c.url), c.name) << c.url;
    EXPECT_EQ(IconList::IsPackageName(IconList::ExtractPackageName(c.url)), c.valid) << c.url;
  }
}

TEST(IconListTest, OnlyHttpsIconsWithValidNamesAreKeptOnce) {
  std::vector<outreach::IconEntry> icons;
  std::string error;
  ASSERT_TRUE(IconList::Parse(R"({"data":{"icon":[
      {"sortId":3,"packageName":"https://cdn.example/a/com.studio.one.png"},
      {"sortId":1,"packageName":"http://cdn.example/a/com.studio.plain.png"},
      {"sortId":2,"packageName":"https://cdn.example/b/com.studio.one.png"},
      {"sortId":4,"packageName":"https://cdn.example/a/bad name.png"},
      {"sortId":5,"packageName":42},
      {"sortId":6,"packageName":"https://cdn.example/a/com.studio.two.png"}]}})",
                              icons, error))
      << error;
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].packageName, "com.studio.one");
  // The entry under /a/ wins over the one under /b/ although its sortId is higher, 3 against 2:
  // the first in the list is kept, whatever the sortId.
  EXPECT_EQ(icons[0].iconUrl, "https://cdn.example/a/com.studio.one.png");
  EXPECT_EQ(icons[1].packageName, "com.studio.two");
}

TEST(IconListTest, BadBodiesAreRefused) {
  std::string many = R"({"data":{"icon":[)";
  for (int i = 0; i < 40; ++i)
    many += std::string(i ? "," : "") + R"({"packageName":"https://cdn.example/com.studio.g)" + std::to_string(i) +
            "x.png\"}";
  many += "]}}";
  std::vector<outreach::IconEntry> icons;
  std::string error;
  ASSERT_TRUE(IconList::Parse(many, icons, error));
  // A list with too many icons is cut to the cap, not refused; the 40 names differ, so none is
  // lost as a duplicate.
  EXPECT_EQ(icons.size(), IconList::kMaxIcons);

  // Empty text, text that is no JSON, then a wrong shape at each level down to "icon". The last
  // body has the right shape and is refused for its length alone.
  const std::string bodies[] = {
      "",
      "not json",
      "[]",
      R"({"icon":[]})",
      R"({"data":[]})",
      R"({"data":{"icon":{}}})",
      R"({"data":{"icon":[]}, "pad":")" + std::string(IconList::kMaxBodyBytes, 'x') + "\"}",
  };
  for (const std::string& body : bodies) {
    // Emptied each time, so a message left from the previous body cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(IconList::Parse(body, icons, error)) << body.substr(0, 40);
    EXPECT_FALSE(error.empty());
  }
}

class MatrixTest : public outreach::testing_support::OutreachWorld {
 protected:
  void SetUp() override {
    OutreachWorld::SetUp();
    content.GameLayout("MatrixPanel");
    content.GameLayout("MatrixItem");
    content.Template("DiceStartPanel", R"({"name":"DiceStartPanel"})");
    foundation::PanelRegistry::Register<TitleStandIn>();
    foundation::CrossPromotion::Reset();
    // The icon list keeps only https addresses, so the local server needs a certificate. It is
    // made for the test, and the manager is given it as extraCaFile to accept the connection.
    ASSERT_TRUE(TestCertificate::Make(certFolder_.path(), "loopback", cert_));
    server_ = std::make_unique<LoopbackServer>(cert_.certFile, cert_.keyFile);
    server_->server().Post("/project/getIconList",
                           [this](const httplib::Request& request, httplib::Response& response) {
                             std::lock_guard lock(mutex_);
                             posted_ = request.body;
                             contentType_ = request.get_header_value("Content-Type");
                             response.set_content(listBody_, "application/json");
                           });
    server_->server().Get(R"(/icons/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      auto found = icons_.find(request.matches[1]);
      if (found == icons_.end()) {
        // An icon the test did not add answers 404, which is how a test gets a failed download.
        response.status = 404;
        return;
      }
      response.set_content(found->second, "image/png");
    });
    ASSERT_TRUE(server_->Start());
  }
  void TearDown() override {
    // The handlers use the mutex and the maps, which are declared after server_ and so destroyed
    // before it. Stopping here ends the handlers while those members still exist.
    server_->Stop();
    foundation::CrossPromotion::Reset();
    OutreachWorld::TearDown();
  }

  std::string IconUrl(const std::string& file) { return server_->Url("/icons/" + file); }
  void List(const std::vector<std::string>& urls) {
    std::string body = R"({"data":{"icon":[)";
    for (std::size_t i = 0; i < urls.size(); ++i)
      body += std::string(i ? "," : "") + R"({"sortId":)" + std::to_string(i) + R"(,"packageName":")" + urls[i] + "\"}";
    std::lock_guard lock(mutex_);
    listBody_ = body + "]}}";
  }
  void Icon(const std::string& file, std::string bytes) {
    std::lock_guard lock(mutex_);
    icons_[file] = std::move(bytes);
  }
  // Boots, creates the manager as the game does and waits until every icon has finished.
  MatrixManager& Run(bool autoShow = true, int accountType = 1) {
    BootAndStart();
    foundation::CrossPromotion::Instance().isAutoShow = autoShow;
    outreach::OutreachSettings settings;
    settings.accountType = accountType;
    settings.urlKids = server_->Url("/project/getIconList");
    MatrixManager& manager = MatrixManager::Create(engine->scene().root(), *engine, settings);
    manager.extraCaFile = cert_.certFile;
    // The transfers take real time, not the game's, so the limit uses the steady clock. When it
    // runs out the loop just ends and the test's own checks fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // Gives the manager a frame to send its request; with nothing pending yet, the loop below
    // would end at once.
    Frames(1);
    while (engine->http().pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    Frames(2);
    return manager;
  }
  MatrixPanel* Wall() { return foundation::PanelController::Instance().Find<MatrixPanel>(); }
  std::string Posted() {
    std::lock_guard lock(mutex_);
    return posted_;
  }

  ScratchFolder certFolder_;
  TestCertificate cert_;
  std::unique_ptr<LoopbackServer> server_;
  std::mutex mutex_;
  // Starts as a valid empty list, so a test that sets no icons still gets a proper answer.
  std::string listBody_ = R"({"data":{"icon":[]}})", posted_, contentType_;
  std::map<std::string, std::string> icons_;
};

TEST_F(MatrixTest, TheRegionChoosesTheConfigTypeSent) {
  struct Case {
    const char* region;
    const char* body;
  };
  // A region without a type of its own still sends the key, with an empty text.
  for (const Case& c : {Case{"RU", R"({"configType":"Russia-All"})"}, Case{"DE", R"({"configType":""})"}}) {
    region = c.region;
    Run();
    EXPECT_EQ(Posted(), c.body) << c.region;
    // Taken only after Posted() has returned, because that locks the same mutex and a std::mutex
    // cannot be locked twice by one thread.
    std::lock_guard lock(mutex_);
    EXPECT_EQ(contentType_, "application/json");
  }
}

TEST_F(MatrixTest, FailedOversizeAndPlainIconsAreLeftOutAndTheWallStillGreets) {
  Icon("com.studio.one.png", Png(64, 64));
  Icon("com.studio.huge.png", std::string(MatrixManager::kMaxIconBytes + 1, 'x'));
  // Refused for its width: 600 x 10 has far fewer pixels than the 512 x 512 icon that passes.
  Icon("com.studio.wide.png", Png(600, 10));
  Icon("com.studio.notpng.png", "GIF89a");
  Icon("com.studio.two.png", Png(512, 512));
  const std::string plain = "http://cdn.example/icons/com.studio.plain.png";
  List({IconUrl("com.studio.one.png"), IconUrl("com.studio.missing.png"), IconUrl("com.studio.huge.png"),
        IconUrl("com.studio.wide.png"), IconUrl("com.studio.notpng.png"), plain, IconUrl("com.studio.two.png")});
  MatrixManager& manager = Run();
  // Seven addresses are listed and the plain http one is dropped while parsing, which leaves six.
  // Of these the missing, oversize, wide and non-PNG icons fail, so all six finish but only two
  // become items.
  EXPECT_EQ(manager.iconCount(), 6);
  EXPECT_EQ(manager.finishedCount(), 6);
  EXPECT_TRUE(Logged("LoadImageFromUrl error: " + IconUrl("com.studio.missing.png")));
  ASSERT_NE(Wall(), nullptr) << "failures count as finished";
  EXPECT_EQ(Wall()->itemCount(), 2);
  EXPECT_FALSE(PanelNode(MatrixPanel::kName, "BG/Empty")->activeSelf());
}

TEST_F(MatrixTest, AnIconOpensItsStorePageOnlyThroughTheGate) {
  Icon("com.studio.one.png", Png(32, 32));
  List({IconUrl("com.studio.one.png")});
  Run();
  ASSERT_NE(Wall(), nullptr);
  platform::Node* item = PanelNode(MatrixPanel::kName, "ScrollView/Viewport/Content")->child(0);
  item->Get<platform::ui::Button>()->Click();
  Frames(1);
  EXPECT_TRUE(opened.empty());
  AnswerRight();
  EXPECT_EQ(opened, std::vector<std::string>{foundation::Tools::StorePageUrl("com.studio.one", false)});
}

TEST_F(MatrixTest, TheWallGreetsOnlyWhenAskedAndNothingElseIsOpen) {
  Icon("com.studio.one.png", Png(32, 32));
  List({IconUrl("com.studio.one.png")});
  Run(false);
  EXPECT_EQ(Wall(), nullptr) << "not asked by the title";

  // A window over the title when the icons arrive.
  content.GameLayout("ContactPanel");
  // The steps of Run are repeated by hand because the other window has to open after the boot and
  // before the manager is created.
  BootAndStart();
  foundation::PanelController::Instance().Open("ContactPanel");
  Frames(1);
  foundation::CrossPromotion::Instance().isAutoShow = true;
  outreach::OutreachSettings settings;
  settings.accountType = 1;
  settings.urlKids = server_->Url("/project/getIconList");
  MatrixManager::Create(engine->scene().root(), *engine, settings).extraCaFile = cert_.certFile;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  Frames(1);
  while (engine->http().pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) Frames(1);
  Frames(2);
  EXPECT_EQ(Wall(), nullptr) << "never stacked on another window";
}

TEST_F(MatrixTest, AnEmptyListNeverGreetsAndTheButtonShowsAnEmptyWall) {
  List({});
  MatrixManager& manager = Run();
  EXPECT_EQ(manager.iconCount(), 0);
  EXPECT_EQ(Wall(), nullptr);
  foundation::PanelController::Instance().Open(MatrixPanel::kName);
  Frames(1);
  ASSERT_NE(Wall(), nullptr);
  EXPECT_EQ(Wall()->itemCount(), 0);
  EXPECT_TRUE(PanelNode(MatrixPanel::kName, "BG/Empty")->activeSelf());
}

TEST_F(MatrixTest, AnUnknownAccountRequestsNothing) {
  Run(true, 9);
  // Even a request with an empty type would have left its JSON body here.
  EXPECT_EQ(Posted(), "");
}

}  // namespace
