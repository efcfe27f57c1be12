/*
 * Fetches the promotion list and its icons through a chain of HTTP callbacks, then decides whether
 * to open the wall. Start picks an address and posts the request; the reply goes through
 * AnalyzeJson to CreateIcon, which prepares the slots and starts the first downloads. Each
 * finished download starts the next, and the last one to finish makes the decision. entries_ and
 * iconDict_ run in parallel, so one index names the same game in both. A failure is logged and not
 * tried again.
 */
#include "outreach/MatrixManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/helpers/CrossPromotion.h"
#include "foundation/panels/PanelController.h"
#include "outreach/MatrixPanel.h"
#include "outreach/ParentalGate.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/http/ServiceUrl.h"
#include "platform/render/Png.h"
#include "platform/scene/Node.h"

namespace outreach {

namespace {

// The text must hold both "{0}" and "{1}": when one is absent, find gives npos and replace throws.
std::string Format2(std::string text, const std::string& a, const std::string& b) {
  text.replace(text.find("{0}"), 3, a);
  text.replace(text.find("{1}"), 3, b);
  return text;
}

void LogFailure(const platform::HttpResponse& response) {
  switch (response.error) {
    case platform::HttpError::Protocol:
      platform::Log::Error(Format2("[POST] HTTP 协议错误（服务器返回了 4xx/5xx）: {0}, Code: {1}", response.message,
                                   std::to_string(response.code)));
      break;
    case platform::HttpError::DataProcessing:
      platform::Log::Error("[POST] 数据处理错误: " + response.message);
      break;
    default:
      platform::Log::Error("[POST] 连接错误（通常是网络/SSL/超时）: " + response.message);
  }
}

}  // namespace

MatrixManager& MatrixManager::Create(platform::Node& parent, platform::Engine& engine, OutreachSettings settings) {
  return parent.AddChild("MatrixManager")->Add<MatrixManager>(engine, std::move(settings));
}

MatrixManager::MatrixManager(platform::Engine& engine, OutreachSettings settings)
    : engine_(engine), settings_(std::move(settings)) {}

void MatrixManager::Awake() { Instance = this; }

void MatrixManager::OnDestroy() {
  // The callbacks capture this, so outstanding requests must be cancelled before the object goes.
  // Handles of finished requests are still in the list too.
  for (platform::HttpHandle handle : requests_) engine_.http().Cancel(handle);
  requests_.clear();
  // Another manager may have registered itself since, and its pointer must stay.
  if (Instance == this) Instance = nullptr;
}

std::string MatrixManager::SelectUrl() const {
  // The setting is a number cast to the enum; one outside 1 to 4 matches no case and falls through
  // to the last return.
  switch (AccountType(settings_.accountType)) {
    case AccountType::Quillet:
      return settings_.urlKids;
    case AccountType::Pomi:
      return settings_.urlPomi;
    case AccountType::Zanta:
      return settings_.urlZanta;
    case AccountType::Hevrin:
      return settings_.urlHevrin;
  }
  return "";
}

void MatrixManager::Start() {
  const std::string& region = engine_.locale().region;
  // For other regions configType_ keeps its initial value, and the request is sent all the same.
  if (region == "RU")
    configType_ = kRussiaConfig;
  else
    platform::Log::Info("当前系统区域为：" + region + "，不是俄罗斯。");
  const std::string url = SelectUrl();
  if (url.empty()) return;  // no service configured: nothing is requested
  if (!platform::IsAllowedServiceUrl(url)) {
    platform::Log::Error("Cross-promotion: the icon list address is refused (https only)");
    return;
  }
  PostRequest(url, configType_);
}

void MatrixManager::PostRequest(const std::string& url, const std::string& configType) {
  platform::HttpRequest request;
  request.url = url;
  request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
  request.timeoutSeconds = kTimeoutSeconds;
  request.maxBodyBytes = IconList::kMaxBodyBytes;
  request.extraCaFile = extraCaFile;
  const std::string body = nlohmann::json{{"configType", configType}}.dump();
  // Only a successful response reaches the parser. After a failed one iconDict_ stays as it was,
  // and the wall does not open by itself.
  requests_.push_back(engine_.http().Post(std::move(request), body, [this](const platform::HttpResponse& response) {
    if (!response.ok()) {
      LogFailure(response);
      return;
    }
    downloadText_.assign(response.body.begin(), response.body.end());
    AnalyzeJson();
  }));
}

void MatrixManager::AnalyzeJson() {
  std::string error;
  if (!IconList::Parse(downloadText_, entries_, error)) {
    platform::Log::Error("[POST] 数据处理错误: " + error);
    return;
  }
  CreateIcon();
}

void MatrixManager::CreateIcon() {
  finished_ = 0;
  iconDict_.clear();
  // One slot for each entry, made before any download starts. Downloads can finish in any order,
  // yet each writes to its own index, so the wall keeps the list's order.
  for (const IconEntry& entry : entries_) iconDict_.push_back({entry.packageName, {}});
  nextDownload_ = 0;
  StartNextDownloads();
}

void MatrixManager::StartNextDownloads() {
  // With six entries the first call starts 0 to 3; the first two downloads to finish then start 4
  // and 5. An empty list starts nothing, so IconFinished never runs and the wall does not open by
  // itself.
  while (running_ < kMaxDownloads && nextDownload_ < entries_.size()) {
    const std::size_t index = nextDownload_++;
    platform::HttpRequest request;
    request.url = entries_[index].iconUrl;
    request.timeoutSeconds = kTimeoutSeconds;
    request.maxBodyBytes = kMaxIconBytes;
    request.extraCaFile = extraCaFile;
    // Counted before the request goes out, so that the decrement in IconFinished has its increment
    // in place whenever the callback comes.
    ++running_;
    requests_.push_back(engine_.http().Get(
        std::move(request), [this, index](const platform::HttpResponse& response) { IconFinished(index, response); }));
  }
}

// Runs for failed downloads too. They must count as finished, or one bad icon would keep finished_
// below the total and the wall would never open by itself.
void MatrixManager::IconFinished(std::size_t index, const platform::HttpResponse& response) {
  --running_;
  const std::string& url = entries_[index].iconUrl;
  if (!response.ok()) {
    platform::Log::Error("LoadImageFromUrl error: " + url + " " + response.message);
  } else if (!platform::SpriteFromPng(response.body, entries_[index].packageName, kMaxIconSide,
                                      iconDict_[index].sprite)) {
    platform::Log::Error("LoadImageFromUrl error: " + url + " not a PNG picture of at most 512x512");
  }
  ++finished_;
  // Comes after the decrement of running_, which frees the place for the next download.
  StartNextDownloads();
  // Only the last download gets past this: of six, the one that brings finished_ to 6.
  if (finished_ < int(entries_.size())) return;
  const bool anyLoaded =
      std::any_of(iconDict_.begin(), iconDict_.end(), [](const Icon& icon) { return icon.sprite.valid(); });
  if (anyLoaded && MayAutoShow()) ShowMatrixPanel();
}

// Asked when the last download ends, not when the list is requested, because the player may have
// left the title or opened a window meanwhile. A parental gate that is waiting also holds the wall
// back.
bool MatrixManager::MayAutoShow() const {
  if (!foundation::CrossPromotion::Instance().isAutoShow) return false;
  foundation::PanelController& panels = foundation::PanelController::Instance();
  platform::Node* title = panels.PanelRoot("DiceStartPanel");
  if (!title || !title->activeInHierarchy()) return false;
  platform::Node* windows = panels.Layer(foundation::PanelOrder::CanvasWindows);
  if (windows && windows->childCount() > 0) return false;
  return !ParentalGate::Instance().waiting();
}

void MatrixManager::ShowMatrixPanel() { foundation::PanelController::Instance().Open(MatrixPanel::kName); }

}  // namespace outreach
